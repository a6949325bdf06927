// What a screen reader learns of the board and the overlays: the board as a table of tiles, each
// tile's row, column and state, and names for the panels that cover the board.
#pragma once

#include <QString>

class QWidget;
class TBlock;
class TForm1;
struct TGameChanges;

// The words a screen reader speaks for a tile. Players hear rows and columns counted from 1, the
// top row and the left column first: "Row 3, column 5, lit".
QString TileSpokenText(int index, bool lit, bool blocker);

// Interfaces are made only when something asks for them, so a game played without a screen
// reader pays for nothing but this registration.
void InstallBoardAccessibility();

// The keyboard cursor has come to this tile.
void AnnounceFocusedTile(TBlock *tile);

// What a press did, spoken on the pressed tile: "dark; 4 tiles changed; 12 lit".
QString PressSpokenText(bool lit, bool blocker, int changedTiles, int litTiles);

// How to play by keys, spoken once, the first time the cursor shows.
QString BoardKeysHelp();

// A screen reader speaks this at once if the widget has its focus, and nothing changes on screen:
// the text becomes the widget's accessible description.
void Announce(QWidget *widget, const QString &text);

// The words for one step of the game, spoken where the screen reader's focus is once the window
// shows the step: a press's outcome on the pressed tile, a level closing or starting, the lives
// after a restart, today's best game, the credits.
void SpeakGame(TForm1 &form, const TGameChanges &changes);
