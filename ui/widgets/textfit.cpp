// Fonts that fit: narrowing a text's font until each of its lines fits its place.
#include "ui/widgets/textfit.h"

#include "ui/platform/desktopfit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

constexpr int NormalStretch = 100;
constexpr int StretchStep = 2;

int WidestLine(const QFont &font, const QStringList &lines)
{
    int widest = 0;
    for (QString line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
        widest = qMax(widest, LineWidth(font, line));
    }
    return widest;
}

} // namespace

// At the designed size every text keeps the width the windows were laid out by. Zoomed out, the
// fonts come in sizes between the designed ones, where the parts of a pixel add up to a wrap.
int LineWidth(const QFont &font, const QString &line)
{
    if (DesktopZoom() == 1.0)
        return QFontMetrics(font).horizontalAdvance(line);
    // The last letter may reach past its advance (its right bearing is less than none), and a
    // line that wraps gives it that room too.
    const QFontMetricsF metrics(font);
    const qreal overhang = line.isEmpty() ? 0.0 : std::max(0.0, -metrics.rightBearing(line.back()));
    return int(std::ceil(metrics.horizontalAdvance(line) + overhang));
}

// Text narrows about in proportion to its stretch, so the first try is the proportional one;
// every stretch tried costs a font of its own, which is what makes start-up slow.
QFont FittingFont(const QFont &font, const QStringList &lines, int width)
{
    const int widest = WidestLine(font, lines);
    if (widest <= width)
        return font;
    QFont narrowed = font;
    const int proportional = NormalStretch * width / widest;
    const int first = qBound(NarrowestStretch, proportional, NormalStretch - StretchStep);
    for (int stretch = first; stretch >= NarrowestStretch;
         stretch -= StretchStep) {
        narrowed.setStretch(stretch);
        if (WidestLine(narrowed, lines) <= width)
            return narrowed;
    }
    // The smallest font is smaller still in a game zoomed out.
    while (narrowed.pixelSize() > Zoomed(SmallestFontPixels)) {
        narrowed.setPixelSize(narrowed.pixelSize() - 1);
        if (WidestLine(narrowed, lines) <= width)
            break;
    }
    return narrowed;
}
