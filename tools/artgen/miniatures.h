// Small pictures for the instructions and the About box: the press example and the window.
#pragma once

#include <QImage>

namespace artgen {

constexpr int ExampleTile = 14; // five example tiles fill the 70-pixel width
// At a scale above 1, each picture has that many pixels for each of its own.
QImage DrawExampleBefore(int scale = 1); // 70 x 70: the cross before a press on its centre
QImage DrawExampleAfter(int scale = 1);  // 70 x 73: the same cross after the press
QImage DrawAboutWindow(int scale = 1);   // 80 x 70, true colour; the file is its 8-bit version

} // namespace artgen
