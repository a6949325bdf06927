// Which tiles to press to solve a board, with as few presses as its layout allows.
#pragma once

#include "rules/pressrule.h"

#include <QString>
#include <vector>

// Every combination of the null space's basis is tried only up to this dimension (2^20 tries);
// above it the solver keeps the particular solution instead of searching for hours.
constexpr int MaxSearchedNullSpaceDimension = 20;

struct Solution
{
    bool Solvable = false;
    // How many independent press patterns leave the board unchanged: a property of the blocker
    // layout alone, so it is reported for unsolvable boards too. 6 on the open board.
    int NullSpaceDimension = 0;
    // Presses is a solution with the fewest presses; false when the null space was too large to
    // search and Presses is just one solution.
    bool Fewest = false;
    std::vector<int> Presses; // tile indexes, ascending; never a blocker
};

// How to solve a board: presses invert tiles as InvertedTiles says, blockers are never pressed
// and never count, and the board is solved when no other tile is lit.
Solution SolveBoard(const BoardFlags &board);

// SolveBoard for a design of 121 characters "0", "1" and "2"; an invalid design is unsolvable.
Solution SolveDesign(const QString &design);
