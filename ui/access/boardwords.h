// The board in words, for a player who hears it: the lit tiles of the whole board, of a row or of
// a column, and the game's figures. Only words, numbers and commas are spoken, with a full stop
// or a colon between the parts, so no screen reader reads out a symbol.
#pragma once

#include "rules/pressrule.h"

#include <QString>

// A count with its noun: "1 life", "3 lives".
QString Counted(int count, const char *one, const char *many);

// Every lit tile, grouped by row, in ranges of columns: "5 lit. Rows 5 and 7: 6. Row 6: 5 to 7."
// Rows that are lit alike are said once, a row lit but for a few tiles as "all but 3", a full
// one as "all"; the blockers are counted at the start: "44 lit, 37 blockers."
QString LitTilesText(const BoardFlags &board);

// The lit tiles and the blockers of one row or one column, counted from 1:
// "Row 6: 5 to 7, blocker 8." or "Column 2: none lit."
QString RowText(const BoardFlags &board, int row);
QString ColumnText(const BoardFlags &board, int column);

// The status in words: "Level 3, 8 moves, 3 lives, 32 lit".
QString StatusText(int level, int moves, int lives, int lit);

// What a level start or a restart says: "Level 2, 25 lit, 3 lives".
QString LevelStartText(int level, int lit, int lives);
