// How well one colour reads on another, by the relative luminance of the two colours, and the
// colour a link takes so that it reads on its background.
#pragma once

#include <QColor>

// Text needs this contrast against its background to be read comfortably.
inline constexpr double ReadableContrast = 4.5;

// The light a colour gives off, 0 for black to 1 for white, sRGB channels taken as linear light.
double RelativeLuminance(QColor colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(QColor a, QColor b);

// The link's designed blue where it reads on the background; otherwise the palette's own link
// colour where that reads; otherwise the designed blue lightened just enough to read.
QColor ReadableLinkColour(QColor background, QColor paletteLink);
