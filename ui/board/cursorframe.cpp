// The keyboard's frame on the board.
#include "ui/board/cursorframe.h"

#include "ui/board/block.h"

#include <QPainter>
#include <QPainterPath>

TCursorFrame::TCursorFrame(QWidget *board)
    : QWidget(board)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(TileSize, TileSize);
}

void TCursorFrame::paintEvent(QPaintEvent *)
{
    constexpr qreal Outer = 1, Band = 3, Inner = 1;
    QPainter painter(this);
    const QRectF whole = rect();
    const auto ring = [&](qreal inset, qreal width, const QColor &colour) {
        const QRectF outside = whole.adjusted(inset, inset, -inset, -inset);
        const QRectF inside = outside.adjusted(width, width, -width, -width);
        // The default odd-even fill leaves the inner rectangle unpainted, so the tile shows
        // through.
        QPainterPath path;
        path.addRect(outside);
        path.addRect(inside);
        painter.fillPath(path, colour);
    };
    // Each inset sums the widths outside it, so the bands meet without gap or overlap: 0 to 1, 1
    // to 4 and 4 to 5 pixels from the edge, leaving 38 of 48 open.
    ring(0, Outer, Qt::black);
    ring(Outer, Band, QColor(255, 214, 0));
    ring(Outer + Band, Inner, Qt::black);
}
