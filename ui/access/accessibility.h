// Switching on what a screen reader learns of the game's windows.
#pragma once

// Installs the game's answers to a screen reader's questions: the board and its tiles, the links,
// pictures and About box, and the menu entries with keys. Interfaces are made only when
// something asks for them, so a game played without a screen reader pays for nothing but this.
// Once for the program, before any control is made; later calls do nothing.
void InstallAccessibility();
