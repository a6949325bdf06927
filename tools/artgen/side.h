// The side picture beside the board: the game's name down the middle and the maker's plaque.
#pragma once

#include <QImage>
#include <QRect>

namespace artgen {

constexpr QSize SideSize(155, 536);
// The side panel shows the bitmap from its corner in a smaller area, so its last column and row
// never show: the picture is laid out, frame and all, in this part.
constexpr QSize SideShown(153, 534);
// Clicking here opens the maker's web page, so the maker's name sits inside it.
constexpr QRect MakerLinkArea(4, 492, 146, 42);

// At a scale above 1, the same picture with that many pixels for each of its own.
QImage DrawSide(int scale = 1);

} // namespace artgen
