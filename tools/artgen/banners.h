// The banners laid over the board: level complete, congratulations and game complete.
#pragma once

#include <QImage>

namespace artgen {

// The shown-transparent colour of every banner: it fills the background, and the game masks
// out whatever colour the bottom-left pixel has.
constexpr QRgb BannerKey = 0xff000000;

// At a scale above 1, each banner has that many pixels for each of its own.
QImage DrawLevelComplete(int scale = 1);   // 380 x 222
QImage DrawCongratulations(int scale = 1); // 500 x 60
QImage DrawGameComplete(int scale = 1);    // 500 x 56

} // namespace artgen
