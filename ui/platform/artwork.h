// The game's pictures, carried in the program as bitmaps.
#pragma once

#include "ui/platform/language.h"

#include <QIcon>
#include <QPixmap>

// The player's language, in whose words the pictures with words (the banners) are shown; the
// other pictures, and a language with no pictures of its own, take the English ones. Set once,
// before the first window.
void UseArtFor(TLanguage language);

// A picture by its name in ui/art, e.g. "plasma_lit", at the game's zoom. On a high-density
// screen or zoomed out it is the one drawn with twice the pixels, shown at the same size.
QPixmap ArtPicture(const QString &name);
// Its size at the game's zoom, read from the picture's header without decoding the picture.
QSize ArtPictureSize(const QString &name);

// The picture at a path, read in the format its name ends in ("png", "bmp"); an empty one where
// there is none. Qt reads those formats itself, and no image plugin is loaded to be asked
// whether it knows the format better, as a picture read by its name alone would load them all.
QPixmap ReadPicture(const QString &path);

// The program icon, in its 32 x 32 and 16 x 16 forms.
QIcon ProgramIcon();
