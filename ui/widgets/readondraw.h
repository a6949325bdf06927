// An icon whose pictures are read the first time it is drawn or measured.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QStringList>

// An icon made now and seldom drawn (the menu bar's extension arrow shows only when its titles do
// not fit) costs nothing until then: its pictures, one a size, are read at the first use.
class TReadOnDraw : public QIconEngine
{
public:
    explicit TReadOnDraw(QStringList pictures);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    QIcon &Icon();

    QStringList FPictures;
    QIcon FIcon; // empty until first used
};
