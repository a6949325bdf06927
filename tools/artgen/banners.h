// The banners laid over the board: level complete, congratulations and game complete.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace artgen {

// The shown-transparent colour of every banner: it fills the background, and the game masks
// out whatever colour the bottom-left pixel has.
constexpr QRgb BannerKey = 0xff000000;

// What the banners say in one language, and the face that has the characters of its script
// where the art's own faces lack them (empty for the languages they draw).
struct BannerWords
{
    QString Level;           // the first of the level banner's two lines
    QString Complete;        // and the second
    QString Congratulations; // the credits' top banner
    QString GameComplete;    // and their bottom one
    QString ScriptFace;
};

// At a scale above 1, each banner has that many pixels for each of its own. However long its
// words, they are drawn smaller to stay inside the banner, outline and shadow too.
QImage DrawLevelComplete(const BannerWords &words, int scale = 1);   // 380 x 222
QImage DrawCongratulations(const BannerWords &words, int scale = 1); // 500 x 60
QImage DrawGameComplete(const BannerWords &words, int scale = 1);    // 500 x 56

} // namespace artgen
