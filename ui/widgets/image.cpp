// A picture control: shows one picture, optionally centred, stretched or transparent.
#include "ui/widgets/image.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *owner)
    : QWidget(owner)
{
}

void TImage::SetPicture(const QPixmap &picture)
{
    FPicture = picture;
    Refresh();
}

void TImage::SetTransparent(bool transparent)
{
    FTransparent = transparent;
    Refresh();
}

void TImage::SetCenter(bool center)
{
    FCenter = center;
    update();
}

void TImage::SetStretch(bool stretch)
{
    FStretch = stretch;
    update();
}

void TImage::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    Refresh();
}

void TImage::Refresh()
{
    FPainted = FPicture;
    if (FTransparent && !FPicture.isNull()) {
        const QImage image = FPicture.toImage();
        const QColor background = image.pixelColor(0, image.height() - 1);
        FPainted.setMask(FPicture.createMaskFromColor(background, Qt::MaskInColor));
    }
    if (FAutoSize && !FPicture.isNull())
        resize(FPicture.deviceIndependentSize().toSize());
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (FPainted.isNull())
        return;
    QPainter painter(this);
    // A picture drawn for another pixel density is scaled smoothly, never by dropping pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (FStretch) {
        painter.drawPixmap(rect(), FPainted);
        return;
    }
    QPoint origin(0, 0);
    const QSize shown = FPainted.deviceIndependentSize().toSize();
    if (FCenter)
        origin = QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.drawPixmap(origin, FPainted);
}

// A press inside the picture belongs to it: nothing under it receives the press.
void TImage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
