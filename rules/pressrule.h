// Which tiles a press inverts, the board it leaves, and whether a board is solved.
#pragma once

#include "rules/geometry.h"

#include <array>
#include <vector>

// The tiles a press on `index` inverts: the tile itself, then its left, right, upper and lower
// neighbours that lie on the board. The board does not wrap around at its edges.
std::vector<int> InvertedTiles(int index);

struct TileFlags
{
    bool State = false;   // lit
    bool Blocker = false;

    bool operator==(const TileFlags &) const = default;
};
using BoardFlags = std::array<TileFlags, TileCount>;

// The board after a press on `index`: every tile InvertedTiles names changes state, a blocker
// neighbour too (it keeps its blocker face and never counts). A blocker takes no press: pressed,
// it leaves the board as it was.
BoardFlags BoardAfterPress(BoardFlags board, int index);

// A board is solved when no tile other than a blocker is lit; a lit blocker doesn't count.
bool BoardSolved(const BoardFlags &board);

// A tile that counts as lit: lit and no blocker.
inline bool IsLit(const TileFlags &tile)
{
    return tile.State && !tile.Blocker;
}
int LitCount(const BoardFlags &board);
// The next lit tile after `from` in reading order (`step` +1), or before it (`step` -1),
// wrapping at the ends of the board; `from` itself when it is the only one; NoTile when none is.
int NextLitTile(const BoardFlags &board, int from, int step);
