// An icon whose pictures are read the first time it is drawn or measured.
#include "ui/widgets/readondraw.h"

#include "ui/platform/artwork.h"

#include <utility>

TReadOnDraw::TReadOnDraw(QStringList pictures)
    : FPictures(std::move(pictures))
{
}

// Painting and every size or pixmap query go through here, so whichever comes first does the
// reading and the later ones reuse FIcon.
QIcon &TReadOnDraw::Icon()
{
    // The null icon is itself the mark for not read yet: should no picture give a pixmap, it stays
    // null and the next call tries again.
    if (FIcon.isNull()) {
        for (const QString &picture : std::as_const(FPictures))
            FIcon.addPixmap(ReadPicture(picture));
    }
    return FIcon;
}

void TReadOnDraw::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize TReadOnDraw::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return Icon().actualSize(size, mode, state);
}

QPixmap TReadOnDraw::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return Icon().pixmap(size, mode, state);
}

QPixmap TReadOnDraw::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                  qreal scale)
{
    return Icon().pixmap(size, scale, mode, state);
}

QList<QSize> TReadOnDraw::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return Icon().availableSizes(mode, state);
}

QIconEngine *TReadOnDraw::clone() const
{
    // Only the names are handed on, so a copy reads its pictures at its own first use, even if
    // this one already has them.
    return new TReadOnDraw(FPictures);
}

QString TReadOnDraw::key() const
{
    return QStringLiteral("TReadOnDraw");
}
