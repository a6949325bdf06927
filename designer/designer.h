// What the rest of the window takes from the level designer: whether this build shows it.
#pragma once

// The level authors' build shows the Designer menu; the players' build never does.
bool DesignerMenuShown();
