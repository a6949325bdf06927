// The level authors' readout: whether the board as it stands can be solved, and in how few presses.
#pragma once

#include "rules/pressrule.h"

#include <QString>

// "Solvable in N presses", "Already solved" or "Not solvable", from the solver.
QString SolvabilityText(const BoardFlags &board);
