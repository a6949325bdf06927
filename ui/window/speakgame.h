// The words a screen reader is told of the game.
#pragma once

#include <QString>

// What a press did, said on the pressed tile: "dark; 4 tiles changed; 12 lit".
QString PressSpokenText(bool lit, bool blocker, int changedTiles, int litTiles);
