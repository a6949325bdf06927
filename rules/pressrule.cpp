// Which tiles a press inverts, the board it leaves, and whether a board is solved.
#include "rules/pressrule.h"

#include <algorithm>

// Answers questions about a board held as a flat array of 121 tiles. InvertedTiles is the one
// source of neighbours, and BoardAfterPress flips the tiles it names on its own copy. The lit-tile
// queries share IsLit, so they treat blockers alike.
std::vector<int> InvertedTiles(int index)
{
    const int row = TileRow(index);
    const int column = TileColumn(index);
    std::vector<int> tiles{index};
    // Without the column test, tile 11 would take tile 10, the end of the row above, as its left
    // neighbour.
    if (column >= 1)
        tiles.push_back(index - 1);
    if (column + 1 < BoardSize)
        tiles.push_back(index + 1);
    if (row >= 1)
        tiles.push_back(index - BoardSize);
    if (row + 1 < BoardSize)
        tiles.push_back(index + BoardSize);
    return tiles;
}

BoardFlags BoardAfterPress(BoardFlags board, int index)
{
    if (board[index].Blocker)
        return board;
    for (int tile : InvertedTiles(index))
        board[tile].State = !board[tile].State;
    return board;
}

bool BoardSolved(const BoardFlags &board)
{
    return std::none_of(board.begin(), board.end(), IsLit);
}

int LitCount(const BoardFlags &board)
{
    return int(std::count_if(board.begin(), board.end(), IsLit));
}

int NextLitTile(const BoardFlags &board, int from, int step)
{
    for (int k = 1; k <= TileCount; ++k) {
        // The remainder keeps the dividend's sign, hence the added TileCount: from 0 with step -1
        // gives -1, then 120.
        const int index = ((from + k * step) % TileCount + TileCount) % TileCount;
        if (IsLit(board[index]))
            return index;
    }
    return NoTile;
}
