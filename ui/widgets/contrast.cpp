// How well one colour reads on another, and the colour a link takes on its background.
#include "ui/widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor DesignedLink(0, 0, 255);

double LinearLight(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(QColor colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearLight(rgb.redF()) + 0.7152 * LinearLight(rgb.greenF())
           + 0.0722 * LinearLight(rgb.blueF());
}

double ContrastRatio(QColor a, QColor b)
{
    const double first = RelativeLuminance(a), second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableLinkColour(QColor background, QColor paletteLink)
{
    if (ContrastRatio(DesignedLink, background) >= ReadableContrast)
        return DesignedLink;
    if (paletteLink.isValid() && ContrastRatio(paletteLink, background) >= ReadableContrast)
        return paletteLink;
    // Blue on a dark background: mix in white step by step, keeping the hue. White itself
    // reads on anything dark enough to need it.
    for (int step = 1; step <= 20; ++step) {
        const double white = step / 20.0;
        const QColor lighter(std::lround(255 * white), std::lround(255 * white), 255);
        if (ContrastRatio(lighter, background) >= ReadableContrast)
            return lighter;
    }
    // A middle grey lets no blue read well: take whichever end reads better.
    const QColor white(255, 255, 255);
    return ContrastRatio(white, background) > ContrastRatio(DesignedLink, background) ? white : DesignedLink;
}
