// Shared drawing tools for the artwork: sizes, colours, fonts, noise and tile bevels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include <initializer_list>

namespace artgen {

constexpr int TileSize = 48;  // a board tile, in pixels
constexpr int GlyphSize = 16; // a menu glyph, in pixels

// A fresh 24-bit-ready canvas filled with one colour. At a scale above 1 it holds that many
// pixels for each one of the picture, and a painter on it still draws in the picture's pixels.
QImage NewCanvas(int width, int height, QColor fill, int scale = 1);

enum class Face
{
    Sans,
    Serif
};
// One of the DejaVu faces at a pixel size, falling back on the generic family.
QFont ArtFont(Face face, int pixelSize, int weight = QFont::Bold);

// A length given on the 48-pixel tile grid, in pixels of a tile `size` wide; never below 1.
int OnGrid(int size, double length48);

double Clamp01(double value);
double Smoothstep(double edge0, double edge1, double value);
QColor Mix(QColor from, QColor to, double amount);
QColor Scaled(QColor colour, double factor); // brighter above 1, darker below

// A colour gradient through stops at positions 0..1, looked up by position.
struct Stop
{
    double At;
    QColor Colour;
};
QColor Ramp(std::initializer_list<Stop> stops, double at);

// Smooth value noise in 0..1; the same inputs always give the same value.
double Noise(double x, double y, int seed);
double Fractal(double x, double y, int seed, int octaves);
// A repeatable pseudo-random number in 0..1 for an integer pair.
double Hash01(int x, int y, int seed);

// Lightens the top and left edges of a square face and darkens its bottom and right edges,
// so neighbouring tiles read as separate raised squares; the outermost rings become grout.
void BevelTile(QImage &image, int bevelWidth, double light, double shade, QColor grout, int groutWidth = 1);

double Luminance(QRgb pixel);
double MeanLuminance(const QImage &image);

} // namespace artgen
