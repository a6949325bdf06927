// The Plasma Stone faces: a polished stone with swirling magenta and cyan plasma inside.
#include "tiles.h"

#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

constexpr int PlasmaSeed = 7;

// The swirl at a point of the unit square: two arms winding out of a bright core, warped by
// noise so no two arms look alike. Both faces share it.
struct Swirl
{
    double Arms;   // 0..1, brightest along the arms
    double Core;   // 0..1, brightest at the centre
    double Radius; // distance from the centre
    double Warp;   // -0.5..0.5
};

Swirl SwirlAt(double u, double v)
{
    const double dx = u - 0.5, dy = v - 0.5;
    const double radius = std::hypot(dx, dy);
    const double warp = Fractal(u * 4.0, v * 4.0, PlasmaSeed, 3) - 0.5;
    const double wave = 0.5 + 0.5 * std::sin(2.0 * std::atan2(dy, dx) + 15.0 * radius + 5.0 * warp);
    return {wave * wave, std::pow(Clamp01(1.0 - radius * 2.4), 1.5), radius, warp};
}

QColor LitPlasma(const Swirl &swirl)
{
    const QColor depth = Ramp({{0.00, QColor(255, 110, 225)},
                               {0.35, QColor(205, 30, 200)},
                               {0.65, QColor(120, 20, 195)},
                               {1.00, QColor(70, 12, 140)}},
                              swirl.Radius * 1.5 + 0.3 * swirl.Warp);
    const QColor arm = Mix(QColor(80, 225, 255), QColor(255, 210, 250), swirl.Core * 1.5);
    QColor colour = Mix(depth, arm, 0.9 * swirl.Arms * (1.0 - swirl.Radius));
    const double filament = std::pow(swirl.Arms, 10.0);
    colour = Mix(colour, QColor(255, 250, 255), 0.6 * filament);
    return Mix(colour, QColor(255, 248, 255), 0.85 * swirl.Core);
}

QColor DarkPlasma(const Swirl &swirl, double u, double v)
{
    const QColor stone = Mix(QColor(18, 10, 34), QColor(40, 24, 66), 0.5 + swirl.Warp);
    const QColor colour = Mix(stone, QColor(78, 54, 112), 0.8 * swirl.Arms * (1.0 - swirl.Radius));
    const double grain = Fractal(u * 14.0, v * 14.0, PlasmaSeed + 40, 2);
    return Scaled(colour, 0.85 + 0.3 * grain);
}

// A soft sheen across the upper left, as on polished stone under a lamp.
void PaintSheen(QImage &tile, int alpha)
{
    QPainter painter;
    BeginTilePainter(painter, tile);
    QRadialGradient sheen(QPointF(16, 13), 17);
    sheen.setColorAt(0.0, QColor(255, 255, 255, alpha));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(QPointF(16, 13), 17, 12);
}

} // namespace

QImage DrawPlasmaTile(bool lit, int size)
{
    QImage tile = NewCanvas(size, size, Qt::black);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size, v = (y + 0.5) / size;
            const Swirl swirl = SwirlAt(u, v);
            tile.setPixel(x, y, (lit ? LitPlasma(swirl) : DarkPlasma(swirl, u, v)).rgb());
        }
    }
    PaintSheen(tile, lit ? 110 : 28);
    if (lit)
        BevelTile(tile, OnGrid(size, 3), 0.55, 0.45, QColor(48, 8, 70), GroutWidth(size));
    else
        BevelTile(tile, OnGrid(size, 3), 0.18, 0.55, QColor(8, 4, 14), GroutWidth(size));
    return tile;
}

} // namespace artgen
