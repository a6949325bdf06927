// The design format shared by the catalogue and the designer's export: one character per tile,
// "0" unlit, "1" lit, "2" blocker, in board-index order.
#pragma once

#include "rules/pressrule.h"

#include <QString>
#include <optional>
#include <stdexcept>

// A design character that is not a decimal number. Its message names the offending text.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &text);
};

// Two readers of the same alphabet, for two jobs:
// - DesignValue is how a level is loaded, one tile at a time: a bad character stops the load at
//   that tile with an error the player sees, and any digit is taken (TileFromValue decides).
// - ParseDesign reads a whole board at once, strictly and all or nothing, for everything that
//   works on a design without putting it on the board (the solver and its command-line tool).

// Character k of `design` read as a decimal number; a missing character reads as empty text.
// Throws EConvertError for anything but a digit.
int DesignValue(const QString &design, int k);

// What a tile becomes for a design value: 2 is a blocker, anything else lit unless 0.
TileFlags TileFromValue(int value);

// The design character of a tile: a blocker is "2" whatever its state.
QChar DesignChar(const TileFlags &tile);

QString DesignOf(const BoardFlags &board);

// The whole board of a design, or nothing when it is not 121 characters of "0", "1" and "2".
std::optional<BoardFlags> ParseDesign(const QString &design);
