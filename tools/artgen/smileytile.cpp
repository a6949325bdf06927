// The Smiley Faces faces: a beaming yellow face on sky blue, or a grey face asleep on slate.
#include "tiles.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {

namespace {

// Paints a face in layers, each covering part of what lies beneath: backdrop and shadow, head,
// then features. DrawSmileyTile passes one painter through the steps, and the lit flag picks both
// the colours and which set of features is drawn. Positions are in 48ths of the tile, so the same
// numbers serve at any size. The bevel goes on last, over the finished pixels.
constexpr QPointF FaceCentre(24, 25);
constexpr double FaceRadius = 18.5;
constexpr QPointF LeftEye(18, 20.5);
constexpr QPointF RightEye(30, 20.5);

void PaintBackdrop(QPainter &painter, bool lit)
{
    QRadialGradient sky(QPointF(20, 16), 40);
    sky.setColorAt(0.0, lit ? QColor(175, 228, 255) : QColor(62, 68, 86));
    sky.setColorAt(1.0, lit ? QColor(50, 140, 225) : QColor(28, 32, 44));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRect(QRectF(0, 0, 48, 48));
    // A soft shadow under the face lifts it off the tile.
    QRadialGradient shadow(FaceCentre + QPointF(1.5, 2.5), FaceRadius + 2);
    // The shadow keeps its full strength out to 0.8 of its 20.5 radius, about 16.4, and fades to
    // nothing at the rim; centred at y 27.5, it just reaches the tile's bottom edge at 48.
    shadow.setColorAt(0.8, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(shadow);
    painter.drawEllipse(FaceCentre + QPointF(1.5, 2.5), FaceRadius + 2, FaceRadius + 2);
}

void PaintHead(QPainter &painter, bool lit)
{
    // The focal point lies up and to the left of the centre, so the lightest colour gathers there;
    // at about 9.2 away it is well within the radius of 18.5.
    QRadialGradient skin(FaceCentre, FaceRadius, FaceCentre + QPointF(-6, -7));
    skin.setColorAt(0.0, lit ? QColor(255, 252, 200) : QColor(150, 150, 156));
    skin.setColorAt(0.55, lit ? QColor(255, 222, 40) : QColor(108, 108, 116));
    skin.setColorAt(1.0, lit ? QColor(236, 150, 0) : QColor(66, 66, 74));
    painter.setPen(QPen(lit ? QColor(140, 70, 0) : QColor(30, 30, 36), 1.2));
    painter.setBrush(skin);
    painter.drawEllipse(FaceCentre, FaceRadius, FaceRadius);
    QRadialGradient shine(QPointF(17, 13), 8);
    shine.setColorAt(0.0, QColor(255, 255, 255, lit ? 200 : 70));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(17, 13), 9, 6);
}

void PaintHappyFeatures(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 110, 90, 110));
    painter.drawEllipse(QPointF(13.5, 28.5), 3.4, 2.4);
    painter.drawEllipse(QPointF(34.5, 28.5), 3.4, 2.4);
    for (const QPointF &eye : {LeftEye, RightEye}) {
        painter.setBrush(QColor(70, 34, 0));
        painter.drawEllipse(eye, 2.6, 3.9);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye + QPointF(-0.8, -1.5), 1.0, 1.1);
    }
    QPainterPath smile;
    smile.moveTo(14.5, 28);
    smile.cubicTo(17, 37, 31, 37, 33.5, 28);
    painter.setPen(QPen(QColor(110, 45, 0), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The brush is still white from the last eye's glint and would fill the open curve if it were
    // left set.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
}

void PaintSleepingFeatures(QPainter &painter, bool withSnore)
{
    painter.setPen(QPen(QColor(34, 34, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF &eye : {LeftEye, RightEye}) {
        QPainterPath lid;
        lid.moveTo(eye + QPointF(-3.2, 0.5));
        lid.quadTo(eye + QPointF(0, 3.3), eye + QPointF(3.2, 0.5));
        painter.drawPath(lid);
    }
    painter.drawLine(QPointF(20.5, 32), QPointF(27.5, 32));
    if (!withSnore)
        return;
    painter.setFont(ArtFont(Face::Sans, 9));
    painter.setPen(QColor(170, 178, 200));
    painter.drawText(QPointF(38, 11), QStringLiteral("z"));
    painter.setFont(ArtFont(Face::Sans, 6));
    painter.drawText(QPointF(43.2, 6.5), QStringLiteral("z"));
}

} // namespace

QImage DrawSmileyTile(bool lit, int size)
{
    QImage tile = NewCanvas(size, size, Qt::black);
    {
        // The inner block destroys the painter, which ends its work on the image before BevelTile
        // changes the pixels.
        QPainter painter;
        BeginTilePainter(painter, tile);
        PaintBackdrop(painter, lit);
        PaintHead(painter, lit);
        // The snore needs at least 24 pixels, so a 16-pixel sleeping face shows only lids and
        // mouth.
        if (lit)
            PaintHappyFeatures(painter);
        else
            PaintSleepingFeatures(painter, size >= DetailedTileSize);
    }
    BevelTile(tile, OnGrid(size, 3), lit ? 0.5 : 0.2, 0.5, lit ? QColor(20, 60, 110) : QColor(10, 12, 18), GroutWidth(size));
    return tile;
}

} // namespace artgen
