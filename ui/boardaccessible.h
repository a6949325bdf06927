// What a screen reader learns of the board and the overlays: the board as a table of tiles, each
// tile's row, column and state, and names for the panels that cover the board.
#pragma once

#include <QString>

class TBlock;

// The words a screen reader speaks for a tile. Players hear rows and columns counted from 1, the
// top row and the left column first: "Row 3, column 5, lit".
QString TileSpokenText(int index, bool lit, bool blocker);

// Interfaces are made only when something asks for them, so a game played without a screen
// reader pays for nothing but this registration.
void InstallBoardAccessibility();

// The keyboard cursor has come to this tile.
void AnnounceFocusedTile(TBlock *tile);
