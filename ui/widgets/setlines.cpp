// A text whose lines keep their designed distance.
#include "ui/widgets/setlines.h"

#include "ui/widgets/textfit.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

// Each line stands on its own designed line, one under the other, as tall as the face's Windows
// ascent and descent make it, its baseline the ascent below its top; a line whose letters come
// from a taller face stands taller. The lines together sit in the label by its alignment.
void TSetLines::paintEvent(QPaintEvent *event)
{
    const std::optional<TLineSet> designed = DesignedLines(font());
    if (!designed) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect room = contentsRect();
    QString laid = text();
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, font());
    QTextOption option(alignment());
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        const qreal ascent = std::max<qreal>(designed->Ascent, line.ascent());
        line.setPosition(QPointF(0, height + ascent - line.ascent()));
        height += std::max<qreal>(designed->Ascent + designed->Descent, line.height());
    }
    layout.endLayout();
    qreal top = room.top();
    if (alignment() & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += room.height() - height;
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(room.left(), top));
}
