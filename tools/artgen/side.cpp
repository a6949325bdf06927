// The side picture beside the board: the game's name down the middle and the maker's plaque.
#include "side.h"

#include "artkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

constexpr int LetterTile = 62;     // each letter of the name sits on its own tile
constexpr int LetterPitch = 68;
constexpr int FirstLetterTop = 12;
constexpr int ZigZag = 14;         // how far the letter tiles step left and right
constexpr int SparkleSeed = 71;
const QString GameName = QStringLiteral("TESSARO");
const QString MakerName = QStringLiteral("Morvandel");
// The letter tiles take the lit colours of the tile sets, round the colour wheel.
const QColor LetterColours[] = {QColor(220, 40, 200), QColor(40, 150, 255), QColor(80, 200, 50),
                                QColor(250, 180, 20), QColor(225, 40, 90),  QColor(140, 60, 235),
                                QColor(20, 190, 200)};

// A smooth dark gradient under a grid of one-pixel lines; at a larger scale each pixel of the
// picture takes a square of pixels, so the lines stay as crisp.
void PaintBackground(QImage &side, int scale)
{
    for (int y = 0; y < side.height(); ++y) {
        for (int x = 0; x < side.width(); ++x) {
            const int px = x / scale, py = y / scale;
            const double v = double(py) / SideSize.height();
            QColor colour = Mix(QColor(36, 22, 78), QColor(10, 6, 28), v);
            const bool gridLine = (px % 16 == 7) || (py % 16 == 7);
            if (gridLine)
                colour = Scaled(colour, 1.1);
            const double dx = (px - SideShown.width() / 2.0) / SideShown.width();
            colour = Scaled(colour, 1.0 - 0.6 * dx * dx);
            side.setPixel(x, y, colour.rgb());
        }
    }
}

void PaintSparkles(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const QPointF at(Hash01(i, 1, SparkleSeed) * SideShown.width(), Hash01(i, 2, SparkleSeed) * 480);
        const double radius = 0.5 + 1.2 * Hash01(i, 3, SparkleSeed);
        QRadialGradient dot(at, radius * 2);
        dot.setColorAt(0.0, QColor(255, 240, 255, 220));
        dot.setColorAt(1.0, QColor(200, 160, 255, 0));
        painter.setBrush(dot);
        painter.drawEllipse(at, radius * 2, radius * 2);
    }
}

// A glossy coloured tile for one letter of the name, bevelled like the board's tiles.
QImage DrawLetterTile(QColor colour, int scale)
{
    QImage tile = NewCanvas(LetterTile, LetterTile, colour, scale);
    const int pixels = tile.width();
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const double dx = (x + 0.5) / pixels - 0.4, dy = (y + 0.5) / pixels - 0.35;
            const double light = 1.0 - std::hypot(dx, dy) * 1.3;
            tile.setPixel(x, y, Scaled(colour, 0.7 + 0.6 * light).rgb());
        }
    }
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gloss(0, 3, 0, LetterTile * 0.5);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(QRectF(4, 4, LetterTile - 8, LetterTile * 0.45), 6, 6);
    painter.end();
    BevelTile(tile, OnGrid(LetterTile, 3.5) * scale, 0.55, 0.5, Scaled(colour, 0.3), scale);
    return tile;
}

// One letter of the name on its coloured tile, tilted a little, the tiles zigzagging down.
void PaintLetterTile(QPainter &painter, int index, int scale)
{
    const QImage tile = DrawLetterTile(LetterColours[index % std::size(LetterColours)], scale);
    const double centreX = SideShown.width() / 2.0 + (index % 2 == 0 ? -ZigZag : ZigZag);
    const QPointF centre(centreX, FirstLetterTop + index * LetterPitch + LetterTile / 2.0);
    painter.save();
    painter.translate(centre);
    painter.rotate(index % 2 == 0 ? -5 : 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(QRectF(-LetterTile / 2.0 + 3, -LetterTile / 2.0 + 4, LetterTile, LetterTile), 3, 3);
    painter.drawImage(QPointF(-LetterTile / 2.0, -LetterTile / 2.0), tile);
    QPainterPath letter;
    const QFont font = ArtFont(Face::Serif, 52, QFont::Bold);
    letter.addText(0, 0, font, GameName.mid(index, 1));
    letter.translate(-letter.boundingRect().center());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 10, 40, 230), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letter.translated(1.5, 2));
    painter.drawPath(letter);
    QLinearGradient fill(0, -22, 0, 22);
    fill.setColorAt(0.0, QColor(255, 255, 255));
    fill.setColorAt(0.5, QColor(255, 246, 214));
    fill.setColorAt(1.0, QColor(255, 196, 90));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(letter);
    painter.restore();
}

void PaintMakerPlaque(QPainter &painter)
{
    // The plaque keeps clear of the frame below it.
    const QRectF plaque = QRectF(MakerLinkArea).adjusted(1.5, 1.5, -1.5, -3.5);
    QLinearGradient brass(plaque.topLeft(), plaque.bottomLeft());
    brass.setColorAt(0.0, QColor(255, 230, 150));
    brass.setColorAt(0.5, QColor(200, 150, 50));
    brass.setColorAt(1.0, QColor(120, 76, 16));
    QLinearGradient inside(plaque.topLeft(), plaque.bottomLeft());
    inside.setColorAt(0.0, QColor(60, 34, 100));
    inside.setColorAt(1.0, QColor(26, 14, 52));
    painter.setPen(QPen(QBrush(brass), 2.5));
    painter.setBrush(inside);
    painter.drawRoundedRect(plaque, 8, 8);
    QPainterPath name;
    name.addText(0, 0, ArtFont(Face::Serif, 22, QFont::Bold), MakerName);
    name.translate(plaque.center() - name.boundingRect().center());
    painter.setPen(QPen(QColor(16, 8, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(name);
    QLinearGradient gold(0, name.boundingRect().top(), 0, name.boundingRect().bottom());
    gold.setColorAt(0.0, QColor(255, 250, 210));
    gold.setColorAt(0.5, QColor(255, 205, 70));
    gold.setColorAt(1.0, QColor(220, 140, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(name);
}

} // namespace

QImage DrawSide(int scale)
{
    QImage side = NewCanvas(SideSize.width(), SideSize.height(), Qt::black, scale);
    PaintBackground(side, scale);
    QPainter painter(&side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintSparkles(painter);
    for (int index = 0; index < GameName.size(); ++index)
        PaintLetterTile(painter, index, scale);
    PaintMakerPlaque(painter);
    painter.setPen(QPen(QColor(200, 150, 50), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, SideShown.width() - 2, SideShown.height() - 2));
    return side;
}

} // namespace artgen
