// The program icon, a cross of lit tiles: 16-colour bitmaps, a smooth PNG and a two-size .ico.
#include "icons.h"

#include "artkit.h"
#include "tiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace artgen {

namespace {

// The 16 palette entries of the small icons, by what they paint.
enum Ink
{
    Rim,
    Backing,
    DarkFace,
    DarkLight,
    DarkShade,
    LitFace,
    LitLight,
    LitShade,
    LitCore,
    Cyan,
    Violet,
    Black,
    Grey,
    Silver,
    DarkGrey,
    White
};

constexpr std::array<QRgb, IconColours> IconPalette{
    qRgb(84, 62, 150),   qRgb(22, 14, 46),    qRgb(52, 34, 88),  qRgb(86, 62, 128),
    qRgb(28, 18, 50),    qRgb(228, 60, 200),  qRgb(255, 168, 238), qRgb(140, 18, 150),
    qRgb(255, 236, 252), qRgb(110, 230, 255), qRgb(120, 70, 230), qRgb(0, 0, 0),
    qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(64, 64, 64),  qRgb(255, 255, 255)};

constexpr int GridCells = 3; // the icon is a 3 x 3 board with its middle row and column lit

// The layout of the grid at each pixel size: outer margin, tile size and gap.
struct Grid
{
    int Margin, Tile, Gap;
};

Grid GridFor(int size)
{
    return size >= LargeIconSize ? Grid{2, 8, 2} : Grid{1, 4, 1};
}

bool InCross(int row, int column)
{
    return row == GridCells / 2 || column == GridCells / 2;
}

// One tile drawn pixel by pixel: a lit top-left edge, a shaded bottom-right edge, and on lit
// tiles a bright core, as in the Plasma Stone set.
void PaintPixelTile(QImage &icon, int left, int top, int size, bool lit)
{
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Ink ink = lit ? LitFace : DarkFace;
            if (x == size - 1 || y == size - 1)
                ink = lit ? LitShade : DarkShade;
            else if (x == 0 || y == 0)
                ink = lit ? LitLight : DarkLight;
            icon.setPixel(left + x, top + y, uint(ink));
        }
    }
    if (!lit)
        return;
    const int middle = size / 2 - 1;
    icon.setPixel(left + middle, top + middle, uint(LitCore));
    if (size >= 8) {
        icon.setPixel(left + middle + 1, top + middle, uint(LitCore));
        icon.setPixel(left + middle, top + middle + 1, uint(LitCore));
        icon.setPixel(left + middle + 1, top + middle + 1, uint(LitLight));
    }
}

// The rounded board under the smooth icon's tiles, glowing magenta behind the cross.
void PaintSmoothBacking(QPainter &painter, int size)
{
    const double unit = size / double(SmoothIconSize);
    const QRectF backing(4 * unit, 4 * unit, 248 * unit, 248 * unit);
    QPainterPath rounded;
    rounded.addRoundedRect(backing, 40 * unit, 40 * unit);
    QLinearGradient board(backing.topLeft(), backing.bottomRight());
    board.setColorAt(0.0, QColor(64, 44, 120));
    board.setColorAt(1.0, QColor(14, 8, 32));
    painter.setPen(QPen(QColor(120, 96, 200), 3 * unit));
    painter.setBrush(board);
    painter.drawPath(rounded);
    QRadialGradient glow(QPointF(size / 2.0, size / 2.0), size * 0.45);
    glow.setColorAt(0.0, QColor(255, 120, 230, 150));
    glow.setColorAt(1.0, QColor(255, 120, 230, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawPath(rounded);
}

} // namespace

QImage DrawPixelIcon(int size)
{
    QImage icon(size, size, QImage::Format_Indexed8);
    icon.setColorTable(QList<QRgb>(IconPalette.begin(), IconPalette.end()));
    icon.fill(uint(Backing));
    for (int i = 0; i < size; ++i) {
        icon.setPixel(i, 0, uint(Rim));
        icon.setPixel(0, i, uint(Rim));
    }
    const Grid grid = GridFor(size);
    for (int row = 0; row < GridCells; ++row) {
        for (int column = 0; column < GridCells; ++column) {
            const int left = grid.Margin + column * (grid.Tile + grid.Gap);
            const int top = grid.Margin + row * (grid.Tile + grid.Gap);
            PaintPixelTile(icon, left, top, grid.Tile, InCross(row, column));
        }
    }
    return icon;
}

QImage DrawSmoothIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintSmoothBacking(painter, size);
    const double unit = size / double(SmoothIconSize);
    const int tile = int(70 * unit), gap = int(8 * unit);
    const double margin = (size - GridCells * tile - (GridCells - 1) * gap) / 2.0;
    const QImage lit = DrawTile(TileSet::Plasma, true, tile);
    const QImage dark = DrawTile(TileSet::Plasma, false, tile);
    for (int row = 0; row < GridCells; ++row)
        for (int column = 0; column < GridCells; ++column)
            painter.drawImage(QPointF(margin + column * (tile + gap), margin + row * (tile + gap)),
                              InCross(row, column) ? lit : dark);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

namespace {

void PutLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// One icon picture as stored in the file: a bitmap header giving twice the height (colour
// rows, then mask rows), the colour rows bottom-up as blue, green, red, alpha, then an
// all-clear mask since the alpha already says what shows.
QByteArray IconBitmap(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int maskRowBytes = (argb.width() + 31) / 32 * 4;
    QByteArray bytes;
    for (const quint32 field : {40u, quint32(argb.width()), quint32(2 * argb.height())})
        PutLittleEndian(bytes, field, 4);
    PutLittleEndian(bytes, 1, 2);  // planes
    PutLittleEndian(bytes, 32, 2); // bits per pixel
    for (int field = 0; field < 6; ++field)
        PutLittleEndian(bytes, 0, 4);
    for (int y = argb.height() - 1; y >= 0; --y)
        for (int x = 0; x < argb.width(); ++x)
            PutLittleEndian(bytes, argb.pixel(x, y), 4);
    bytes.append(QByteArray(maskRowBytes * argb.height(), '\0'));
    return bytes;
}

} // namespace

QByteArray IcoFile(const QList<QImage> &pictures)
{
    constexpr int HeaderSize = 6, EntrySize = 16;
    QByteArray directory, data;
    PutLittleEndian(directory, 0, 2);
    PutLittleEndian(directory, 1, 2); // an icon, not a cursor
    PutLittleEndian(directory, quint32(pictures.size()), 2);
    for (const QImage &picture : pictures) {
        const QByteArray bitmap = IconBitmap(picture);
        directory.append(char(picture.width() & 0xff)); // 0 stands for 256
        directory.append(char(picture.height() & 0xff));
        directory.append(2, '\0'); // no palette, reserved
        PutLittleEndian(directory, 1, 2);
        PutLittleEndian(directory, 32, 2);
        PutLittleEndian(directory, quint32(bitmap.size()), 4);
        PutLittleEndian(directory, quint32(HeaderSize + EntrySize * pictures.size() + data.size()), 4);
        data.append(bitmap);
    }
    return directory + data;
}

} // namespace artgen
