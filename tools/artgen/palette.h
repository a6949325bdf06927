// Turns drawn true-colour pictures into palette pictures for the 8-bit and 16-colour files.
#pragma once

#include <QImage>
#include <QList>

namespace artgen {

constexpr int FullPaletteSize = 256;

// An 8-bit picture with a palette of exactly 256 entries chosen to fit its colours (median cut).
QImage ToIndexed256(const QImage &picture);

// An 8-bit picture using only the given palette, each pixel taking its nearest entry.
QImage ToIndexed(const QImage &picture, const QList<QRgb> &palette);

} // namespace artgen
