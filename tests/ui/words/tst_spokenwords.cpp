// The board in words: what the overview keys and the starts say, as a player hears them.
#include "rules/design.h"
#include "rules/levels.h"
#include "ui/words/spokenwords.h"

#include <QRegularExpression>
#include <QTest>

namespace {

BoardFlags Design(int level)
{
    return *ParseDesign(Levels().LevelData[level - 1]);
}

// A board from rows of '.', '#' (lit) and 'B' (blocker); rows not given are dark.
BoardFlags Drawn(const QStringList &rows)
{
    BoardFlags board{};
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < BoardSize; ++column) {
            const QChar tile = rows[row][column];
            board[TileIndex(row, column)] = {.State = tile == u'#', .Blocker = tile == u'B'};
        }
    return board;
}

int Words(const QString &text)
{
    return int(text.split(u' ', Qt::SkipEmptyParts).size());
}

} // namespace

class TestSpokenWords : public QObject
{
    Q_OBJECT

private slots:
    void litTilesAreListedByRowInRanges_data();
    void litTilesAreListedByRowInRanges();
    void everyDesignedLevelIsToldInUnderEightyWords();
    void aRowOrAColumnNamesItsBlockers_data();
    void aRowOrAColumnNamesItsBlockers();
    void figuresAreToldInWordsAndCommas();
};

void TestSpokenWords::litTilesAreListedByRowInRanges_data()
{
    QTest::addColumn<BoardFlags>("board");
    QTest::addColumn<QString>("said");
    QTest::newRow("level 1's cross") << Design(1)
                                     << QStringLiteral("5 lit. Rows 5 and 7: 6. Row 6: 5 to 7.");
    QTest::newRow("two in a row are two numbers, three a range")
        << Drawn({QStringLiteral("##.###....#")})
        << QStringLiteral("6 lit. Row 1: 1, 2, 4 to 6, 11.");
    QTest::newRow("a row lit but for a few, and a full row")
        << Drawn({QStringLiteral("#####.#####"), QStringLiteral("###########")})
        << QStringLiteral("21 lit. Row 1: all but 6. Row 2: all.");
    // A lit blocker is no lit tile: it neither counts nor is listed.
    QTest::newRow("blockers counted, never lit")
        << Drawn({QStringLiteral("B#B........"), QStringLiteral("..........."),
                  QStringLiteral(".#.........")})
        << QStringLiteral("2 lit, 2 blockers. Rows 1 and 3: 2.");
    QTest::newRow("rows alike said once, in the order of the first")
        << Drawn({QStringLiteral("#.........."), QStringLiteral(".#........."),
                  QStringLiteral("#.........."), QStringLiteral("#..........")})
        << QStringLiteral("4 lit. Rows 1, 3 and 4: 1. Row 2: 2.");
    QTest::newRow("three rows in a row") << Drawn({QStringLiteral("#.........."), QStringLiteral("#.........."), QStringLiteral("#..........")})
                                         << QStringLiteral("3 lit. Rows 1 to 3: 1.");
    QTest::newRow("nothing lit") << BoardFlags{} << QStringLiteral("0 lit.");
}

// Guards against a listing that says a tile wrongly, runs two apart tiles into a range, lists a
// blocker as lit, or counts it.
void TestSpokenWords::litTilesAreListedByRowInRanges()
{
    QFETCH(BoardFlags, board);
    QFETCH(QString, said);
    QCOMPARE(LitTilesText(board), said);
}

// Guards against a board overview too long to listen to: a blind player hears it at every level.
void TestSpokenWords::everyDesignedLevelIsToldInUnderEightyWords()
{
    for (int level = 1; level <= PlayableLevels; ++level) {
        const QString said = LitTilesText(Design(level));
        QVERIFY2(Words(said) < 80, qPrintable(QStringLiteral("level %1: %2 words: %3")
                                                  .arg(level).arg(Words(said)).arg(said)));
        QVERIFY2(said.startsWith(QStringLiteral("%1 lit").arg(LitCount(Design(level)))),
                 qPrintable(said));
    }
}

void TestSpokenWords::aRowOrAColumnNamesItsBlockers_data()
{
    QTest::addColumn<BoardFlags>("board");
    QTest::addColumn<bool>("row");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("said");
    const BoardFlags board = Drawn({QStringLiteral("....###BB.B"), QStringLiteral("....#......"),
                                    QStringLiteral("....B......")});
    QTest::newRow("row with blockers") << board << true << 0
                                       << QStringLiteral("Row 1: 5 to 7, blockers 8, 9, 11.");
    QTest::newRow("column with one blocker") << board << false << 4
                                             << QStringLiteral("Column 5: 1, 2, blocker 3.");
    QTest::newRow("dark row") << board << true << 5 << QStringLiteral("Row 6: none lit.");
}

// Guards against a blocker heard as a dark tile the player might try to press.
void TestSpokenWords::aRowOrAColumnNamesItsBlockers()
{
    QFETCH(BoardFlags, board);
    QFETCH(bool, row);
    QFETCH(int, line);
    QFETCH(QString, said);
    QCOMPARE(row ? RowText(board, line) : ColumnText(board, line), said);
}

// Guards against texts that a screen reader at a higher punctuation level reads as "semicolon"
// or "colon", and against "1 lives".
void TestSpokenWords::figuresAreToldInWordsAndCommas()
{
    QCOMPARE(StatusText(3, 8, 3, 32), QStringLiteral("Level 3, 8 moves, 3 lives, 32 lit"));
    QCOMPARE(StatusText(1, 1, 1, 0), QStringLiteral("Level 1, 1 move, 1 life, 0 lit"));
    QCOMPARE(LevelStartText(2, 25, 3), QStringLiteral("Level 2, 25 lit, 3 lives"));
    QCOMPARE(LevelStartText(12, 1, 1), QStringLiteral("Level 12, 1 lit, 1 life"));
    const QRegularExpression symbols(QStringLiteral("[;]| : "));
    for (int level = 1; level <= PlayableLevels; ++level)
        QVERIFY(!LitTilesText(Design(level)).contains(symbols));
}

QTEST_GUILESS_MAIN(TestSpokenWords)
#include "tst_spokenwords.moc"
