// The banners laid over the board: level complete, congratulations and game complete.
#include "banners.h"

#include "artkit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr QSize LevelCompleteSize(380, 222);
constexpr QSize CongratulationsSize(500, 60);
constexpr QSize GameCompleteSize(500, 56);
constexpr double MaskThreshold = 0.3; // coverage below this shows the board through
const QColor OutlineColour(26, 14, 58);
const QColor RimColour(255, 250, 230);
const QColor ShadowColour(14, 6, 30);

// A line's outline is at most this share of its letters' size: a long line drawn small keeps
// its letters' gaps open.
constexpr double OutlineShare = 0.085;

const QColor LetterColours[] = {QColor(255, 64, 64),  QColor(255, 150, 30),  QColor(255, 222, 40),
                                QColor(80, 215, 60),  QColor(30, 195, 255),  QColor(80, 110, 255),
                                QColor(190, 80, 255), QColor(255, 80, 190)};

// A line of text as its letters' separate outlines, and the pixel size they are drawn at.
struct Letters
{
    std::vector<QPainterPath> Paths;
    int PixelSize = 0;
};

// The letters of a line of text, sized to fill `box` and centred in it, in the art's face or,
// for characters it lacks, in `scriptFace`.
Letters LetterPaths(const QString &text, const QRectF &box, Face face, const QString &scriptFace)
{
    QFont font = ArtFont(face, 100, QFont::Black);
    if (!scriptFace.isEmpty())
        font.setFamilies({font.family(), scriptFace});
    QPainterPath whole;
    whole.addText(0, 0, font, text);
    const QRectF natural = whole.boundingRect();
    const double scale = std::min(box.width() / natural.width(), box.height() / natural.height());
    font.setPixelSize(std::max(1, int(std::floor(100 * scale))));
    const QFontMetricsF metrics(font);
    QPainterPath sized;
    sized.addText(0, 0, font, text);
    const QRectF bounds = sized.boundingRect();
    const QPointF origin = box.center() - bounds.center();
    Letters letters{{}, font.pixelSize()};
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace())
            continue;
        QPainterPath letter;
        letter.addText(origin + QPointF(metrics.horizontalAdvance(text.left(i)), 0), font, text.mid(i, 1));
        letters.Paths.push_back(letter);
    }
    return letters;
}

// Behind the letters: a drop shadow, then a light rim and a dark outline round every letter,
// so the words read on dark and light tiles alike.
void PaintLetterOutlines(QPainter &painter, const std::vector<QPainterPath> &letters, double outline)
{
    QPainterPath all;
    for (const QPainterPath &letter : letters)
        all.addPath(letter);
    all.setFillRule(Qt::WindingFill);
    const double rim = outline + std::max(1.5, outline * 0.45);
    const QPointF drop(outline * 0.6 + 1, outline * 0.8 + 1);
    painter.setPen(QPen(ShadowColour, 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ShadowColour);
    painter.drawPath(all.translated(drop));
    painter.setPen(QPen(RimColour, 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(all);
    painter.setPen(QPen(OutlineColour, 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(all);
}

// One letter filled in its colour, light at the top and deep at the foot, with a shine
// across its upper half.
void PaintLetterFill(QPainter &painter, const QPainterPath &letter, QColor colour)
{
    const QRectF box = letter.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, Mix(colour, Qt::white, 0.6));
    fill.setColorAt(0.45, colour);
    fill.setColorAt(1.0, Scaled(colour, 0.62));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(letter);
    painter.save();
    painter.setClipPath(letter);
    QLinearGradient shine(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.5));
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 30));
    painter.setBrush(shine);
    painter.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.45));
    painter.restore();
}

// Glossy outlined letters, each in the next colour of the rainbow from `firstColour` on, with an
// outline `outline` wide or thinner for small letters.
void PaintLetters(QPainter &painter, const Letters &letters, double outline, int firstColour)
{
    PaintLetterOutlines(painter, letters.Paths, std::min(outline, OutlineShare * letters.PixelSize));
    int index = firstColour;
    for (const QPainterPath &letter : letters.Paths)
        PaintLetterFill(painter, letter, LetterColours[std::size_t(index++) % std::size(LetterColours)]);
}

// A gold five-pointed star with a dark outline.
void PaintStar(QPainter &painter, QPointF at, double radius, double turn)
{
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        const double reach = point % 2 == 0 ? radius : radius * 0.45;
        const double angle = (turn - 90.0 + point * 36.0) * M_PI / 180.0;
        const QPointF corner = at + QPointF(std::cos(angle), std::sin(angle)) * reach;
        point == 0 ? star.moveTo(corner) : star.lineTo(corner);
    }
    star.closeSubpath();
    QRadialGradient gold(at - QPointF(radius * 0.3, radius * 0.35), radius * 1.1);
    gold.setColorAt(0.0, QColor(255, 252, 200));
    gold.setColorAt(0.5, QColor(255, 208, 40));
    gold.setColorAt(1.0, QColor(210, 120, 0));
    painter.setPen(QPen(OutlineColour, std::max(1.5, radius * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gold);
    painter.drawPath(star);
}

// Flattens the drawn layer onto the key colour. Faint edge pixels become key so no stray
// specks show on the board; everything kept is nudged off the key colour.
QImage OnKey(const QImage &layer)
{
    QImage banner(layer.size(), QImage::Format_RGB32);
    for (int y = 0; y < layer.height(); ++y) {
        // A premultiplied pixel is already the colour it makes over black.
        const auto *line = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb pixel = line[x];
            QRgb kept = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            if (qAlpha(pixel) < MaskThreshold * 255)
                kept = BannerKey;
            else if (kept == BannerKey)
                kept = qRgb(1, 1, 1);
            banner.setPixel(x, y, kept);
        }
    }
    return banner;
}

void NewLayer(QSize size, int scale, QPainter &painter, QImage &layer)
{
    layer = QImage(size * scale, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    painter.begin(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
}

QImage DrawOneLineBanner(QSize size, int scale, const QString &text, const QString &scriptFace, int firstColour)
{
    QImage layer;
    QPainter painter;
    NewLayer(size, scale, painter, layer);
    const double outline = size.height() * 0.05;
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(size))
                           .adjusted(outline * 2 + 2, outline * 2 + 1, -outline * 2 - 4, -outline * 2 - 3);
    PaintLetters(painter, LetterPaths(text, box, Face::Sans, scriptFace), outline, firstColour);
    painter.end();
    return OnKey(layer);
}

} // namespace

QImage DrawLevelComplete(const BannerWords &words, int scale)
{
    QImage layer;
    QPainter painter;
    NewLayer(LevelCompleteSize, scale, painter, layer);
    PaintStar(painter, QPointF(36, 62), 24, -12);
    PaintStar(painter, QPointF(344, 62), 24, 12);
    PaintStar(painter, QPointF(70, 22), 11, 8);
    PaintStar(painter, QPointF(310, 22), 11, -8);
    PaintStar(painter, QPointF(190, 200), 12, 0);
    PaintStar(painter, QPointF(150, 204), 7, -10);
    PaintStar(painter, QPointF(230, 204), 7, 10);
    const QRectF levelBox(78, 22, 224, 84), completeBox(16, 116, 344, 62);
    PaintLetters(painter, LetterPaths(words.Level, levelBox, Face::Sans, words.ScriptFace), 5.0, 0);
    PaintLetters(painter, LetterPaths(words.Complete, completeBox, Face::Sans, words.ScriptFace), 4.5, 3);
    painter.end();
    return OnKey(layer);
}

QImage DrawCongratulations(const BannerWords &words, int scale)
{
    return DrawOneLineBanner(CongratulationsSize, scale, words.Congratulations, words.ScriptFace, 0);
}

QImage DrawGameComplete(const BannerWords &words, int scale)
{
    return DrawOneLineBanner(GameCompleteSize, scale, words.GameComplete, words.ScriptFace, 2);
}

} // namespace artgen
