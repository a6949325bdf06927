// The board's size and how a tile's index relates to its row and column.
#pragma once

constexpr int BoardSize = 11;                    // tiles per row and per column
constexpr int TileCount = BoardSize * BoardSize; // 121
// Where an index names no tile: a step that pressed none, a cursor that is off the board.
constexpr int NoTile = -1;

constexpr int TileIndex(int row, int column) { return row * BoardSize + column; }
constexpr int TileRow(int index) { return index / BoardSize; }
constexpr int TileColumn(int index) { return index % BoardSize; }
