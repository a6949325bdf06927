// The board as the main window's tiles stand, for the rules that read it.
#pragma once

#include "board/pressrule.h"

class TForm1;

// Each tile's state and whether it is a blocker, in board-index order.
BoardFlags BoardOf(const TForm1 &form);
