// The program icon, a cross of lit tiles: 16-colour bitmaps, smooth PNGs, an SVG and a .ico.
#include "icons.h"

#include "artkit.h"
#include "tiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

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

// The smooth icon's board on its 256-unit grid: a rounded square, and the glow behind the cross.
constexpr double BackingInset = 4, BackingSide = 248, BackingCorner = 40, BackingRim = 3;
constexpr double GlowReach = 0.45; // of the icon's side
const QColor BackingTop(64, 44, 120), BackingBottom(14, 8, 32), BackingRimColour(120, 96, 200);
const QColor GlowColour(255, 120, 230);
constexpr int GlowAlpha = 150;
// Tiles and gaps on the same grid. Tiles land on whole pixels, and a gap never closes up.
constexpr double IconTile = 70, IconGap = 8;
// Below this many pixels a textured face turns to mush, so small icons show flat faces.
constexpr int TexturedIconTile = 12;
const QColor FlatLit(236, 90, 214), FlatLitLight(255, 190, 245), FlatDark(58, 36, 96), FlatDarkLight(90, 66, 134);

struct IconLayout
{
    int Tile, Gap;
    double Margin;
};

IconLayout LayoutFor(int size)
{
    const double unit = size / double(SmoothIconSize);
    const int tile = std::max(2, int(IconTile * unit));
    const int gap = std::max(1, int(IconGap * unit));
    return {tile, gap, std::floor((size - GridCells * tile - (GridCells - 1) * gap) / 2.0)};
}

void PaintSmoothBacking(QPainter &painter, int size)
{
    const double unit = size / double(SmoothIconSize);
    const QRectF backing(BackingInset * unit, BackingInset * unit, BackingSide * unit, BackingSide * unit);
    QPainterPath rounded;
    rounded.addRoundedRect(backing, BackingCorner * unit, BackingCorner * unit);
    QLinearGradient board(backing.topLeft(), backing.bottomRight());
    board.setColorAt(0.0, BackingTop);
    board.setColorAt(1.0, BackingBottom);
    painter.setPen(QPen(BackingRimColour, BackingRim * unit));
    painter.setBrush(board);
    painter.drawPath(rounded);
    QRadialGradient glow(QPointF(size / 2.0, size / 2.0), size * GlowReach);
    QColor glowCentre = GlowColour;
    glowCentre.setAlpha(GlowAlpha);
    QColor glowEdge = GlowColour;
    glowEdge.setAlpha(0);
    glow.setColorAt(0.0, glowCentre);
    glow.setColorAt(1.0, glowEdge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawPath(rounded);
}

// A tile too small for the Plasma face: flat, with a lighter top-left edge.
QImage FlatTile(int size, bool lit)
{
    QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
    tile.fill(lit ? FlatLitLight : FlatDarkLight);
    QPainter painter(&tile);
    painter.fillRect(1, 1, size - 1, size - 1, lit ? FlatLit : FlatDark);
    return tile;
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
    const IconLayout layout = LayoutFor(size);
    const bool textured = layout.Tile >= TexturedIconTile;
    const QImage lit = textured ? DrawTile(TileSet::Plasma, true, layout.Tile) : FlatTile(layout.Tile, true);
    const QImage dark = textured ? DrawTile(TileSet::Plasma, false, layout.Tile) : FlatTile(layout.Tile, false);
    const int pitch = layout.Tile + layout.Gap;
    for (int row = 0; row < GridCells; ++row)
        for (int column = 0; column < GridCells; ++column)
            painter.drawImage(QPointF(layout.Margin + column * pitch, layout.Margin + row * pitch),
                              InCross(row, column) ? lit : dark);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

namespace {

QString SvgColour(QColor colour)
{
    return colour.name(QColor::HexRgb);
}

QString SvgOpacity(int alpha)
{
    return QString::number(alpha / 255.0, 'f', 3);
}

// One tile of the vector icon: the Plasma face's swirl of colour as a radial gradient, a lit
// top-left bevel and a shaded bottom-right one, in a thin grout.
QString SvgTile(double left, double top, double side, bool lit)
{
    const double bevel = side * 3 / TileSize;
    return QStringLiteral(
               "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n"
               "  <rect x=\"%5\" y=\"%6\" width=\"%7\" height=\"%7\" fill=\"url(#%8)\"/>\n"
               "  <path d=\"M%5 %6h%7l-%9 %9h-%10v%10l-%9 %9z\" fill=\"#ffffff\" fill-opacity=\"%11\"/>\n"
               "  <path d=\"M%12 %13h-%7l%9 -%9h%10v-%10l%9 -%9z\" fill=\"#000000\" fill-opacity=\"0.45\"/>\n")
        .arg(left)
        .arg(top)
        .arg(side)
        .arg(lit ? QStringLiteral("#300846") : QStringLiteral("#08040e"))
        .arg(left + 1)
        .arg(top + 1)
        .arg(side - 2)
        .arg(lit ? QStringLiteral("lit") : QStringLiteral("dark"))
        .arg(bevel)
        .arg(side - 2 - 2 * bevel)
        .arg(lit ? QStringLiteral("0.5") : QStringLiteral("0.18"))
        .arg(left + side - 1)
        .arg(top + side - 1);
}

} // namespace

QByteArray IconSvg()
{
    const int size = SmoothIconSize;
    const IconLayout layout = LayoutFor(size);
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                      " <defs>\n"
                      "  <linearGradient id=\"board\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
                      "   <stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/>\n"
                      "  </linearGradient>\n"
                      "  <radialGradient id=\"glow\" gradientUnits=\"userSpaceOnUse\" cx=\"%4\" cy=\"%4\" r=\"%5\">\n"
                      "   <stop offset=\"0\" stop-color=\"%6\" stop-opacity=\"%7\"/>"
                      "<stop offset=\"1\" stop-color=\"%6\" stop-opacity=\"0\"/>\n"
                      "  </radialGradient>\n"
                      "  <radialGradient id=\"lit\" cx=\"0.5\" cy=\"0.5\" r=\"0.7\">\n"
                      "   <stop offset=\"0\" stop-color=\"#fff8ff\"/><stop offset=\"0.2\" stop-color=\"#ff6ee1\"/>\n"
                      "   <stop offset=\"0.55\" stop-color=\"#cd1ec8\"/><stop offset=\"1\" stop-color=\"#460c8c\"/>\n"
                      "  </radialGradient>\n"
                      "  <radialGradient id=\"dark\" cx=\"0.5\" cy=\"0.5\" r=\"0.7\">\n"
                      "   <stop offset=\"0\" stop-color=\"#4e3670\"/><stop offset=\"1\" stop-color=\"#120a22\"/>\n"
                      "  </radialGradient>\n"
                      " </defs>\n"
                      " <rect x=\"%8\" y=\"%8\" width=\"%9\" height=\"%9\" rx=\"%10\" fill=\"url(#board)\" "
                      "stroke=\"%11\" stroke-width=\"%12\"/>\n"
                      " <rect x=\"%8\" y=\"%8\" width=\"%9\" height=\"%9\" rx=\"%10\" fill=\"url(#glow)\"/>\n"
                      " <g>\n")
                      .arg(size)
                      .arg(SvgColour(BackingTop), SvgColour(BackingBottom))
                      .arg(size / 2.0)
                      .arg(size * GlowReach)
                      .arg(SvgColour(GlowColour), SvgOpacity(GlowAlpha))
                      .arg(BackingInset)
                      .arg(BackingSide)
                      .arg(BackingCorner)
                      .arg(SvgColour(BackingRimColour))
                      .arg(BackingRim);
    const int pitch = layout.Tile + layout.Gap;
    for (int row = 0; row < GridCells; ++row)
        for (int column = 0; column < GridCells; ++column)
            svg += SvgTile(layout.Margin + column * pitch, layout.Margin + row * pitch, layout.Tile,
                           InCross(row, column));
    svg += QStringLiteral(" </g>\n</svg>\n");
    return svg.toUtf8();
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
