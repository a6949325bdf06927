// The Diamonds faces: a sparkling brilliant-cut gem on red velvet, or a dull stone in the dark.
#include "tiles.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>
#include <vector>

namespace artgen {

namespace {

// Paints a cut gem on velvet, adds sparkles when lit, and bevels the finished tile. The gem is a
// list of polygons, each with a light value that the painting step turns into a colour between a
// deep and a bright one. These three constants are heights on the 48-unit grid, growing downwards,
// and are shared by the facets and the outline. The horizontal positions are written out in both
// places, so a change to the gem's width must be made in both or the outline leaves the facets.
constexpr double Table = 10.5;  // the flat top of the gem
constexpr double Girdle = 19.5; // its widest line
constexpr double Culet = 41.5;  // its point

// The facets of a gem seen from the side, each with how much light it catches (0..1).
struct Facet
{
    QPolygonF Outline;
    // Used as the mixing amount in PaintGem, from the deep colour at 0 to the bright one at 1.
    double Light;
};

// Returns 19 facets that meet without overlapping: seven in the crown above the girdle and three
// for each of the four girdle segments below it.
std::vector<Facet> GemFacets()
{
    const std::array<QPointF, 4> top{QPointF(15, Table), QPointF(21, Table), QPointF(27, Table), QPointF(33, Table)};
    const std::array<QPointF, 5> girdle{QPointF(6.5, Girdle), QPointF(15.25, Girdle), QPointF(24, Girdle),
                                        QPointF(32.75, Girdle), QPointF(41.5, Girdle)};
    const QPointF culet(24, Culet);
    const double crownLight[] = {0.95, 0.7, 0.85, 0.55, 0.75, 0.4, 0.6};
    const double pavilionLight[] = {0.8, 0.45, 0.65, 0.3, 0.5, 0.2, 0.35, 0.15};
    std::vector<Facet> facets;
    // Zigzags between the two rows of points. Even steps stand on the girdle, as 0 does with
    // girdle 0, top 0 and girdle 1; odd steps hang from the table, as 1 does with top 0, girdle 1
    // and top 1. Step 6 ends on girdle 4, so seven steps use up both rows exactly.
    for (int i = 0; i < 7; ++i) {
        const QPointF a = i % 2 == 0 ? girdle[std::size_t(i / 2)] : top[std::size_t(i / 2)];
        const QPointF b = i % 2 == 0 ? top[std::size_t(i / 2)] : girdle[std::size_t(i / 2 + 1)];
        const QPointF c = i % 2 == 0 ? girdle[std::size_t(i / 2 + 1)] : top[std::size_t(i / 2 + 1)];
        facets.push_back({QPolygonF({a, b, c}), crownLight[i]});
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF left = girdle[std::size_t(i)], right = girdle[std::size_t(i + 1)];
        // Splits each segment's long triangle into three around an inner point. For the first
        // segment that is (10.875, 24), just inside the outline, which passes x 10.08 at that
        // height. A drop of more than 5.5 instead of 4.5 would push it outside.
        const QPointF middle = (left + right) / 2 + QPointF(0, 4.5);
        // The facets under the girdle darken from left to right: 0.9, 0.78, 0.66 and 0.54.
        facets.push_back({QPolygonF({left, right, middle}), 0.9 - 0.12 * i});
        facets.push_back({QPolygonF({left, middle, culet}), pavilionLight[2 * i]});
        facets.push_back({QPolygonF({middle, right, culet}), pavilionLight[2 * i + 1]});
    }
    return facets;
}

// The rectangle covers the whole grid, so nothing of the black canvas remains. The dark face stops
// after it; the lit one gets a pale glow that the gem is then painted over.
void PaintVelvet(QPainter &painter, bool lit)
{
    QRadialGradient velvet(QPointF(24, 22), 34);
    velvet.setColorAt(0.0, lit ? QColor(236, 70, 110) : QColor(58, 22, 34));
    velvet.setColorAt(1.0, lit ? QColor(130, 12, 50) : QColor(26, 8, 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(velvet);
    painter.drawRect(QRectF(0, 0, 48, 48));
    if (!lit)
        return;
    QRadialGradient glow(QPointF(24, 24), 22);
    glow.setColorAt(0.0, QColor(255, 240, 250, 230));
    glow.setColorAt(1.0, QColor(255, 200, 230, 0));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(24, 24), 22, 22);
}

void PaintGem(QPainter &painter, bool lit)
{
    const QColor bright = lit ? QColor(255, 255, 255) : QColor(96, 100, 112);
    const QColor deep = lit ? QColor(70, 150, 235) : QColor(30, 32, 42);
    const QColor edge = lit ? QColor(20, 50, 110) : QColor(12, 12, 18);
    for (const Facet &facet : GemFacets()) {
        // The thin translucent pen draws the cut lines between neighbouring facets.
        painter.setPen(QPen(lit ? QColor(255, 255, 255, 170) : QColor(120, 124, 136, 80), 0.5));
        painter.setBrush(Mix(deep, bright, facet.Light));
        painter.drawPolygon(facet.Outline);
    }
    QPolygonF outline({QPointF(15, Table), QPointF(33, Table), QPointF(41.5, Girdle), QPointF(24, Culet),
                       QPointF(6.5, Girdle)});
    // The outline comes last and without a fill, so it covers the ragged outer facet lines but not
    // the facets. Miter joins keep the corners sharp.
    painter.setPen(QPen(edge, 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
}

// A four-pointed twinkle with a soft round halo.
void PaintSparkle(QPainter &painter, QPointF at, double reach)
{
    QRadialGradient halo(at, reach * 0.6);
    halo.setColorAt(0.0, QColor(255, 255, 255, 220));
    halo.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(at, reach * 0.6, reach * 0.6);
    QPainterPath star;
    // The eight corners alternate between full reach and this narrow waist. At a reach of 6.5 the
    // waist is 1.04 and the halo 3.9 wide from the centre, so the four points extend beyond the
    // halo.
    const double waist = reach * 0.16;
    star.moveTo(at + QPointF(0, -reach));
    star.lineTo(at + QPointF(waist, -waist));
    star.lineTo(at + QPointF(reach, 0));
    star.lineTo(at + QPointF(waist, waist));
    star.lineTo(at + QPointF(0, reach));
    star.lineTo(at + QPointF(-waist, waist));
    star.lineTo(at + QPointF(-reach, 0));
    star.lineTo(at + QPointF(-waist, -waist));
    star.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(star);
}

} // namespace

QImage DrawDiamondTile(bool lit, int size)
{
    QImage tile = NewCanvas(size, size, Qt::black);
    {
        QPainter painter;
        BeginTilePainter(painter, tile);
        PaintVelvet(painter, lit);
        PaintGem(painter, lit);
        // Sparkles follow the gem because they lie on top of it; the dull stone has none.
        if (lit) {
            PaintSparkle(painter, QPointF(14.5, 11), 6.5);
            PaintSparkle(painter, QPointF(35, 28), 4.5);
            // With a reach of 3.2 grid units this one would be about a pixel long on a 16-pixel
            // glyph, so small tiles go without it.
            if (size >= DetailedTileSize)
                PaintSparkle(painter, QPointF(39.5, 8.5), 3.2);
        }
    }
    // Runs once the painter is gone, and shades the velvet at the border into a raised rim.
    BevelTile(tile, OnGrid(size, 3), lit ? 0.45 : 0.2, 0.5, lit ? QColor(70, 0, 24) : QColor(12, 4, 8), GroutWidth(size));
    return tile;
}

} // namespace artgen
