// Lists every picture of ui/art in its file's pixel format, and writes them and the desktop icons.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace artgen {

struct Picture
{
    QString FileName;
    QImage Image; // RGB32 pictures are written as 24-bit BMP, Indexed8 ones with their palette
    // The same picture drawn with twice the pixels each way, for high-density screens, in the
    // same pixel format; null for the small program icons.
    QImage Double;
};

// Where the twice-size pictures go, inside the art folder, each named after its picture as PNG.
constexpr char DoubleFolder[] = "2x";
QString DoubleFileName(const QString &fileName);

// Every picture; empty, with `error` saying why, when a language's catalogue cannot be read.
// The banners, which have words, are drawn in English into the art folder and in each other
// language into a folder of its own named as its catalogue ("de/level_complete.bmp"), their
// twice-size pictures likewise ("2x/de/level_complete.png").
QList<Picture> ArtPictures(QString &error);

// Writes every picture as a BMP into `folder` and its twice-size picture as a PNG into the
// folder's 2x folder, creating the folders they go in; on failure says why.
bool WriteArt(const QString &folder, QString &error);
// Writes tessaro-<size>.png for every desktop icon size, tessaro.svg and tessaro.ico into `folder`, creating it if needed; on failure says why.
bool WriteIcons(const QString &folder, QString &error);

} // namespace artgen
