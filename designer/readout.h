// The level authors' readout: whether the board as it stands can be solved, and in how few presses.
#pragma once

#include "rules/pressrule.h"

#include <QString>

class TForm1;

// "Solvable in N presses", "Already solved" or "Not solvable", from the solver.
QString SolvabilityText(const BoardFlags &board);

// Puts the readout at the foot of the Designer menu, a disabled entry that is worked out afresh
// each time the menu opens, so it always speaks of the board as the author left it. The
// main menu has it in the level authors' build only.
void AddSolvabilityReadout(TForm1 &form);
