// The board's rules without any window: the press rule, completion and the level catalogue.
#include "rules/design.h"
#include "rules/levels.h"
#include "rules/pressrule.h"

#include <QTest>
#include <algorithm>

namespace {

// Each tile as 0 to 3: lit adds 1, blocker adds 2, so a blocker's own state shows too.
QString Flags(const BoardFlags &board)
{
    QString flags;
    for (const TileFlags &tile : board)
        flags += QChar(u'0' + int(tile.State) + 2 * int(tile.Blocker));
    return flags;
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void pressInvertsTheTileAndItsNeighboursOnTheBoard_data();
    void pressInvertsTheTileAndItsNeighboursOnTheBoard();
    void pressesCommuteAndAPressTwiceRestoresTheBoard();
    void blockerTakesNoPressButFlipsUnseenBesideOne();
    void boardIsSolvedOnlyWhenNoNonBlockerIsLit();
    void everyDesignHasItsTileCounts_data();
    void everyDesignHasItsTileCounts();
    void designValueRejectsAnythingButADigit_data();
    void designValueRejectsAnythingButADigit();
    void designRoundTripsThroughTheBoard();
};

// Guards against wrap-around at the edges and missed neighbours.
void TestBoard::pressInvertsTheTileAndItsNeighboursOnTheBoard_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QList<int>>("inverted");
    QTest::newRow("top-left corner") << 0 << QList<int>{0, 1, 11};
    QTest::newRow("top edge") << 5 << QList<int>{5, 4, 6, 16};
    QTest::newRow("top-right corner") << 10 << QList<int>{10, 9, 21};
    QTest::newRow("left edge, not the tile before it") << 11 << QList<int>{11, 12, 0, 22};
    QTest::newRow("right edge") << 43 << QList<int>{43, 42, 32, 54};
    QTest::newRow("centre") << 60 << QList<int>{60, 59, 61, 49, 71};
    QTest::newRow("bottom-left corner") << 110 << QList<int>{110, 111, 99};
    QTest::newRow("bottom-right corner") << 120 << QList<int>{120, 119, 109};
}

void TestBoard::pressInvertsTheTileAndItsNeighboursOnTheBoard()
{
    QFETCH(int, pressed);
    QFETCH(QList<int>, inverted);
    const std::vector<int> tiles = InvertedTiles(pressed);
    QCOMPARE(QList<int>(tiles.begin(), tiles.end()), inverted);

    // The press itself changes exactly those tiles, on a dark board and on a lit one.
    for (const bool lit : {false, true}) {
        BoardFlags before{};
        for (TileFlags &tile : before)
            tile.State = lit;
        const BoardFlags after = BoardAfterPress(before, pressed);
        QList<int> changed;
        for (int k = 0; k < TileCount; ++k)
            if (after[k].State != before[k].State)
                changed << k;
        std::sort(inverted.begin(), inverted.end());
        QCOMPARE(changed, inverted);
    }
}

// Guards against a press that depends on order or leaves traces.
void TestBoard::pressesCommuteAndAPressTwiceRestoresTheBoard()
{
    const auto press = [](const BoardFlags &board, int first, int second) {
        return Flags(BoardAfterPress(BoardAfterPress(board, first), second));
    };
    // Level 2 has no blocker; level 31 has one at 60.
    for (const int slot : {1, 30}) {
        const BoardFlags start = *ParseDesign(Levels().LevelData[slot]);
        QCOMPARE(press(start, 37, 37), Flags(start));
        QCOMPARE(press(start, 59, 59), Flags(start));
        QCOMPARE(press(start, 12, 100), press(start, 100, 12));
        QCOMPARE(press(start, 59, 60), press(start, 60, 59));
    }
}

// Guards against a blocker that takes a press, turns into a plain tile, or stops its neighbour's
// press from reaching the tiles beyond it.
void TestBoard::blockerTakesNoPressButFlipsUnseenBesideOne()
{
    const BoardFlags level31 = *ParseDesign(Levels().LevelData[30]);
    QVERIFY(level31[60].Blocker);
    QCOMPARE(Flags(BoardAfterPress(level31, 60)), Flags(level31));

    const BoardFlags after = BoardAfterPress(level31, 59);
    for (int k = 0; k < TileCount; ++k) {
        const bool inverted = k == 59 || k == 58 || k == 60 || k == 48 || k == 70;
        QCOMPARE(after[k].State, level31[k].State != inverted);
        QCOMPARE(after[k].Blocker, level31[k].Blocker);
    }
}

// Guards against a lit blocker keeping a level unsolved, or a lit tile being missed.
void TestBoard::boardIsSolvedOnlyWhenNoNonBlockerIsLit()
{
    BoardFlags board{};
    QVERIFY(BoardSolved(board));
    board[120] = {.State = true, .Blocker = true};
    QVERIFY(BoardSolved(board));
    board[0].State = true;
    QVERIFY(!BoardSolved(board));
}

void TestBoard::everyDesignHasItsTileCounts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lit");
    QTest::addColumn<int>("blockers");
    const int counts[DesignCount][2] = {
        {5, 0},   {25, 0},  {32, 0},  {16, 0},  {37, 0},  {20, 0},  {37, 0},  {32, 0},  {26, 0},
        {28, 0},  {73, 0},  {59, 0},  {23, 0},  {40, 0},  {52, 0},  {8, 0},   {69, 0},  {57, 0},
        {37, 0},  {30, 0},  {56, 0},  {53, 0},  {101, 0}, {78, 0},  {69, 0},  {69, 0},  {57, 0},
        {49, 0},  {70, 0},  {58, 0},  {36, 1},  {44, 37}, {62, 23}, {89, 20}, {58, 28}, {73, 39},
        {70, 31}, {77, 16}, {77, 0},  {43, 0},  {68, 47}, {45, 4},  {104, 0}, {66, 25}, {77, 44},
        {75, 44}, {84, 21}, {29, 0},  {12, 0},  {16, 0},  {45, 76}, {36, 0}};
    for (int level = 1; level <= DesignCount; ++level)
        QTest::addRow("level %d", level) << level << counts[level - 1][0] << counts[level - 1][1];
}

// Guards against a mistyped design: wrong length, a foreign character, a lost or extra tile.
void TestBoard::everyDesignHasItsTileCounts()
{
    QFETCH(int, level);
    QFETCH(int, lit);
    QFETCH(int, blockers);
    const QString design = Levels().LevelData[level - 1];
    QCOMPARE(design.size(), TileCount);
    QVERIFY(ParseDesign(design).has_value());
    QCOMPARE(int(design.count(u'1')), lit);
    QCOMPARE(int(design.count(u'2')), blockers);
}

void TestBoard::designValueRejectsAnythingButADigit_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("unlit") << "0" << 0 << "";
    QTest::newRow("lit") << "1" << 1 << "";
    QTest::newRow("blocker") << "2" << 2 << "";
    QTest::newRow("other digit") << "7" << 7 << "";
    QTest::newRow("letter") << "x" << -1 << "'x' is not a valid integer value";
    QTest::newRow("blank") << " " << -1 << "' ' is not a valid integer value";
    QTest::newRow("missing") << "" << -1 << "'' is not a valid integer value";
}

// Guards against the load error losing its wording or accepting a non-digit.
void TestBoard::designValueRejectsAnythingButADigit()
{
    QFETCH(QString, design);
    QFETCH(int, value);
    QFETCH(QString, error);
    try {
        QCOMPARE(DesignValue(design, 0), value);
        QVERIFY(error.isEmpty());
    } catch (const EConvertError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
}

// Guards against the export alphabet and the catalogue alphabet drifting apart.
void TestBoard::designRoundTripsThroughTheBoard()
{
    const Levels levels;
    for (int slot = 0; slot < DesignCount; ++slot)
        QCOMPARE(DesignOf(*ParseDesign(levels.LevelData[slot])), levels.LevelData[slot]);
    QCOMPARE(levels.LevelData[DesignCount], QString());
    QVERIFY(!ParseDesign(QString(TileCount, u'3')).has_value());
    QVERIFY(!ParseDesign(QString(TileCount - 1, u'0')).has_value());
}

QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
