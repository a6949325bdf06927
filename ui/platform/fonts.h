// The fonts the windows are drawn in, asked for by name with a fallback family.
#pragma once

#include "ui/platform/language.h"

#include <QFont>

// The player's language, whose script the fonts must draw: Japanese and Chinese ask for faces that
// have their characters, each its own, for the two write some of the same characters otherwise.
// Set once, before the first window; the Latin languages keep the faces they were designed in.
void UseFontsFor(TLanguage language);

// On Windows the desktop's own fonts, those of the menus and the message boxes among them, are
// drawn as the game's are: smoothed, and each letter as itself. Call it once, after the
// application's style is set (a new style gives them the desktop's settings again) and before the
// first window.
void DrawTheDesktopsFontsAsTheGames();

// The windows' text font, 11 pixels high unless another height is asked for; the heights are
// the designed ones, zoomed with the game.
QFont SansFont(int pixelSize = 11, bool bold = false);

// The fixed-pitch font of the status line and the best-game panel.
QFont MonoFont(int pixelSize, bool bold = false);

// The desktop's own font of a dialog, zoomed with the game.
QFont ZoomedFont(const QFont &font);
