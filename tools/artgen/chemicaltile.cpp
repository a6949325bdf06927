// The Chemical Rock faces: cracked rock with a crystal cluster, glowing green or dark and inert.
#include "tiles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

// Builds a crystal tile in three layers: rock computed from noise for each pixel, crystals and
// rubble painted over it on the 48-unit grid, and a bevel last, which therefore shades whatever
// reaches the rim. The lit flag chooses the colours of every layer and adds a glow behind the
// crystals. Tiles smaller than DetailedTileSize get rock without cracks and three broad crystals
// instead of four slimmer ones. The fixed seeds make the result the same on every run.
constexpr int RockSeed = 11;
// Differs from RockSeed so that the cracks do not follow the grain.
constexpr int CrackSeed = 23;

// Light, Middle and Dark fill the left, centre and right faces of a crystal; Edge outlines the
// faces and also the rubble.
struct CrystalColours
{
    QColor Light, Middle, Dark, Edge;
};

CrystalColours CrystalColoursFor(bool lit)
{
    if (lit)
        return {QColor(220, 255, 170), QColor(110, 235, 70), QColor(30, 150, 40), QColor(10, 70, 20)};
    return {QColor(86, 100, 82), QColor(54, 66, 52), QColor(32, 40, 32), QColor(12, 16, 12)};
}

// Rock grain with glowing cracks; the cracks are the ridges of a second noise field.
QColor RockAt(double u, double v, bool lit, bool withCracks)
{
    const double grain = Fractal(u * 5.0, v * 5.0, RockSeed, 4);
    // Folds the noise so that its middle value becomes the peak: 0.5 gives 1, while 0 and 1 give
    // 0. Noise of 0.45 gives a ridge of 0.9, inside the crack's range, and 0.3 gives 0.6, too low
    // for even the halo. Cracks thus run where the noise crosses its middle.
    const double ridge = 1.0 - std::abs(2.0 * Fractal(u * 2.6 + 3.0, v * 2.6, CrackSeed, 3) - 1.0);
    const double crack = withCracks ? Smoothstep(0.86, 0.97, ridge) : 0.0;
    // Without cracks the halo is a constant 0.3, which gives a small lit tile an even green tint.
    // The dark face does not use it.
    const double halo = withCracks ? Smoothstep(0.62, 0.97, ridge) : 0.3;
    if (lit) {
        QColor rock = Mix(QColor(44, 58, 52), QColor(104, 122, 104), grain);
        rock = Mix(rock, QColor(110, 220, 70), 0.5 * halo);
        return Mix(rock, QColor(210, 255, 150), crack);
    }
    QColor rock = Mix(QColor(24, 26, 24), QColor(66, 64, 58), grain);
    return Mix(rock, QColor(34, 46, 30), crack);
}

// One six-sided crystal rising from `base` and leaning by `angle` degrees, shaded as three
// faces catching the light from the upper left.
void PaintCrystal(QPainter &painter, QPointF base, double angle, double length, double width,
                  const CrystalColours &colours)
{
    painter.save();
    // From here the base is the origin and the crystal grows towards negative y; a positive angle
    // leans it to the right. The restore at the end keeps the next crystal from inheriting this.
    painter.translate(base);
    painter.rotate(angle);
    // With width 10 and length 31 the shoulder is at -24. Each face edge then drops by half its
    // distance from the axis, so the outer edges stop at -21.5 and the inner ones near -23.2,
    // below the tip at -31.
    const double half = width / 2, third = width / 6, shoulder = -length + width * 0.7;
    const QPointF tip(0, -length);
    auto face = [&](double from, double to, QColor colour) {
        QPainterPath path;
        path.moveTo(from, 0);
        path.lineTo(from, shoulder + std::abs(from) * 0.5);
        path.lineTo(tip);
        path.lineTo(to, shoulder + std::abs(to) * 0.5);
        path.lineTo(to, 0);
        path.closeSubpath();
        painter.setPen(QPen(colours.Edge, 0.5));
        painter.setBrush(colour);
        painter.drawPath(path);
    };
    face(-half, -third, colours.Light);
    face(-third, third, colours.Middle);
    face(third, half, colours.Dark);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
    // The shine ends at the height of the left shoulder, so it stays inside the light face.
    painter.drawLine(QPointF(-half + 0.9, -1), QPointF(-half + 0.9, shoulder + half * 0.5));
    painter.restore();
}

// The lumpy rock the crystals grow out of, lit from above.
void PaintRubble(QPainter &painter, bool lit, QColor edge)
{
    const QPointF outline[] = {{5, 47},    {7.5, 43},  {11, 41.2}, {15, 42.2}, {18.5, 40},
                               {23, 40.6}, {27, 39.6}, {31, 41.6}, {35, 40.4}, {39, 42},
                               {42, 44},   {43, 47}};
    QPainterPath mound;
    mound.moveTo(outline[0]);
    for (const QPointF &point : outline)
        mound.lineTo(point);
    mound.closeSubpath();
    QLinearGradient rock(QPointF(0, 39.5), QPointF(0, 47));
    rock.setColorAt(0.0, lit ? QColor(150, 176, 140) : QColor(70, 72, 66));
    rock.setColorAt(0.35, lit ? QColor(84, 100, 86) : QColor(40, 42, 38));
    rock.setColorAt(1.0, lit ? QColor(40, 50, 44) : QColor(20, 22, 20));
    painter.setPen(QPen(edge, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(rock);
    painter.drawPath(mound);
}

// Works from back to front: the glow, the side crystals, the tall one that overlaps them, and
// finally the rubble across their feet. In the detailed cluster a small fourth crystal stands in
// front of the tall one.
void PaintCluster(QPainter &painter, bool lit, bool detailed)
{
    const CrystalColours colours = CrystalColoursFor(lit);
    if (lit) {
        // The glow reaches zero opacity at radius 20, the same radius as the ellipse, so no rim
        // shows.
        QRadialGradient glow(QPointF(24, 28), 20);
        glow.setColorAt(0.0, QColor(170, 255, 120, 200));
        glow.setColorAt(1.0, QColor(120, 255, 80, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(24, 28), 20, 20);
    }
    if (!detailed) {
        PaintCrystal(painter, QPointF(15, 42), -30, 22, 11, colours);
        PaintCrystal(painter, QPointF(33, 42), 30, 22, 11, colours);
        PaintCrystal(painter, QPointF(24, 43), 0, 34, 14, colours);
        PaintRubble(painter, lit, colours.Edge);
        return;
    }
    PaintCrystal(painter, QPointF(15, 41), -34, 19, 7.5, colours);
    PaintCrystal(painter, QPointF(33, 41), 30, 21, 8, colours);
    PaintCrystal(painter, QPointF(24, 42), -4, 31, 10, colours);
    PaintCrystal(painter, QPointF(29, 42), 12, 14, 6, colours);
    PaintRubble(painter, lit, colours.Edge);
}

} // namespace

QImage DrawChemicalTile(bool lit, int size)
{
    QImage tile = NewCanvas(size, size, Qt::black);
    // Fine cracks and small crystals turn to noise on a small tile, so it leaves them out.
    const bool detailed = size >= DetailedTileSize;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            tile.setPixel(x, y, RockAt((x + 0.5) / size, (y + 0.5) / size, lit, detailed).rgb());
    {
        // The block ends the painter before BevelTile works on the image.
        QPainter painter;
        BeginTilePainter(painter, tile);
        PaintCluster(painter, lit, detailed);
    }
    // The bevel is 3 grid units wide, 6 pixels on a 96-pixel tile. The dark face gets a weaker
    // highlight but the same shade, so it looks unlit yet still raised.
    BevelTile(tile, OnGrid(size, 3), lit ? 0.45 : 0.2, 0.55, lit ? QColor(14, 40, 14) : QColor(8, 10, 8), GroutWidth(size));
    return tile;
}

} // namespace artgen
