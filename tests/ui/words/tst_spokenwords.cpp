// The board in words: what the overview keys and the starts say, as a player hears them.
#include "rules/design.h"
#include "rules/levels.h"
#include "ui/words/spokenwords.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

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

// What a player rebuilds from the words: "2 to 4 and 8, 11" are 2, 3, 4, 8 and 11.
std::optional<std::vector<int>> Numbers(const QString &words)
{
    std::vector<int> numbers;
    static const QRegularExpression between(QStringLiteral(", | and "));
    static const QRegularExpression range(QStringLiteral("^(\\d+)(?: to (\\d+))?$"));
    for (const QString &part : words.split(between)) {
        const QRegularExpressionMatch match = range.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        const int first = match.captured(1).toInt();
        const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
        if (first < 1 || last > BoardSize || last < first)
            return std::nullopt;
        for (int number = first; number <= last; ++number)
            numbers.push_back(number);
    }
    return numbers;
}

// The tiles of "Rows 2 and 3" or "Column 5", by their place along each line.
struct THeardLines
{
    bool Columns = false;
    std::vector<int> Lines;

    int Tile(int line, int along) const
    {
        return Columns ? TileIndex(along - 1, line - 1) : TileIndex(line - 1, along - 1);
    }
};

std::optional<THeardLines> Heading(const QString &heading)
{
    static const QRegularExpression words(QStringLiteral("^(Rows?|Columns?) (.+)$"));
    const QRegularExpressionMatch match = words.match(heading);
    if (!match.hasMatch())
        return std::nullopt;
    const auto lines = Numbers(match.captured(2));
    if (!lines)
        return std::nullopt;
    return THeardLines{match.captured(1).startsWith(u'C'), *lines};
}

// The lit tiles of a line as a player reckons them from "all", "all but 3" or "2, 5 to 7":
// "all" is every tile that is neither a blocker nor said dark.
bool HearLit(BoardFlags &board, const THeardLines &lines, const QString &words)
{
    std::optional<std::vector<int>> listed = std::vector<int>{};
    const bool allBut = words == u"all" || words.startsWith(u"all but ");
    if (words.startsWith(u"all but "))
        listed = Numbers(words.mid(8));
    else if (!allBut)
        listed = Numbers(words);
    if (!listed)
        return false;
    for (int line : lines.Lines)
        for (int along = 1; along <= BoardSize; ++along) {
            TileFlags &tile = board[lines.Tile(line, along)];
            const bool named = std::find(listed->begin(), listed->end(), along) != listed->end();
            if (!tile.Blocker && allBut != named)
                tile.State = true;
        }
    return true;
}

// The board a player rebuilds from what L says, or nothing where the words are not L's. Every
// count said must be the count of what is placed.
std::optional<BoardFlags> HeardBoard(const QString &text)
{
    if (!text.endsWith(u'.'))
        return std::nullopt;
    enum class Part { None, Blockers, Lit, Dark } part = Part::None;
    BoardFlags board{};
    int blockers = 0, lit = -1, dark = 0;
    static const QRegularExpression count(
        QStringLiteral("^(\\d+) (blockers?|lit)(?:, (\\d+) dark)?$"));
    for (const QString &sentence : text.chopped(1).split(QStringLiteral(". "))) {
        if (const QRegularExpressionMatch counted = count.match(sentence); counted.hasMatch()) {
            if (counted.captured(2).startsWith(u'b')) {
                part = Part::Blockers;
                blockers = counted.captured(1).toInt();
                continue;
            }
            lit = counted.captured(1).toInt();
            part = counted.hasCaptured(3) ? Part::Dark : Part::Lit;
            dark = counted.captured(3).toInt();
            if (part == Part::Dark)
                for (TileFlags &tile : board)
                    tile.State = !tile.Blocker;
            continue;
        }
        const qsizetype colon = sentence.indexOf(QStringLiteral(": "));
        const auto lines = colon < 0 ? std::nullopt : Heading(sentence.left(colon));
        const QString words = sentence.mid(colon + 2);
        if (!lines || part == Part::None)
            return std::nullopt;
        if (part == Part::Lit) {
            if (!HearLit(board, *lines, words))
                return std::nullopt;
            continue;
        }
        const auto tiles = Numbers(words);
        if (!tiles)
            return std::nullopt;
        for (int line : lines->Lines)
            for (int along : *tiles) {
                TileFlags &tile = board[lines->Tile(line, along)];
                tile = part == Part::Blockers ? TileFlags{.State = false, .Blocker = true}
                                              : TileFlags{};
            }
    }
    const auto counted = [&](auto wanted) { return int(std::count_if(board.begin(), board.end(), wanted)); };
    if (lit != LitCount(board) || blockers != counted([](const TileFlags &t) { return t.Blocker; })
        || (part == Part::Dark
            && dark != counted([](const TileFlags &t) { return !t.Blocker && !t.State; })))
        return std::nullopt;
    return board;
}

// The tiles of one line as R or C tells them: "Row 1: all but 3, blockers 6, 9."
std::optional<BoardFlags> HeardLine(const QString &text)
{
    static const QRegularExpression line(
        QStringLiteral("^((?:Row|Column) \\d+): (.+?)(?:, blockers? ([\\d, to]+))?\\.$"));
    const QRegularExpressionMatch match = line.match(text);
    const auto lines = match.hasMatch() ? Heading(match.captured(1)) : std::nullopt;
    if (!lines)
        return std::nullopt;
    BoardFlags board{};
    if (match.hasCaptured(3)) {
        const auto blockers = Numbers(match.captured(3));
        if (!blockers)
            return std::nullopt;
        for (int along : *blockers)
            board[lines->Tile(lines->Lines.front(), along)].Blocker = true;
    }
    if (match.captured(2) != u"none lit" && !HearLit(board, *lines, match.captured(2)))
        return std::nullopt;
    return board;
}

// The board's tiles as a player tells them apart: blockers, lit, dark.
BoardFlags AsPlayed(BoardFlags board)
{
    for (TileFlags &tile : board)
        tile.State = IsLit(tile);
    return board;
}

// A board that keeps only one row or one column of `board`.
BoardFlags LineOf(const BoardFlags &board, bool column, int number)
{
    BoardFlags line{};
    for (int k = 0; k < BoardSize; ++k) {
        const int index = column ? TileIndex(k, number) : TileIndex(number, k);
        line[index] = board[index];
    }
    return AsPlayed(line);
}

// Boards that put the words to work: every level's as it is, turned about its diagonal, and with
// its lit and dark tiles swapped.
QList<std::pair<QString, BoardFlags>> LevelBoards()
{
    QList<std::pair<QString, BoardFlags>> boards;
    for (int level = 1; level <= PlayableLevels; ++level) {
        const BoardFlags board = AsPlayed(Design(level));
        BoardFlags turned{}, swapped = board;
        for (int index = 0; index < TileCount; ++index)
            turned[TileIndex(TileColumn(index), TileRow(index))] = board[index];
        for (TileFlags &tile : swapped)
            tile.State = !tile.Blocker && !tile.State;
        boards << std::pair{QStringLiteral("level %1").arg(level), board}
               << std::pair{QStringLiteral("level %1 turned").arg(level), turned}
               << std::pair{QStringLiteral("level %1 swapped").arg(level), swapped};
    }
    return boards;
}

} // namespace

class TestSpokenWords : public QObject
{
    Q_OBJECT

private slots:
    void litTilesAreListedByRowInRanges_data();
    void litTilesAreListedByRowInRanges();
    void everyBoardIsHeardAsItIs_data();
    void everyBoardIsHeardAsItIs();
    void everyLevelIsLearntFromOneKeyInUnderEightyWords_data();
    void everyLevelIsLearntFromOneKeyInUnderEightyWords();
    void aRowOrAColumnNamesItsBlockers_data();
    void aRowOrAColumnNamesItsBlockers();
    void everyRowAndColumnIsHeardAsItIs();
    void figuresAreToldInWordsAndCommas();
    void japaneseAndChineseJoinWithTheirOwnMarks_data();
    void japaneseAndChineseJoinWithTheirOwnMarks();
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
    // A lit blocker is no lit tile, and "all" leaves the blockers out.
    QTest::newRow("blockers placed first, never lit")
        << Drawn({QStringLiteral("B#B........"), QStringLiteral("..........."),
                  QStringLiteral("..#.#......")})
        << QStringLiteral("2 blockers. Row 1: 1, 3. 3 lit. Row 1: 2. Row 3: 3, 5.");
    QTest::newRow("all but speaks of dark tiles alone")
        << Drawn({QStringLiteral("B####.####B"), QStringLiteral("B#########B")})
        << QStringLiteral("4 blockers. Rows 1 and 2: 1, 11. 17 lit. Row 1: all but 6. Row 2: all.");
    QTest::newRow("rows alike said once, in the order of the first")
        << Drawn({QStringLiteral("###........"), QStringLiteral(".#........."),
                  QStringLiteral("###........"), QStringLiteral("###........")})
        << QStringLiteral("10 lit. Rows 1, 3 and 4: 1 to 3. Row 2: 2.");
    QTest::newRow("three rows in a row") << Drawn({QStringLiteral("#.........."), QStringLiteral("#.........."), QStringLiteral("#..........")})
                                         << QStringLiteral("3 lit. Rows 1 to 3: 1.");
    const QString run = QStringLiteral("#.#.#.#....");
    QTest::newRow("runs of rows")
        << Drawn({run, run, run, QStringLiteral("..........."), run, run, run})
        << QStringLiteral("24 lit. Rows 1 to 3 and 5 to 7: 1, 3, 5, 7.");
    QTest::newRow("by column where that is shorter")
        << Drawn({QStringLiteral(".#........."), QStringLiteral("..........."),
                  QStringLiteral(".#........."), QStringLiteral("..........."),
                  QStringLiteral(".#.........")})
        << QStringLiteral("3 lit. Column 2: 1, 3, 5.");
    QTest::newRow("a board mostly lit by its dark tiles")
        << Drawn({QStringLiteral("B##########"), QStringLiteral("####.######"),
                  QStringLiteral("###########"), QStringLiteral("###########"),
                  QStringLiteral("###########"), QStringLiteral("###########"),
                  QStringLiteral("###########"), QStringLiteral("###########"),
                  QStringLiteral("###########"), QStringLiteral("###########"),
                  QStringLiteral("##########B")})
        << QStringLiteral("2 blockers. Row 1: 1. Row 11: 11. 118 lit, 1 dark. Row 2: 5.");
    QTest::newRow("nothing lit") << BoardFlags{} << QStringLiteral("0 lit.");
}

// Guards against a listing that says a tile wrongly, runs two apart tiles into a range, lists a
// blocker as lit or as dark, or counts it.
void TestSpokenWords::litTilesAreListedByRowInRanges()
{
    QFETCH(BoardFlags, board);
    QFETCH(QString, said);
    QCOMPARE(LitTilesText(board), said);
}

void TestSpokenWords::everyBoardIsHeardAsItIs_data()
{
    QTest::addColumn<BoardFlags>("board");
    for (const auto &[name, board] : LevelBoards())
        QTest::newRow(qPrintable(name)) << board;
    BoardFlags full{}, blocked{}, chequered{};
    for (int index = 0; index < TileCount; ++index) {
        full[index].State = true;
        blocked[index].Blocker = true;
        chequered[index] = {.State = index % 3 == 0, .Blocker = index % 3 == 1};
    }
    QTest::newRow("all lit") << full;
    QTest::newRow("all blockers") << blocked;
    QTest::newRow("lit, blocker and dark in turn") << chequered;
    QTest::newRow("nothing lit") << BoardFlags{};
}

// Guards against words that tell a tile other than it is: the board a player rebuilds from L,
// blockers and lit tiles, is the board, whichever way the text takes.
void TestSpokenWords::everyBoardIsHeardAsItIs()
{
    QFETCH(BoardFlags, board);
    const QString said = LitTilesText(board);
    const std::optional<BoardFlags> heard = HeardBoard(said);
    QVERIFY2(heard, qPrintable(said));
    QVERIFY2(*heard == board, qPrintable(said));
}

void TestSpokenWords::everyLevelIsLearntFromOneKeyInUnderEightyWords_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= PlayableLevels; ++level)
        QTest::newRow(qPrintable(QStringLiteral("level %1").arg(level))) << level;
}

// Guards against a board overview too long to listen to: a blind player hears it at every level,
// and L alone must tell the starting board whole. Only words, numbers and commas are spoken, with
// full stops and colons between the parts.
void TestSpokenWords::everyLevelIsLearntFromOneKeyInUnderEightyWords()
{
    QFETCH(int, level);
    const QString said = LitTilesText(Design(level));
    QVERIFY2(Words(said) < 80, qPrintable(QStringLiteral("%1 words: %2").arg(Words(said)).arg(said)));
    static const QRegularExpression spoken(QStringLiteral("^[A-Za-z0-9 ,.:]+$"));
    QVERIFY2(spoken.match(said).hasMatch(), qPrintable(said));
    QCOMPARE(HeardBoard(said), std::optional(AsPlayed(Design(level))));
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
    const BoardFlags framed = Drawn({QStringLiteral("B####.####B"), QStringLiteral("B#########B"),
                                     QStringLiteral("BBBBBBBBBBB")});
    QTest::newRow("all but names no blocker") << framed << true << 0
                                              << QStringLiteral("Row 1: all but 6, blockers 1, 11.");
    QTest::newRow("all is every tile but the blockers") << framed << true << 1
                                                        << QStringLiteral("Row 2: all, blockers 1, 11.");
    QTest::newRow("only blockers") << framed << true << 2
                                   << QStringLiteral("Row 3: none lit, blockers 1 to 11.");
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

// Guards against R or C telling a line otherwise than L tells the board: every row and column of
// every level, rebuilt from its words, is that line.
void TestSpokenWords::everyRowAndColumnIsHeardAsItIs()
{
    for (const auto &[name, board] : LevelBoards())
        for (int number = 0; number < BoardSize; ++number)
            for (const bool column : {false, true}) {
                const QString said = column ? ColumnText(board, number) : RowText(board, number);
                QVERIFY2(HeardLine(said) == std::optional(LineOf(board, column, number)),
                         qPrintable(name + QStringLiteral(": ") + said));
            }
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

// A text of the words, made once the language's catalogue is in.
using TSaid = std::function<QString()>;

void TestSpokenWords::japaneseAndChineseJoinWithTheirOwnMarks_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<TSaid>("text");
    QTest::addColumn<QString>("said");
    const BoardFlags blockers = Drawn({QStringLiteral("B#B........"), QStringLiteral("..........."),
                                       QStringLiteral("..#.#......")});
    const BoardFlags row = Drawn({QStringLiteral("....###BB.B")});
    const TSaid press = [] {
        return SpokenSentences({PressSpokenText(false, false, 5, 0), Spoken(LevelCompleteName),
                                LevelStartText(2, 25, 3)});
    };
    QTest::newRow("ja: rows alike, a range")
        << "ja" << TSaid([] { return LitTilesText(Design(1)); })
        << QStringLiteral("点灯5。5と7行目：6。6行目：5から7。");
    QTest::newRow("ja: a list of tiles, the blockers first")
        << "ja" << TSaid([=] { return LitTilesText(blockers); })
        << QStringLiteral("ブロッカー2。1行目：1、3。点灯3。1行目：2。3行目：3、5。");
    QTest::newRow("ja: a list of rows")
        << "ja" << TSaid([] {
               return LitTilesText(Drawn({QStringLiteral("###........"), QStringLiteral(".#........."),
                                          QStringLiteral("###........"), QStringLiteral("###........")}));
           })
        << QStringLiteral("点灯10。1、3と4行目：1から3。2行目：2。");
    // Counted by spaces, a text without them is one word, and the longer way would win.
    QTest::newRow("ja: all but one, in fewer words")
        << "ja" << TSaid([] { return LitTilesText(Drawn({QStringLiteral("#####.#####")})); })
        << QStringLiteral("点灯10。1行目：6以外すべて。");
    QTest::newRow("ja: by column, in fewer words")
        << "ja" << TSaid([] {
               return LitTilesText(Drawn({QStringLiteral(".#........."), QStringLiteral("..........."),
                                          QStringLiteral(".#........."), QStringLiteral("..........."),
                                          QStringLiteral(".#.........")}));
           })
        << QStringLiteral("点灯3。2列目：1、3、5。");
    QTest::newRow("ja: a row and its blockers")
        << "ja" << TSaid([=] { return RowText(row, 0); })
        << QStringLiteral("1行目：5から7、ブロッカー8、9、11。");
    QTest::newRow("ja: sentences after a press")
        << "ja" << press
        << QStringLiteral("消灯、5枚変化、点灯0。レベルクリア！レベル2、点灯25、ライフ3");
    QTest::newRow("zh_CN: rows alike, a range")
        << "zh_CN" << TSaid([] { return LitTilesText(Design(1)); })
        << QStringLiteral("5 个亮块。第 5 和 7 行：6。第 6 行：5 到 7。");
    QTest::newRow("zh_CN: a row and its blockers")
        << "zh_CN" << TSaid([=] { return RowText(row, 0); })
        << QStringLiteral("第 1 行：5 到 7，障碍块 8、9、11。");
    QTest::newRow("zh_CN: sentences after a press")
        << "zh_CN" << press
        << QStringLiteral("暗，改变了 5 个方块，0 个亮块。过关了！第 2 关，25 个亮块，3 条命");
}

// Guards against an English comma, full stop or space left between the parts of a Japanese or
// Chinese text, and against its words counted by the spaces it does not have.
void TestSpokenWords::japaneseAndChineseJoinWithTheirOwnMarks()
{
    QFETCH(QString, catalogue);
    QFETCH(TSaid, text);
    QFETCH(QString, said);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/tessaro_%1.qm").arg(catalogue)));
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(text(), said);
}

QTEST_GUILESS_MAIN(TestSpokenWords)
#include "tst_spokenwords.moc"
