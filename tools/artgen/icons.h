// The program icon, a cross of lit tiles: 16-colour bitmaps, smooth PNGs in the sizes desktops
// ask for, a scalable SVG and a .ico of the sizes Windows draws it at.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace artgen {

constexpr int IconColours = 16;
constexpr int LargeIconSize = 32;
constexpr int SmallIconSize = 16;
constexpr int SmoothIconSize = 256;
// The sizes a desktop's icon theme looks for, in pixels.
constexpr int DesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon drawn pixel by pixel at the small or large size, as an 8-bit picture with 16 palette entries.
QImage DrawPixelIcon(int size);
// The icon drawn smoothly at any size, with transparent rounded corners.
QImage DrawSmoothIcon(int size = SmoothIconSize);
// The smooth icon as scalable vector text, laid out like the 256-pixel picture.
QByteArray IconSvg();
// A Windows icon file holding each of the pictures, largest first as given.
QByteArray IcoFile(const QList<QImage> &pictures);

} // namespace artgen
