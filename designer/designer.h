// What the rest of the window takes from the level designer: whether this build shows it, and
// the board as the designer sees it.
#pragma once

#include "board/pressrule.h"

class TForm1;

// The level authors' build shows the Designer menu; the players' build never does.
bool DesignerMenuShown();

// Each tile's lit state and blocker flag, as the board stands.
BoardFlags BoardOf(const TForm1 &form);
