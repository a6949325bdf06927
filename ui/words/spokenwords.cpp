// What a screen reader hears, the board in words first.
#include "ui/words/spokenwords.h"

#include "rules/flow.h"
#include "rules/levels.h"
#include "ui/words/shownwords.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// The catalogue the spoken words are translated in. Its counts take the language's own plural
// forms, English's too.
class SpokenWords
{
    Q_DECLARE_TR_FUNCTIONS(SpokenWords)
};

// English is a catalogue too, for the two forms of its counts ("1 move", "3 moves"); it is there
// from the start, under whatever catalogue the player's language adds, which Qt asks first.
void InstallEnglish()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/i18n/tessaro_en.qm")))
        QCoreApplication::installTranslator(english);
}
Q_COREAPP_STARTUP_FUNCTION(InstallEnglish)

// What a row or a column with no lit tile says of them.
QString NoneLit()
{
    //: What a row or a column of the board with no lit tile has.
    return SpokenWords::tr("none lit");
}

// The counts, each noun in a text of its own.
QString Moves(int count)
{
    return SpokenWords::tr("%n move(s)", nullptr, count);
}

QString Lives(int count)
{
    return SpokenWords::tr("%n life(s)", nullptr, count);
}

QString Blockers(int count)
{
    //: Blockers are the board's fixed tiles, which no press changes.
    return SpokenWords::tr("%n blocker(s)", nullptr, count);
}

QString Lit(int count)
{
    //: A count of lit tiles: "5 lit".
    return SpokenWords::tr("%n lit", nullptr, count);
}

// A tile's state as a screen reader hears it.
QString TileState(bool lit, bool blocker)
{
    //: A tile's state.
    return blocker ? SpokenWords::tr("blocker") : lit ? SpokenWords::tr("lit") : SpokenWords::tr("dark");
}

// The marks that join what is said are the language's own: Japanese and Chinese put their comma
// and full stop after a part, and no space.

// A list's items one after the other: "2, 4 to 8, 10".
QString Listed(const QStringList &items)
{
    QString text;
    for (const QString &item : items)
        //: An item of a list after those before it: "2, 4 to 8" (rows, columns or tiles).
        text = text.isEmpty() ? item : SpokenWords::tr("%1, %2").arg(text, item);
    return text;
}

// A part said as a sentence of its own: "5 lit."
QString Sentence(const QString &part)
{
    //: A sentence and its full stop: "5 lit."
    return SpokenWords::tr("%1.").arg(part);
}

// Numbers counted from 1 as a player hears them, each a list's item: "2", "4 to 8", "10"; two in
// a row are two numbers.
QStringList RangeItems(const std::vector<int> &numbers)
{
    QStringList parts;
    for (size_t k = 0; k < numbers.size();) {
        size_t end = k;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        if (end >= k + 2) {
            //: A range of rows, columns or tiles of a line: "4 to 8".
            parts << SpokenWords::tr("%1 to %2").arg(numbers[k]).arg(numbers[end]);
        } else {
            for (size_t each = k; each <= end; ++each)
                parts << QString::number(numbers[each]);
        }
        k = end + 1;
    }
    return parts;
}

// "2, 4 to 8, 10": some tiles of a line.
QString Ranges(const std::vector<int> &numbers)
{
    return Listed(RangeItems(numbers));
}

// "1", "1 and 11", "1, 3 and 9", "2 to 4 and 8 to 11": the rows or columns of one group.
QString LineNumbers(const std::vector<int> &lines)
{
    QStringList items = RangeItems(lines);
    if (items.size() < 2)
        return Listed(items);
    const QString last = items.takeLast();
    //: The last two of a list of rows or columns: "1, 3 and 9".
    return SpokenWords::tr("%1 and %2").arg(Listed(items), last);
}

// A row of the board or a column, counted from 0; tile `k` along it is TileOf(board, k).
struct TLine
{
    bool Column;
    int Number;

    const TileFlags &TileOf(const BoardFlags &board, int k) const
    {
        return board[Column ? TileIndex(k, Number) : TileIndex(Number, k)];
    }
};

// The tiles of one line, counted from 1.
std::vector<int> TilesOfLine(const BoardFlags &board, TLine line, bool (*wanted)(const TileFlags &))
{
    std::vector<int> numbers;
    for (int k = 0; k < BoardSize; ++k)
        if (wanted(line.TileOf(board, k)))
            numbers.push_back(k + 1);
    return numbers;
}

bool IsBlocker(const TileFlags &tile)
{
    return tile.Blocker;
}

// A tile the player has still to reckon with as dark: no blocker, not lit.
bool IsDark(const TileFlags &tile)
{
    return !tile.Blocker && !tile.State;
}

// How long a text is to hear, in words: each run of letters and each number. Between spaces
// that is a word of English; Japanese and Chinese, which put no space between their words, count
// each number and each run of their characters between the numbers and the marks.
int Words(const QString &text)
{
    enum class Run { None, Letters, Digits } previous = Run::None;
    int words = 0;
    for (const QChar character : text) {
        const Run run = character.isDigit() ? Run::Digits
                        : character.isLetterOrNumber() || character.isMark() ? Run::Letters
                                                                             : Run::None;
        if (run != Run::None && run != previous)
            ++words;
        previous = run;
    }
    return words;
}

int Words(const QStringList &sentences)
{
    int words = 0;
    for (const QString &sentence : sentences)
        words += Words(sentence);
    return words;
}

int CountOf(const BoardFlags &board, bool (*wanted)(const TileFlags &))
{
    return int(std::count_if(board.begin(), board.end(), wanted));
}

// The lit tiles of a line in the fewer words: the lit ones, or all but the dark ones. "All" is
// every tile of the line that is no blocker, so the blockers never come into it.
QString LitOfLine(const BoardFlags &board, TLine line)
{
    const std::vector<int> lit = TilesOfLine(board, line, IsLit);
    const std::vector<int> dark = TilesOfLine(board, line, IsDark);
    if (lit.empty())
        return NoneLit();
    if (dark.empty())
        //: Every tile of a row or a column is lit, but for its blockers.
        return SpokenWords::tr("all");
    const QString listed = Ranges(lit);
    //: Every tile of a row or a column is lit but these dark ones: "all but 3, 9".
    const QString allBut = SpokenWords::tr("all but %1").arg(Ranges(dark));
    return Words(allBut) < Words(listed) ? allBut : listed;
}

// Some tiles of a line in ranges, or nothing when the line has none of them.
QString TilesInWords(const BoardFlags &board, TLine line, bool (*wanted)(const TileFlags &))
{
    const std::vector<int> tiles = TilesOfLine(board, line, wanted);
    return tiles.empty() ? QString() : Ranges(tiles);
}

// What each line says, row by row or column by column, the lines alike said once, in the order
// of the first of them, a sentence each: "Rows 1 and 3: 2.", "Row 2: 5 to 7." A line that says
// nothing is left out.
QStringList LinesText(bool columns, const std::function<QString(TLine)> &said)
{
    std::map<QString, std::vector<int>> linesSaying;
    std::vector<QString> order;
    for (int number = 0; number < BoardSize; ++number) {
        const QString words = said({columns, number});
        if (words.isEmpty())
            continue;
        auto &lines = linesSaying[words];
        if (lines.empty())
            order.push_back(words);
        lines.push_back(number + 1);
    }
    QStringList sentences;
    for (const QString &words : order) {
        const std::vector<int> &lines = linesSaying[words];
        const int count = int(lines.size());
        //: The rows or columns alike, then what each of them has: "Rows 5 and 7: 6."
        const QString line = columns ? SpokenWords::tr("Column(s) %1: %2.", nullptr, count)
                                     : SpokenWords::tr("Row(s) %1: %2.", nullptr, count);
        sentences << line.arg(LineNumbers(lines), words);
    }
    return sentences;
}

// Row by row, or column by column where that takes fewer words.
QStringList FewerLinesText(const std::function<QString(TLine)> &said)
{
    const QStringList rows = LinesText(false, said);
    const QStringList columns = LinesText(true, said);
    return Words(columns) < Words(rows) ? columns : rows;
}

// A row or a column under its heading: "Row 6: 5 to 7, blocker 8."
QString LineText(const QString &heading, const BoardFlags &board, TLine line)
{
    //: A row or a column and its lit tiles: "Row 6: 5 to 7".
    QString text = SpokenWords::tr("%1: %2").arg(heading, LitOfLine(board, line));
    const std::vector<int> blockers = TilesOfLine(board, line, IsBlocker);
    if (!blockers.empty())
        //: The blockers of a row or a column, after its lit tiles: ", blockers 4, 5".
        text += SpokenWords::tr(", blocker(s) %1", nullptr, int(blockers.size())).arg(Ranges(blockers));
    return Sentence(text);
}

} // namespace

// The blockers come first, so that "all" of a line is heard knowing which tiles it leaves out.
// The lit tiles follow as themselves, or, where that takes fewer words, as the dark tiles, every
// other tile lit.
QString LitTilesText(const BoardFlags &board)
{
    QStringList blockersText;
    if (const int blockers = CountOf(board, IsBlocker); blockers > 0)
        blockersText = QStringList{Sentence(Blockers(blockers))} + FewerLinesText([&](TLine line) {
                           return TilesInWords(board, line, IsBlocker);
                       });
    const int lit = LitCount(board);
    const QStringList litTiles = QStringList{Sentence(Lit(lit))} + FewerLinesText([&](TLine line) {
                                     const QString words = LitOfLine(board, line);
                                     return words == NoneLit() ? QString() : words;
                                 });
    const QString dark = SpokenWords::tr("%n dark", nullptr, CountOf(board, IsDark));
    //: The lit and the dark tiles counted: "68 lit, 6 dark."
    const QStringList darkTiles = QStringList{SpokenWords::tr("%1, %2.").arg(Lit(lit), dark)}
                                  + FewerLinesText([&](TLine line) {
                                        return TilesInWords(board, line, IsDark);
                                    });
    return SpokenSentences(blockersText
                           + (lit == 0 || Words(litTiles) <= Words(darkTiles) ? litTiles : darkTiles));
}

QString RowText(const BoardFlags &board, int row)
{
    return LineText(RowHeaderText(row), board, {false, row});
}

QString ColumnText(const BoardFlags &board, int column)
{
    return LineText(ColumnHeaderText(column), board, {true, column});
}

QString StatusText(int level, int moves, int lives, int lit)
{
    //: The status: "Level 3, 8 moves, 3 lives, 32 lit".
    return SpokenWords::tr("Level %1, %2, %3, %4").arg(level).arg(Moves(moves), Lives(lives), Lit(lit));
}

QString LevelStartText(int level, int lit, int lives)
{
    //: A level's start: "Level 2, 25 lit, 3 lives".
    return SpokenWords::tr("Level %1, %2, %3").arg(level).arg(Lit(lit), Lives(lives));
}

QString TileSpokenText(int index, bool lit, bool blocker)
{
    //: A tile, its row and column counted from 1, and its state: "Row 3, column 5, lit".
    return SpokenWords::tr("Row %1, column %2, %3")
        .arg(TileRow(index) + 1)
        .arg(TileColumn(index) + 1)
        .arg(TileState(lit, blocker));
}

namespace {

// The keys of the board, as the first key's help and the instructions both tell them.
QString BoardKeys()
{
    return SpokenWords::tr(
        "Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page "
        "Down to the ends of the column, Control Home and Control End to the corners, Space or "
        "Enter presses the tile. L reads the lit tiles and the blockers, "
        "R those of the row, C those of the column, N goes to the next lit tile, Shift N to the "
        "one before, S tells the level, moves and lives.");
}

} // namespace

QString BoardKeysHelp()
{
    //: The goal, the board's keys, and the key of the instructions.
    return SpokenWords::tr("Turn every lit tile dark. %1 Control I reads the instructions.")
        .arg(BoardKeys());
}

QString RowHeaderText(int row)
{
    return SpokenWords::tr("Row %1").arg(row + 1);
}

QString ColumnHeaderText(int column)
{
    return SpokenWords::tr("Column %1").arg(column + 1);
}

QString Spoken(const char *name)
{
    return SpokenWords::tr(name);
}

QString SpokenSentences(const QStringList &parts)
{
    static const QString endsOfSentences = QStringLiteral(".!?\u3002\uff01\uff1f");
    QString text;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        if (text.isEmpty())
            text = part;
        else if (endsOfSentences.contains(text.back()))
            //: A sentence after another that ends with its own mark: "Level complete! Level 2".
            text = SpokenWords::tr("%1 %2").arg(text, part);
        else
            //: A sentence after another, the full stop ending the first: "0 lit. Level complete!"
            text = SpokenWords::tr("%1. %2").arg(text, part);
    }
    return text;
}

QString PressSpokenText(bool lit, bool blocker, int changedTiles, int litTiles)
{
    //: What a press did: the tile's new state, the tiles it changed, the lit tiles.
    return SpokenWords::tr("%1, %2, %3")
        .arg(TileState(lit, blocker), SpokenWords::tr("%n tile(s) changed", nullptr, changedTiles),
             Lit(litTiles));
}

QString BestGameSpokenText(int level, int moves, const QString &name)
{
    //: Today's best game: its level, its moves and the player's name.
    return SpokenWords::tr("Today's best game, Level %1, %2, %3")
        .arg(QString::number(level), Moves(moves), name);
}

QString EdgeText(int index, bool lit, bool blocker)
{
    //: A move against the board's edge, and the tile the cursor stays on.
    return SpokenWords::tr("Edge, %1").arg(TileSpokenText(index, lit, blocker));
}

QString BoardCoveredText(const QString &keysHolder)
{
    const QString covered = SpokenWords::tr("The board is covered");
    return keysHolder.isEmpty() ? covered : SpokenSentences({covered, keysHolder});
}

QString StartsAtLevelText(int level)
{
    return SpokenWords::tr("Starts at level %1").arg(level);
}

QString GameKeysHelp()
{
    return SpokenWords::tr("Control N starts a new game, Control R restarts the level for a life, "
                          "Control I shows these instructions and Escape closes them, Alt opens "
                          "the menus, Tab goes between the board and the links.");
}

QString InstructionsSpokenText(const QString &maker)
{
    const QStringList parts = {
        Sentence(Spoken(InstructionsName)),
        SpokenWords::tr("Turn every lit tile dark to complete the level. Pressing a tile changes it "
                       "and the tiles next to it above, below, left and right: lit becomes dark, "
                       "and dark becomes lit. Blockers never change, and take no press."),
        SpokenWords::tr("Example, pressing the middle tile."),
        Sentence(Spoken(ExampleBeforeName)),
        // The arrow between the pictures, a sentence of its own.
        Sentence(Spoken(ExampleArrowName).left(1).toUpper() + Spoken(ExampleArrowName).mid(1)),
        Sentence(Spoken(ExampleAfterName)),
        SpokenWords::tr("There are %1 levels. A password is given for every %2 levels completed. "
                       "Good luck, and look out for a surprise or two on later levels.")
            .arg(PlayableLevels)
            .arg(LevelsPerBlock),
        //: The game's name and its maker's.
        SpokenWords::tr("%1 is made by %2.").arg(QString::fromUtf16(ApplicationTitle), maker),
        BoardKeys(),
        GameKeysHelp(),
    };
    return SpokenSentences(parts);
}

QString GameEndSpokenText()
{
    return SpokenWords::tr("You have completed all %1 levels. Control N starts a new game.")
        .arg(PlayableLevels);
}
