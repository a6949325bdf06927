// The solver: every level can be solved, its presses really solve it, and none is shorter.
#include "rules/design.h"
#include "rules/levels.h"
#include "rules/solver.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <functional>
#include <optional>

namespace {

constexpr int OpenBoardNullSpaceDimension = 6;
constexpr unsigned RowMask = (1u << BoardSize) - 1;
constexpr unsigned FirstRowChoices = 1u << BoardSize;
constexpr int PairsPerRow = 4;     // walled-in pairs at columns 0, 3, 6 and 9
constexpr int PairColumnStride = 3;

// The fewest presses of levels 1 to 50, as the solver found them when the catalogue was fixed.
constexpr std::array<int, PlayableLevels> FewestPressesByLevel = {
    1,  5,  8,  8,  9,  12, 17, 16, 20, 8,  17, 15, 19, 32, 28, 12, 33,
    18, 29, 28, 19, 27, 33, 34, 25, 41, 41, 29, 44, 24, 12, 18, 26, 33,
    26, 29, 26, 37, 41, 18, 33, 35, 32, 24, 28, 25, 52, 45, 14, 36,
};

BoardFlags AfterPresses(BoardFlags board, const std::vector<int> &presses)
{
    for (int press : presses)
        board = BoardAfterPress(board, press);
    return board;
}

bool HasBlockers(const BoardFlags &board)
{
    return std::any_of(board.begin(), board.end(), [](const TileFlags &t) { return t.Blocker; });
}

// Independent of the solver, for boards without blockers: once the first row's presses are
// chosen, the only press left that can put out a lit tile is the one below it, so the first row
// decides the rest. Returns the presses (one bit mask per row) when they solve the board.
std::optional<std::array<unsigned, BoardSize>> ChasedPresses(const BoardFlags &board, unsigned first)
{
    std::array<unsigned, BoardSize> lit{};
    for (int tile = 0; tile < TileCount; ++tile)
        lit[TileRow(tile)] |= unsigned{board[tile].State} << TileColumn(tile);
    std::array<unsigned, BoardSize> presses{};
    for (int row = 0; row < BoardSize; ++row) {
        const unsigned press = row == 0 ? first : lit[row - 1];
        lit[row] ^= (press ^ (press << 1) ^ (press >> 1)) & RowMask;
        if (row > 0)
            lit[row - 1] ^= press;
        if (row + 1 < BoardSize)
            lit[row + 1] ^= press;
        presses[row] = press;
    }
    if (lit[BoardSize - 1] != 0)
        return std::nullopt;
    return presses;
}

int PressCount(const std::array<unsigned, BoardSize> &presses)
{
    int count = 0;
    for (unsigned row : presses)
        count += std::popcount(row);
    return count;
}

struct Chase
{
    int Solutions = 0;
    int Fewest = -1;
};

// Every solution of a board without blockers, found by trying all 2^11 first rows.
Chase ChaseAllFirstRows(const BoardFlags &board)
{
    Chase chase;
    for (unsigned first = 0; first < FirstRowChoices; ++first) {
        if (const auto presses = ChasedPresses(board, first)) {
            ++chase.Solutions;
            const int count = PressCount(*presses);
            if (chase.Fewest < 0 || count < chase.Fewest)
                chase.Fewest = count;
        }
    }
    return chase;
}

QString BlankDesign()
{
    return QString(TileCount, u'0');
}

// Blockers everywhere but `pairs` walled-in pairs of side-by-side tiles, both lit. Pressing both
// tiles of a pair changes nothing, so each pair adds one dimension to the null space.
QString WalledPairs(int pairs)
{
    QString design(TileCount, u'2');
    for (int k = 0; k < pairs; ++k) {
        const int tile = TileIndex(2 * (k / PairsPerRow), PairColumnStride * (k % PairsPerRow));
        design[tile] = u'1';
        design[tile + 1] = u'1';
    }
    return design;
}

} // namespace

class TestSolver : public QObject
{
    Q_OBJECT

private slots:
    void everyLevelIsSolvedByItsFewestPresses_data();
    void everyLevelIsSolvedByItsFewestPresses();
    void levelOneIsSolvedByItsCentreTileAlone();
    void constructedBoardsAreSolvedOrRefused_data();
    void constructedBoardsAreSolvedOrRefused();
    void aBoardMadeByMostOfANullPatternNeedsOnlyTheRest();
    void nullSpacesAboveTwentyDimensionsAreNotSearched_data();
    void nullSpacesAboveTwentyDimensionsAreNotSearched();
};

void TestSolver::everyLevelIsSolvedByItsFewestPresses_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fewest");
    for (int level = 1; level <= PlayableLevels; ++level)
        QTest::addRow("level %d", level) << level << FewestPressesByLevel[level - 1];
}

void TestSolver::everyLevelIsSolvedByItsFewestPresses()
{
    // Guards against presses that don't solve the level, press a blocker or aren't the fewest,
    // and against a level design that changed without anyone noticing.
    QFETCH(int, level);
    QFETCH(int, fewest);
    const BoardFlags board = *ParseDesign(Levels().LevelData[level - 1]);
    const Solution solution = SolveBoard(board);

    QVERIFY(solution.Solvable);
    QVERIFY(solution.Fewest);
    QCOMPARE(int(solution.Presses.size()), fewest);
    QVERIFY(std::adjacent_find(solution.Presses.begin(), solution.Presses.end(), std::greater_equal<int>())
            == solution.Presses.end()); // ascending, each tile once
    for (int press : solution.Presses)
        QVERIFY2(!board[press].Blocker, qPrintable(QString::number(press)));
    QVERIFY(BoardSolved(AfterPresses(board, solution.Presses)));
    if (!HasBlockers(board)) {
        const Chase chase = ChaseAllFirstRows(board);
        QCOMPARE(chase.Fewest, fewest);
        QCOMPARE(chase.Solutions, 1 << solution.NullSpaceDimension);
    }
}

void TestSolver::levelOneIsSolvedByItsCentreTileAlone()
{
    // Guards against a row and column mix-up or an off-by-one in the tile index of a press.
    const Solution solution = SolveDesign(Levels().LevelData[0]);
    QCOMPARE(solution.Presses, std::vector<int>{TileIndex(5, 5)});
}

void TestSolver::constructedBoardsAreSolvedOrRefused_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<bool>("solvable");
    QTest::addColumn<int>("nullSpaceDimension");
    QTest::addColumn<int>("fewest");

    QTest::newRow("blank open board: nothing to press")
        << BlankDesign() << true << OpenBoardNullSpaceDimension << 0;
    QString corner = BlankDesign();
    corner[0] = u'1';
    QTest::newRow("lone lit corner: no presses put it out alone")
        << corner << false << OpenBoardNullSpaceDimension << -1;
    QString halfPair = WalledPairs(1);
    halfPair[1] = u'0';
    QTest::newRow("one lit tile of a walled-in pair: every press inverts both")
        << halfPair << false << 1 << -1;
    QTest::newRow("both tiles of a walled-in pair lit: one press")
        << WalledPairs(1) << true << 1 << 1;
    QTest::newRow("design one tile short") << BlankDesign().left(TileCount - 1) << false << 0 << -1;
    QString badCharacter = BlankDesign();
    badCharacter[7] = u'3';
    QTest::newRow("design with a 3") << badCharacter << false << 0 << -1;
}

void TestSolver::constructedBoardsAreSolvedOrRefused()
{
    // Guards against an unsolvable board reported solvable (or the reverse), against blockers'
    // rows and columns left in the system, and against invalid designs being solved.
    QFETCH(QString, design);
    QFETCH(bool, solvable);
    QFETCH(int, nullSpaceDimension);
    QFETCH(int, fewest);
    const Solution solution = SolveDesign(design);

    QCOMPARE(solution.Solvable, solvable);
    QCOMPARE(solution.NullSpaceDimension, nullSpaceDimension);
    const std::optional<BoardFlags> board = ParseDesign(design);
    if (board && !HasBlockers(*board)) {
        const Chase chase = ChaseAllFirstRows(*board);
        QCOMPARE(chase.Solutions, solvable ? 1 << nullSpaceDimension : 0);
        QCOMPARE(chase.Fewest, fewest);
    }
    if (!solvable) {
        QVERIFY(solution.Presses.empty());
        return;
    }
    QCOMPARE(int(solution.Presses.size()), fewest);
    QVERIFY(BoardSolved(AfterPresses(*board, solution.Presses)));
}

void TestSolver::aBoardMadeByMostOfANullPatternNeedsOnlyTheRest()
{
    // Guards against the solver stopping at the first solution it finds: pressing more than
    // half of a pattern that changes nothing makes a board that the rest of the pattern solves.
    const BoardFlags blank = *ParseDesign(BlankDesign());
    std::vector<int> pattern;
    for (unsigned first = 1; pattern.empty() && first < FirstRowChoices; ++first) {
        if (const auto presses = ChasedPresses(blank, first)) {
            for (int tile = 0; tile < TileCount; ++tile) {
                if ((*presses)[TileRow(tile)] >> TileColumn(tile) & 1u)
                    pattern.push_back(tile);
            }
        }
    }
    QVERIFY(!pattern.empty());
    const std::vector<int> most(pattern.begin(), pattern.begin() + pattern.size() / 2 + 1);
    const BoardFlags board = AfterPresses(blank, most);
    const Solution solution = SolveBoard(board);

    QVERIFY(solution.Solvable);
    QVERIFY(solution.Presses.size() < most.size());
    QCOMPARE(int(solution.Presses.size()), ChaseAllFirstRows(board).Fewest);
    QVERIFY(BoardSolved(AfterPresses(board, solution.Presses)));
}

void TestSolver::nullSpacesAboveTwentyDimensionsAreNotSearched_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("fewest");
    QTest::newRow("20 pairs: searched") << MaxSearchedNullSpaceDimension << true;
    QTest::newRow("21 pairs: one solution only") << MaxSearchedNullSpaceDimension + 1 << false;
    QTest::newRow("24 pairs: one solution only") << 6 * PairsPerRow << false;
}

void TestSolver::nullSpacesAboveTwentyDimensionsAreNotSearched()
{
    // Guards against an off-by-one at the search limit, and against a board past the limit
    // hanging the solver or coming back with presses that don't solve it.
    QFETCH(int, pairs);
    QFETCH(bool, fewest);
    const QString design = WalledPairs(pairs);
    const Solution solution = SolveDesign(design);

    QVERIFY(solution.Solvable);
    QCOMPARE(solution.NullSpaceDimension, pairs);
    QCOMPARE(solution.Fewest, fewest);
    QCOMPARE(int(solution.Presses.size()), pairs);
    QVERIFY(BoardSolved(AfterPresses(*ParseDesign(design), solution.Presses)));
}

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
