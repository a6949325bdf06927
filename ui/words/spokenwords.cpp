// What a screen reader hears, the board in words first.
#include "ui/words/spokenwords.h"

#include <QStringList>

#include <algorithm>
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

// "1", "1 and 11", "1, 3 and 9": the rows of one group.
QString RowNumbers(const std::vector<int> &rows)
{
    if (rows.size() == 1)
        return QString::number(rows.front());
    if (rows.size() > 2 && rows.back() - rows.front() == int(rows.size()) - 1)
        return QStringLiteral("%1 to %2").arg(rows.front()).arg(rows.back());
    const std::vector<int> allButLast(rows.begin(), rows.end() - 1);
    const QString first = rows.size() == 2 ? QString::number(rows.front()) : Ranges(allButLast);
    return QStringLiteral("%1 and %2").arg(first).arg(rows.back());
}

// The tiles of one line: index `k` of the line is tile tileAt(k).
template <typename TileAt>
std::vector<int> LineNumbers(TileAt tileAt, bool (*wanted)(const TileFlags &))
{
    std::vector<int> numbers;
    for (int k = 0; k < BoardSize; ++k)
        if (wanted(tileAt(k)))
            numbers.push_back(k + 1);
    return numbers;
}

bool IsBlocker(const TileFlags &tile)
{
    return tile.Blocker;
}

bool IsNotLit(const TileFlags &tile)
{
    return !IsLit(tile);
}

// The lit tiles of a line in the fewer words: the lit ones, or all but the others.
template <typename TileAt>
QString LitOfLine(TileAt tileAt)
{
    const std::vector<int> lit = LineNumbers(tileAt, IsLit);
    const std::vector<int> others = LineNumbers(tileAt, IsNotLit);
    if (lit.empty())
        return NoneLit();
    if (others.empty())
        return QStringLiteral("all");
    const QString listed = Ranges(lit);
    const QString allBut = QStringLiteral("all but %1").arg(Ranges(others));
    return allBut.split(u' ').size() < listed.split(u' ').size() ? allBut : listed;
}

// A row or a column under its heading: "Row 6: 5 to 7, blocker 8."
template <typename TileAt>
QString LineText(const QString &heading, TileAt tileAt)
{
    QString text = QStringLiteral("%1: %2").arg(heading, LitOfLine(tileAt));
    const std::vector<int> blockers = LineNumbers(tileAt, IsBlocker);
    if (!blockers.empty())
        text += QStringLiteral(", %1 %2")
                    .arg(QLatin1String(blockers.size() == 1 ? "blocker" : "blockers"),
                         Ranges(blockers));
    return text + u'.';
}

} // namespace


QString LitTilesText(const BoardFlags &board)
{
    // Rows that are lit alike, in the order of the first of them.
    std::map<QString, std::vector<int>> rowsLitAs;
    std::vector<QString> order;
    for (int row = 0; row < BoardSize; ++row) {
        const QString lit = LitOfLine([&](int k) { return board[TileIndex(row, k)]; });
        if (lit == NoneLit())
            continue;
        auto &rows = rowsLitAs[lit];
        if (rows.empty())
            order.push_back(lit);
        rows.push_back(row + 1);
    }
    const int blockers = int(std::count_if(board.begin(), board.end(), IsBlocker));
    QString text = QStringLiteral("%1 lit").arg(LitCount(board));
    if (blockers > 0)
        text += QStringLiteral(", ") + Blockers(blockers);
    text += u'.';
    for (const QString &lit : order) {
        const std::vector<int> &rows = rowsLitAs[lit];
        text += QStringLiteral(" %1 %2: %3.")
                    .arg(QLatin1String(rows.size() == 1 ? "Row" : "Rows"), RowNumbers(rows), lit);
    }
    return text;
}

QString RowText(const BoardFlags &board, int row)
{
    return LineText(RowHeaderText(row), [&](int k) { return board[TileIndex(row, k)]; });
}

QString ColumnText(const BoardFlags &board, int column)
{
    return LineText(ColumnHeaderText(column), [&](int k) { return board[TileIndex(k, column)]; });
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

QString BoardKeysHelp()
{
    return QStringLiteral(
        "Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page "
        "Down to the ends of the column, Control Home and Control End to the corners, Space or "
        "Enter presses the tile. L reads the lit tiles, "
        "R those of the row, C those of the column, N goes to the next lit tile, Shift N to the "
        "one before, S tells the level, moves and lives.");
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
