// The blocker: a heavy riveted steel plate with crossed braces, the same in every tile set.
#include "tiles.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

// Draws the blocker in two passes. Steel is first computed pixel by pixel at the requested size
// and bevelled; then a recess, two crossed braces and five rivets are painted on top, with
// coordinates on the 48-unit tile grid whatever the size. The bevel has to come before the
// painting, because the corner rivets sit partly on it and would otherwise be shaded along with
// the steel.
constexpr int SteelSeed = 57;

// Steel with a fine cross-hatched tooling pattern, its lines one pixel of the 48-pixel plate.
QColor SteelAt(int x, int y, int size)
{
    const double u = (x + 0.5) / size, v = (y + 0.5) / size;
    const QColor base = Mix(QColor(150, 156, 164), QColor(96, 102, 110), (u + v) / 2);
    const int gridX = x / GroutWidth(size), gridY = y / GroutWidth(size);
    // Darkens every fourth diagonal in both directions: cell (1, 3) lies on a line because 1 + 3
    // is 4, cell (1, 2) on none. Adding 4 * size keeps the difference positive and, being a
    // multiple of four, does not move the lines.
    const double hatch = ((gridX + gridY) % 4 == 0 || (gridX - gridY + 4 * size) % 4 == 0) ? -0.06 : 0.0;
    const double mottle = Fractal(u * 4.0, v * 4.0, SteelSeed, 3) - 0.5;
    return Scaled(base, 1.0 + hatch + 0.25 * mottle);
}

// One diagonal brace: a raised steel bar lit along its upper edge.
void PaintBrace(QPainter &painter, QPointF from, QPointF to)
{
    // The dark stroke is 1.8 wider than the steel one over it, which leaves a 0.9 rim along each
    // side.
    painter.setPen(QPen(QColor(40, 44, 50), 8.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(QColor(134, 140, 150), 6.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    const QPointF lift(-0.9, -0.9);
    painter.setPen(QPen(QColor(196, 202, 210), 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from + lift * 1.4, to + lift * 1.4);
}

// The shadow disc is offset to the lower right and the gradient centre to the upper left, so both
// agree on where the light comes from.
void PaintRivet(QPainter &painter, QPointF at, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(at + QPointF(0.8, 0.9), radius, radius);
    QRadialGradient head(at - QPointF(radius * 0.35, radius * 0.4), radius * 1.2);
    head.setColorAt(0.0, QColor(250, 252, 255));
    head.setColorAt(0.45, QColor(160, 166, 176));
    head.setColorAt(1.0, QColor(62, 66, 74));
    painter.setPen(QPen(QColor(34, 36, 42), 0.6));
    painter.setBrush(head);
    painter.drawEllipse(at, radius, radius);
}

// The fill is translucent, so the hatching still shows through. The dark top and left lines must
// follow the light rectangle, since they cover two of its sides to make the plate look sunk.
void PaintRecess(QPainter &painter)
{
    QLinearGradient recess(QPointF(8, 8), QPointF(40, 40));
    recess.setColorAt(0.0, QColor(54, 58, 64, 150));
    recess.setColorAt(1.0, QColor(120, 126, 136, 70));
    painter.setPen(QPen(QColor(210, 214, 222), 1.0));
    painter.setBrush(recess);
    painter.drawRect(QRectF(8.5, 8.5, 31, 31));
    painter.setPen(QPen(QColor(50, 54, 60), 1.0));
    painter.drawLine(QPointF(8.5, 8.5), QPointF(39.5, 8.5));
    painter.drawLine(QPointF(8.5, 8.5), QPointF(8.5, 39.5));
}

} // namespace

QImage DrawBlocker(int size)
{
    QImage tile = NewCanvas(size, size, Qt::black);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            tile.setPixel(x, y, SteelAt(x, y, size).rgb());
    BevelTile(tile, OnGrid(size, 4), 0.55, 0.6, QColor(20, 22, 26), GroutWidth(size));
    {
        QPainter painter;
        BeginTilePainter(painter, tile);
        PaintRecess(painter);
        painter.save();
        // The flat ends of the braces would stick out past the recess corners, so they are
        // clipped. The clip is lifted before the rivets, because the corner ones lie wholly
        // outside it.
        painter.setClipRect(QRectF(9, 9, 30, 30));
        PaintBrace(painter, QPointF(9, 9), QPointF(39, 39));
        PaintBrace(painter, QPointF(39, 9), QPointF(9, 39));
        painter.restore();
        for (const QPointF &corner : {QPointF(4.8, 4.8), QPointF(43.2, 4.8), QPointF(4.8, 43.2), QPointF(43.2, 43.2)})
            PaintRivet(painter, corner, 2.4);
        PaintRivet(painter, QPointF(24, 24), 3.6);
    }
    return tile;
}

} // namespace artgen
