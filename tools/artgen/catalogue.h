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
};

QList<Picture> ArtPictures();

// Writes every picture as a BMP into `folder`, creating it if needed; on failure says why.
bool WriteArt(const QString &folder, QString &error);
// Writes tessaro-<size>.png for every desktop icon size, tessaro.svg and tessaro.ico into `folder`, creating it if needed; on failure says why.
bool WriteIcons(const QString &folder, QString &error);

} // namespace artgen
