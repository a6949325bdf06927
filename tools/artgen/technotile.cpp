// The Techno Buttons faces: a glossy push button in a chrome bezel on a brushed gunmetal panel.
#include "tiles.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace artgen {

namespace {

// Builds a push button from the back to the front. PaintPanel writes every pixel of the image
// directly, so it has to run before the painter's layers, which it would otherwise wipe out.
// Screws, bezel, cap and LED then follow through one painter, the last three each drawn over the
// one before. ColoursFor supplies the button's colours, while the panel picks its own from the lit
// flag.
constexpr int PanelSeed = 31;
constexpr QPointF ButtonCentre(24, 24);
constexpr double BezelRadius = 17.5;
constexpr double CapRadius = 14.0;

struct ButtonColours
{
    // ColoursFor fills these by position, so a change to their order must be made in both of its
    // lists too.
    QColor CapCentre, CapMiddle, CapEdge, Led, LedHalo, Glow;
    int Gloss; // alpha of the dome's highlight
};

ButtonColours ColoursFor(bool lit)
{
    if (lit)
        return {QColor(235, 255, 255), QColor(70, 215, 255), QColor(10, 95, 215), QColor(255, 255, 255),
                QColor(160, 245, 255), QColor(60, 200, 255), 200};
    // The halo and glow have alpha 0 here, which is what PaintLed and PaintBezel test to skip
    // drawing them.
    return {QColor(66, 78, 96), QColor(40, 48, 62), QColor(18, 22, 32), QColor(60, 30, 34), QColor(0, 0, 0, 0),
            QColor(0, 0, 0, 0), 70};
}

// Brushed metal: fine horizontal streaks over a slightly darker lower half.
void PaintPanel(QImage &tile, bool lit)
{
    const int size = tile.width();
    const QColor top = lit ? QColor(112, 122, 138) : QColor(72, 78, 90);
    const QColor bottom = lit ? QColor(78, 86, 100) : QColor(44, 48, 58);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres, as fractions of the tile, keeps the pattern's proportions
            // the same at any size.
            const double u = (x + 0.5) / size, v = (y + 0.5) / size;
            // The noise runs over 3 units across but 60 down, so it changes twenty times faster
            // vertically and stretches into horizontal streaks.
            const double streak = Fractal(u * 3.0, v * 60.0, PanelSeed, 2);
            tile.setPixel(x, y, Scaled(Mix(top, bottom, v), 0.9 + 0.2 * streak).rgb());
        }
    }
}

void PaintScrews(QPainter &painter)
{
    const QPointF corners[] = {{6.5, 6.5}, {41.5, 6.5}, {6.5, 41.5}, {41.5, 41.5}};
    for (const QPointF &at : corners) {
        QRadialGradient head(at - QPointF(0.8, 0.8), 2.6);
        head.setColorAt(0.0, QColor(220, 225, 232));
        head.setColorAt(1.0, QColor(70, 76, 86));
        painter.setPen(QPen(QColor(30, 34, 42), 0.6));
        painter.setBrush(head);
        painter.drawEllipse(at, 2.2, 2.2);
        painter.setPen(QPen(QColor(40, 44, 52), 0.8));
        painter.drawLine(at + QPointF(-1.4, 1.4), at + QPointF(1.4, -1.4));
    }
}

void PaintBezel(QPainter &painter, const ButtonColours &colours)
{
    if (colours.Glow.alpha() > 0) {
        QRadialGradient glow(ButtonCentre, 24);
        QColor edge = colours.Glow;
        edge.setAlpha(0);
        // The bezel hides the glow out to 17.5 of its 24 units, or 0.73, so the part that shows
        // has already begun to fade from this stop.
        glow.setColorAt(0.6, colours.Glow);
        glow.setColorAt(1.0, edge);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(ButtonCentre, 24, 24);
    }
    QLinearGradient chrome(QPointF(10, 8), QPointF(38, 40));
    chrome.setColorAt(0.0, QColor(245, 248, 252));
    chrome.setColorAt(0.5, QColor(130, 138, 150));
    chrome.setColorAt(1.0, QColor(40, 44, 54));
    painter.setPen(QPen(QColor(20, 24, 32), 0.8));
    painter.setBrush(chrome);
    painter.drawEllipse(ButtonCentre, BezelRadius, BezelRadius);
    // Running dark to light, against the chrome's light to dark, makes this ring look sunk; the
    // cap later leaves only 1.4 units of it showing.
    QLinearGradient inner(QPointF(10, 8), QPointF(38, 40));
    inner.setColorAt(0.0, QColor(30, 34, 44));
    inner.setColorAt(1.0, QColor(200, 206, 216));
    painter.setBrush(inner);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(ButtonCentre, CapRadius + 1.4, CapRadius + 1.4);
}

void PaintCap(QPainter &painter, const ButtonColours &colours)
{
    QRadialGradient cap(ButtonCentre, CapRadius, ButtonCentre + QPointF(-3, -3));
    cap.setColorAt(0.0, colours.CapCentre);
    cap.setColorAt(0.55, colours.CapMiddle);
    cap.setColorAt(1.0, colours.CapEdge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cap);
    painter.drawEllipse(ButtonCentre, CapRadius, CapRadius);
    // The gloss: a bright crescent over the top of the dome.
    QLinearGradient gloss(QPointF(24, 11), QPointF(24, 23));
    gloss.setColorAt(0.0, QColor(255, 255, 255, colours.Gloss));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    // The ellipse ends at y 22, just before the gradient turns clear at 23, so a lit highlight of
    // 200 is down to about 17 at its lower edge.
    painter.drawEllipse(QRectF(14.5, 11, 19, 11));
}

void PaintLed(QPainter &painter, const ButtonColours &colours)
{
    const QPointF at(24, 27.5);
    if (colours.LedHalo.alpha() > 0) {
        QRadialGradient halo(at, 7);
        QColor clear = colours.LedHalo;
        clear.setAlpha(0);
        halo.setColorAt(0.0, colours.LedHalo);
        halo.setColorAt(1.0, clear);
        // No pen is set before this point: the halo has no outline because PaintCap, called just
        // before, left the pen off.
        painter.setBrush(halo);
        painter.drawEllipse(at, 7, 7);
    }
    QRadialGradient led(at - QPointF(0.7, 0.7), 3.2);
    led.setColorAt(0.0, Scaled(colours.Led, 1.4));
    led.setColorAt(1.0, colours.Led);
    painter.setPen(QPen(QColor(10, 30, 60, 160), 0.6));
    painter.setBrush(led);
    painter.drawEllipse(at, 2.8, 2.8);
}

} // namespace

QImage DrawTechnoTile(bool lit, int size)
{
    QImage tile = NewCanvas(size, size, Qt::black);
    PaintPanel(tile, lit);
    const ButtonColours colours = ColoursFor(lit);
    {
        QPainter painter;
        BeginTilePainter(painter, tile);
        if (size >= DetailedTileSize)
            PaintScrews(painter);
        PaintBezel(painter, colours);
        PaintCap(painter, colours);
        PaintLed(painter, colours);
    }
    BevelTile(tile, OnGrid(size, 2.5), lit ? 0.5 : 0.3, 0.5, QColor(16, 18, 24), GroutWidth(size));
    return tile;
}

} // namespace artgen
