// Turns drawn true-colour pictures into palette pictures for the 8-bit and 16-colour files.
#include "palette.h"

#include <algorithm>
#include <map>
#include <vector>

namespace artgen {

namespace {

struct Shade
{
    int Channel[3];
    int Count;
};

// A group of colours that ends up as one palette entry. It has to hold at least one shade, since
// Spread reads an element and Average divides by the weight.
struct Box
{
    std::vector<Shade> Shades;

    int Spread(int channel) const
    {
        const auto [low, high] = std::minmax_element(Shades.begin(), Shades.end(), [channel](auto &a, auto &b) {
            return a.Channel[channel] < b.Channel[channel];
        });
        return high->Channel[channel] - low->Channel[channel];
    }
    int WidestChannel() const
    {
        const int spreads[3] = {Spread(0), Spread(1), Spread(2)};
        return int(std::max_element(spreads, spreads + 3) - spreads);
    }
    long Weight() const
    {
        long sum = 0;
        for (const Shade &shade : Shades)
            sum += shade.Count;
        return sum;
    }
    QRgb Average() const
    {
        double sum[3] = {0, 0, 0};
        const double weight = double(Weight());
        for (const Shade &shade : Shades)
            for (int c = 0; c < 3; ++c)
                sum[c] += double(shade.Channel[c]) * shade.Count;
        // Adding 0.5 rounds to the nearest value: a channel at 10 for three pixels and 20 for one
        // averages 12.5 and is stored as 13.
        return qRgb(int(sum[0] / weight + 0.5), int(sum[1] / weight + 0.5), int(sum[2] / weight + 0.5));
    }
};

std::vector<Shade> ShadesOf(const QImage &picture)
{
    std::map<QRgb, int> counts;
    // Forcing full alpha makes pixels that differ only in alpha count as one colour.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    std::vector<Shade> shades;
    for (const auto &[rgb, count] : counts)
        shades.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    return shades;
}

// Splits a box at the weighted median of its widest channel.
std::pair<Box, Box> Split(Box box)
{
    const int channel = box.WidestChannel();
    std::sort(box.Shades.begin(), box.Shades.end(),
              [channel](auto &a, auto &b) { return a.Channel[channel] < b.Channel[channel]; });
    const long half = box.Weight() / 2;
    long running = 0;
    // Given at least two shades, cut stays between 1 and size - 1, so neither half is empty.
    // Counts 5, 1, 1, 1 have half 4 and cut at 1; counts 1, 1, 1, 5 cut at 3.
    std::size_t cut = 1;
    for (; cut < box.Shades.size() - 1; ++cut) {
        running += box.Shades[cut - 1].Count;
        if (running >= half)
            break;
    }
    Box low{{box.Shades.begin(), box.Shades.begin() + long(cut)}};
    Box high{{box.Shades.begin() + long(cut), box.Shades.end()}};
    return {low, high};
}

// The box most worth splitting next: the one whose colours are spread widest, weighted by use.
int BoxToSplit(const std::vector<Box> &boxes)
{
    // Stays -1 when no box has two shades left, which ends the splitting. Otherwise a spread of 9
    // over 100 pixels scores 1000 and beats a spread of 99 over 9 pixels, at 900.
    int best = -1;
    double bestScore = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].Shades.size() < 2)
            continue;
        const Box &box = boxes[i];
        const double score = double(box.Spread(box.WidestChannel()) + 1) * double(box.Weight());
        if (score > bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    return best;
}

} // namespace

QImage ToIndexed256(const QImage &picture)
{
    std::vector<Box> boxes{{ShadesOf(picture)}};
    // A picture with 256 colours or fewer splits down to one colour per box, so its colours are
    // kept exactly.
    while (boxes.size() < FullPaletteSize) {
        const int index = BoxToSplit(boxes);
        if (index < 0)
            break;
        auto [low, high] = Split(std::move(boxes[std::size_t(index)]));
        // The low half refills the slot that was just moved from, and the high half goes at the
        // end, so the box count grows by one.
        boxes[std::size_t(index)] = std::move(low);
        boxes.push_back(std::move(high));
    }
    QList<QRgb> palette;
    for (const Box &box : boxes)
        palette.append(box.Average());
    std::sort(palette.begin(), palette.end(), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
    // Padding comes after the sort, so the spare blacks sit at the end. ToIndexed keeps the first
    // of equal entries, so a real black wins over them.
    while (palette.size() < FullPaletteSize)
        palette.append(qRgb(0, 0, 0));
    return ToIndexed(picture, palette);
}

QImage ToIndexed(const QImage &picture, const QList<QRgb> &palette)
{
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Remembers the entry found for a pixel value, so the palette is searched once per distinct
    // value.
    std::map<QRgb, int> nearest;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb rgb = picture.pixel(x, y);
            auto found = nearest.find(rgb);
            if (found == nearest.end()) {
                int best = 0;
                long bestDistance = -1;
                for (int i = 0; i < palette.size(); ++i) {
                    const long dr = qRed(rgb) - qRed(palette[i]), dg = qGreen(rgb) - qGreen(palette[i]),
                               db = qBlue(rgb) - qBlue(palette[i]);
                    // Green weighs most and blue least: a miss of 10 costs 400 in green, 300 in
                    // red and 200 in blue. The largest sum, 9 times 255 squared, fits a 32-bit
                    // long.
                    const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (bestDistance < 0 || distance < bestDistance) {
                        bestDistance = distance;
                        best = i;
                    }
                }
                found = nearest.emplace(rgb, best).first;
            }
            indexed.setPixel(x, y, uint(found->second));
        }
    }
    return indexed;
}

} // namespace artgen
