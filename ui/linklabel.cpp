// A label that reads as a link and reports a click, and the line of labels around one.
#include "ui/linklabel.h"

#include "ui/textfit.h"

#include <QMouseEvent>
#include <vector>

namespace {

const QColor LinkColour(0, 0, 255);

} // namespace

TLinkLabel::TLinkLabel(const QString &text, const QFont &font, QWidget *parent)
    : QLabel(text, parent)
{
    QFont linkFont = font;
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::WindowText, LinkColour);
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

// Like a button, the link acts when the left button is let go over it.
void TLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void FitInLine(std::initializer_list<QLabel *> labels, int rightEdge)
{
    const std::vector<QLabel *> line(labels);
    std::vector<int> gaps(line.size(), 0); // the designed room before each label
    int textWidth = 0, gapWidth = 0;
    for (size_t k = 0; k < line.size(); ++k) {
        if (k > 0)
            gaps[k] = qMax(0, line[k]->x() - line[k - 1]->geometry().right() - 1);
        gapWidth += gaps[k];
        textWidth += line[k]->fontMetrics().horizontalAdvance(line[k]->text());
    }
    // A line too long for its place is narrowed as a whole, so its words stay alike, and packed
    // with its designed gaps.
    const int room = rightEdge - line.front()->x() - gapWidth;
    if (textWidth > room) {
        int x = line.front()->x();
        for (size_t k = 0; k < line.size(); ++k) {
            QLabel *label = line[k];
            const int advance = label->fontMetrics().horizontalAdvance(label->text());
            label->setFont(FittingFont(label->font(), {label->text()}, advance * room / textWidth));
            x += gaps[k];
            label->setGeometry(x, label->y(), label->fontMetrics().horizontalAdvance(label->text()),
                               label->height());
            x += label->width();
        }
        return;
    }
    int shift = 0;
    for (size_t k = 0; k < line.size(); ++k) {
        QLabel *label = line[k];
        label->move(label->x() + shift, label->y());
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->width()) {
            shift += needed - label->width();
            label->resize(needed, label->height());
        }
    }
}
