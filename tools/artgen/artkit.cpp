// Shared drawing tools for the artwork: sizes, colours, fonts, noise and tile bevels.
#include "artkit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

// Width and height are in unscaled units: 48 by 48 at scale 2 holds 96 by 96 pixels, and the
// device pixel ratio lets a painter keep drawing in the 48-unit space. Code that reads width() or
// scan lines sees the larger count.
QImage NewCanvas(int width, int height, QColor fill, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QFont ArtFont(Face face, int pixelSize, int weight)
{
    QFont font(face == Face::Serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(face == Face::Serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Converts a length drawn for a tile of TileSize pixels: at twice that size, 1.5 becomes 3. The
// floor of 1 keeps thin lines from vanishing on small tiles.
int OnGrid(int size, double length48)
{
    return std::max(1, static_cast<int>(std::lround(length48 * size / TileSize)));
}

double Clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// The edges must differ, or the division is by zero. A quarter of the way between them gives
// 0.0625 * 2.5 = 0.15625.
double Smoothstep(double edge0, double edge1, double value)
{
    const double t = Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Alpha is not carried over, so the result is opaque.
QColor Mix(QColor from, QColor to, double amount)
{
    const double t = Clamp01(amount);
    auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// 1.25 goes a quarter of the way to white and 0.5 halves each channel; Mix clamps, so 2 or more is
// white.
QColor Scaled(QColor colour, double factor)
{
    return factor >= 1.0 ? Mix(colour, Qt::white, factor - 1.0) : Mix(Qt::black, colour, factor);
}

// Needs at least one stop, in ascending order. Outside their range the end colours hold.
QColor Ramp(std::initializer_list<Stop> stops, double at)
{
    const Stop *previous = stops.begin();
    if (at <= previous->At)
        return previous->Colour;
    for (const Stop *stop = stops.begin() + 1; stop != stops.end(); ++stop) {
        // With stops at 0.2 and 0.6, 0.3 mixes in a quarter of the second. Two stops at the same
        // place make a hard edge and never divide by zero, since a value equal to both was taken
        // by the earlier one.
        if (at <= stop->At)
            return Mix(previous->Colour, stop->Colour, (at - previous->At) / (stop->At - previous->At));
        previous = stop;
    }
    return previous->Colour;
}

double Hash01(int x, int y, int seed)
{
    // Unsigned arithmetic wraps, so negative coordinates are well defined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u
                      + static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffffu) / double(0xffffff);
}

double Noise(double x, double y, int seed)
{
    // Floor, not truncation: -0.25 must fall in cell -1 at fraction 0.75.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = Smoothstep(0.0, 1.0, x - x0);
    const double fy = Smoothstep(0.0, 1.0, y - y0);
    const double top = Hash01(x0, y0, seed) + (Hash01(x0 + 1, y0, seed) - Hash01(x0, y0, seed)) * fx;
    const double bottom = Hash01(x0, y0 + 1, seed) + (Hash01(x0 + 1, y0 + 1, seed) - Hash01(x0, y0 + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

// Dividing by the summed weights (1.75 for three octaves) keeps the result within 0 to 1. Octaves
// must be at least 1, or this is 0 / 0.
double Fractal(double x, double y, int seed, int octaves)
{
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += Noise(x, y, seed + octave * 101) * weight;
        total += weight;
        x *= 2.03;
        y *= 2.03;
        weight *= 0.5;
    }
    return sum / total;
}

// How far a face pixel is lit by the bevel: positive near the top and left edges, negative near
// the bottom and right edges, zero in the flat middle. The grout rings are not asked.
static double BevelAmount(int x, int y, int size, int bevelWidth, int groutWidth)
{
    const int left = x - groutWidth, top = y - groutWidth;
    const int right = size - 1 - groutWidth - x, bottom = size - 1 - groutWidth - y;
    const int nearest = std::min({left, top, right, bottom});
    if (nearest >= bevelWidth)
        return 0.0;
    // A bevel 4 wide fades 1, 0.75, 0.5, 0.25 inwards.
    const double strength = 1.0 - double(nearest) / bevelWidth;
    const bool lit = std::min(left, top) < std::min(right, bottom)
                     || (std::min(left, top) == std::min(right, bottom) && left + top < right + bottom);
    return lit ? strength : -strength;
}

// Works in place on a square image with 32-bit pixels; both widths count real pixels.
void BevelTile(QImage &image, int bevelWidth, double light, double shade, QColor grout, int groutWidth)
{
    const int size = image.width();
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Grout goes first because BevelAmount would get negative distances there and return
            // strengths above 1.
            if (std::min({x, y, size - 1 - x, size - 1 - y}) < groutWidth) {
                line[x] = grout.rgb();
                continue;
            }
            const double amount = BevelAmount(x, y, size, bevelWidth, groutWidth);
            const QColor pixel = QColor::fromRgb(line[x]);
            if (amount > 0)
                line[x] = Mix(pixel, Qt::white, amount * light).rgb();
            else if (amount < 0)
                line[x] = Mix(pixel, Qt::black, -amount * shade).rgb();
        }
    }
}

double Luminance(QRgb pixel)
{
    return 0.2126 * qRed(pixel) + 0.7152 * qGreen(pixel) + 0.0722 * qBlue(pixel);
}

double MeanLuminance(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            sum += Luminance(rgb.pixel(x, y));
    // Widening before the product avoids integer overflow; an empty image gives NaN.
    return sum / (double(rgb.width()) * rgb.height());
}

} // namespace artgen
