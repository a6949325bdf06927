// Small pictures for the instructions and the About box: the press example and the window.
#pragma once

#include <QImage>

namespace artgen {

constexpr int ExampleTile = 14; // five example tiles fill the 70-pixel width
QImage DrawExampleBefore(); // 70 x 70: the cross before a press on its centre
QImage DrawExampleAfter();  // 70 x 73: the same cross after the press
QImage DrawAboutWindow();   // 80 x 70, true colour; the file is its 8-bit version

} // namespace artgen
