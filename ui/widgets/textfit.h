// Fonts that fit: the windows were laid out for a narrow font, and where the font at hand is
// wider, a text is narrowed until each of its lines fits its place again.
#pragma once

#include <QFont>
#include <QStringList>

// The narrowest stretch a text is drawn at before its font gets smaller instead.
constexpr int NarrowestStretch = 80;
constexpr int SmallestFontPixels = 8;

// The pixels a line of text takes in `font`; zoomed out, a part of a pixel counts whole, for a
// label that is a part of a pixel too narrow wraps its text or cuts it off.
int LineWidth(const QFont &font, const QString &line);

// `font` unchanged when every line fits `width` pixels; otherwise narrowed, and if need be made
// smaller, until they do. Blanks at the end of a line don't count: they never make a line wrap.
QFont FittingFont(const QFont &font, const QStringList &lines, int width);
