// What a screen reader hears, the board in words first.
#include "ui/words/spokenwords.h"

#include "rules/flow.h"
#include "rules/levels.h"
#include "ui/words/shownwords.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// A count with its noun in its two English forms: "1 life", "3 lives". Each noun is counted in
// a text of its own.
QString Counted(int count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// What a row or a column with no lit tile says of them.
QString NoneLit()
{
    return QStringLiteral("none lit");
}

// The counts of the figures, each noun in a text of its own.
QString Moves(int count)
{
    return Counted(count, "move", "moves");
}

QString Lives(int count)
{
    return Counted(count, "life", "lives");
}

QString Blockers(int count)
{
    return Counted(count, "blocker", "blockers");
}

// Numbers counted from 1 as a player hears them: "2, 4 to 8, 10"; two in a row are two numbers.
QString Ranges(const std::vector<int> &numbers)
{
    QStringList parts;
    for (size_t k = 0; k < numbers.size();) {
        size_t end = k;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        if (end >= k + 2) {
            parts << QStringLiteral("%1 to %2").arg(numbers[k]).arg(numbers[end]);
        } else {
            for (size_t each = k; each <= end; ++each)
                parts << QString::number(numbers[each]);
        }
        k = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

// "1", "1 and 11", "1, 3 and 9", "2 to 4 and 8 to 11": the rows or columns of one group.
QString LineNumbers(const std::vector<int> &lines)
{
    const QString listed = Ranges(lines);
    const qsizetype last = listed.lastIndexOf(QStringLiteral(", "));
    return last < 0 ? listed : listed.left(last) + QStringLiteral(" and ") + listed.mid(last + 2);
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

int Words(const QString &text)
{
    return int(text.split(u' ', Qt::SkipEmptyParts).size());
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
        return QStringLiteral("all");
    const QString listed = Ranges(lit);
    const QString allBut = QStringLiteral("all but %1").arg(Ranges(dark));
    return Words(allBut) < Words(listed) ? allBut : listed;
}

// Some tiles of a line in ranges, or nothing when the line has none of them.
QString TilesInWords(const BoardFlags &board, TLine line, bool (*wanted)(const TileFlags &))
{
    const std::vector<int> tiles = TilesOfLine(board, line, wanted);
    return tiles.empty() ? QString() : Ranges(tiles);
}

// What each line says, row by row or column by column, the lines alike said once, in the order
// of the first of them: " Rows 1 and 3: 2. Row 2: 5 to 7." A line that says nothing is left out.
QString LinesText(bool columns, const std::function<QString(TLine)> &said)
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
    QString text;
    for (const QString &words : order) {
        const std::vector<int> &lines = linesSaying[words];
        const char *heading = columns ? (lines.size() == 1 ? "Column" : "Columns")
                                      : (lines.size() == 1 ? "Row" : "Rows");
        text += QStringLiteral(" %1 %2: %3.")
                    .arg(QLatin1String(heading), LineNumbers(lines), words);
    }
    return text;
}

// Row by row, or column by column where that takes fewer words.
QString FewerLinesText(const std::function<QString(TLine)> &said)
{
    const QString rows = LinesText(false, said);
    const QString columns = LinesText(true, said);
    return Words(columns) < Words(rows) ? columns : rows;
}

// A row or a column under its heading: "Row 6: 5 to 7, blocker 8."
QString LineText(const QString &heading, const BoardFlags &board, TLine line)
{
    QString text = QStringLiteral("%1: %2").arg(heading, LitOfLine(board, line));
    const std::vector<int> blockers = TilesOfLine(board, line, IsBlocker);
    if (!blockers.empty())
        text += QStringLiteral(", %1 %2")
                    .arg(QLatin1String(blockers.size() == 1 ? "blocker" : "blockers"),
                         Ranges(blockers));
    return text + u'.';
}

} // namespace

// The blockers come first, so that "all" of a line is heard knowing which tiles it leaves out.
// The lit tiles follow as themselves, or, where that takes fewer words, as the dark tiles, every
// other tile lit.
QString LitTilesText(const BoardFlags &board)
{
    QString text;
    if (const int blockers = CountOf(board, IsBlocker); blockers > 0)
        text = Blockers(blockers) + u'.' + FewerLinesText([&](TLine line) {
                   return TilesInWords(board, line, IsBlocker);
               }) + u' ';
    const int lit = LitCount(board);
    const QString litTiles = QStringLiteral("%1 lit.").arg(lit) + FewerLinesText([&](TLine line) {
                                 const QString words = LitOfLine(board, line);
                                 return words == NoneLit() ? QString() : words;
                             });
    const QString darkTiles = QStringLiteral("%1 lit, %2 dark.").arg(lit).arg(CountOf(board, IsDark))
                              + FewerLinesText([&](TLine line) {
                                    return TilesInWords(board, line, IsDark);
                                });
    return text + (lit == 0 || Words(litTiles) <= Words(darkTiles) ? litTiles : darkTiles);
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
    return QStringLiteral("Level %1, %2, %3, %4 lit")
        .arg(level)
        .arg(Moves(moves), Lives(lives))
        .arg(lit);
}

QString LevelStartText(int level, int lit, int lives)
{
    return QStringLiteral("Level %1, %2 lit, %3").arg(level).arg(lit).arg(Lives(lives));
}

QString TileSpokenText(int index, bool lit, bool blocker)
{
    const char *state = blocker ? "blocker" : lit ? "lit" : "dark";
    return QStringLiteral("Row %1, column %2, %3")
        .arg(TileRow(index) + 1)
        .arg(TileColumn(index) + 1)
        .arg(QLatin1String(state));
}

namespace {

// The keys of the board, as the first key's help and the instructions both tell them.
QString BoardKeys()
{
    return QStringLiteral(
        "Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page "
        "Down to the ends of the column, Control Home and Control End to the corners, Space or "
        "Enter presses the tile. L reads the lit tiles and the blockers, "
        "R those of the row, C those of the column, N goes to the next lit tile, Shift N to the "
        "one before, S tells the level, moves and lives.");
}

} // namespace

QString BoardKeysHelp()
{
    return QStringLiteral("Turn every lit tile dark. %1 Control I reads the instructions.")
        .arg(BoardKeys());
}

QString RowHeaderText(int row)
{
    return QStringLiteral("Row %1").arg(row + 1);
}

QString ColumnHeaderText(int column)
{
    return QStringLiteral("Column %1").arg(column + 1);
}

QString Spoken(const char *name)
{
    return QString::fromUtf8(name);
}

QString SpokenSentences(const QStringList &parts)
{
    QString text;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += text.back() == u'.' || text.back() == u'!' || text.back() == u'?'
                        ? QStringLiteral(" ")
                        : QStringLiteral(". ");
        text += part;
    }
    return text;
}

QString PressSpokenText(bool lit, bool blocker, int changedTiles, int litTiles)
{
    const char *state = blocker ? "blocker" : lit ? "lit" : "dark";
    return QStringLiteral("%1, %2 changed, %3 lit")
        .arg(QLatin1String(state), Counted(changedTiles, "tile", "tiles"))
        .arg(litTiles);
}

QString BestGameSpokenText(int level, int moves, const QString &name)
{
    return QStringLiteral("Today's best game, Level %1, %2, %3")
        .arg(QString::number(level), Moves(moves), name);
}

QString EdgeText(int index, bool lit, bool blocker)
{
    return QStringLiteral("Edge, %1").arg(TileSpokenText(index, lit, blocker));
}

QString BoardCoveredText(const QString &keysHolder)
{
    const QString covered = QStringLiteral("The board is covered");
    return keysHolder.isEmpty() ? covered : QStringLiteral("%1. %2").arg(covered, keysHolder);
}

QString StartsAtLevelText(int level)
{
    return QStringLiteral("Starts at level %1").arg(level);
}

QString GameKeysHelp()
{
    return QStringLiteral("Control N starts a new game, Control R restarts the level for a life, "
                          "Control I shows these instructions and Escape closes them, Alt opens "
                          "the menus, Tab goes between the board and the links.");
}

QString InstructionsSpokenText(const QString &maker)
{
    const QStringList parts = {
        Spoken(InstructionsName) + u'.',
        QStringLiteral("Turn every lit tile dark to complete the level. Pressing a tile changes it "
                       "and the tiles next to it above, below, left and right: lit becomes dark, "
                       "and dark becomes lit. Blockers never change, and take no press."),
        QStringLiteral("Example, pressing the middle tile."),
        Spoken(ExampleBeforeName) + u'.',
        // The arrow between the pictures, a sentence of its own.
        Spoken(ExampleArrowName).left(1).toUpper() + Spoken(ExampleArrowName).mid(1) + u'.',
        Spoken(ExampleAfterName) + u'.',
        QStringLiteral("There are %1 levels. A password is given for every %2 levels completed. "
                       "Good luck, and look out for a surprise or two on later levels.")
            .arg(PlayableLevels)
            .arg(LevelsPerBlock),
        QStringLiteral("%1 is made by %2.").arg(QString::fromUtf16(ApplicationTitle), maker),
        BoardKeys(),
        GameKeysHelp(),
    };
    return parts.join(u' ');
}

QString GameEndSpokenText()
{
    return QStringLiteral("You have completed all %1 levels. Control N starts a new game.")
        .arg(PlayableLevels);
}
