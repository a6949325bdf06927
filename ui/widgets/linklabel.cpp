// A label that reads as a link and reports a click, the keys that reach and follow a link, and
// the line of labels around one.
#include "ui/widgets/linklabel.h"

#include "ui/widgets/contrast.h"
#include "ui/widgets/textfit.h"

#include <QMouseEvent>
#include <vector>

namespace {

int TextAdvance(const QLabel *label)
{
    return LineWidth(label->font(), label->text());
}

// Widens each label whose text outgrows it and moves the ones after it along; returns where
// the line ends.
int ShiftAlong(const std::vector<QLabel *> &line)
{
    int shift = 0;
    for (QLabel *label : line) {
        label->move(label->x() + shift, label->y());
        const int needed = TextAdvance(label);
        if (needed > label->width()) {
            shift += needed - label->width();
            label->resize(needed, label->height());
        }
    }
    return line.back()->geometry().right() + 1;
}

// Sets the labels side by side at their texts' widths with the designed gaps between them,
// narrowing the whole line when it is still too long for its room.
void Pack(const std::vector<QLabel *> &line, const std::vector<int> &gaps, int room)
{
    int textWidth = 0;
    for (const QLabel *label : line)
        textWidth += TextAdvance(label);
    int x = line.front()->x();
    for (size_t k = 0; k < line.size(); ++k) {
        QLabel *label = line[k];
        if (textWidth > room)
            label->setFont(FittingFont(label->font(), {label->text()},
                                       TextAdvance(label) * room / textWidth));
        x += gaps[k];
        label->setGeometry(x, label->y(), TextAdvance(label), label->height());
        x += label->width();
    }
}

} // namespace

TLinkLabel::TLinkLabel(const QString &text, const QFont &font, QWidget *parent)
    : TSetLines(text, parent)
{
    QFont linkFont = font;
    linkFont.setUnderline(true);
    setFont(linkFont);
    Recolour();
    setCursor(Qt::PointingHandCursor);
}

// The link's colour follows its background, which the desktop's palette may change at any time.
void TLinkLabel::Recolour()
{
    QPalette colours = palette();
    const QColor link = ReadableLinkColour(colours.color(QPalette::Active, backgroundRole()),
                                           colours.color(QPalette::Active, QPalette::Link));
    if (colours.color(QPalette::Active, QPalette::WindowText) == link
        && colours.color(QPalette::Disabled, QPalette::WindowText) == link)
        return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::WindowText, link);
    FRecolouring = true;
    setPalette(colours);
    FRecolouring = false;
}

void TLinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !FRecolouring)
        Recolour();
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
    int gapWidth = 0;
    for (size_t k = 1; k < line.size(); ++k) {
        gaps[k] = qMax(0, line[k]->x() - line[k - 1]->geometry().right() - 1);
        gapWidth += gaps[k];
    }
    if (ShiftAlong(line) > rightEdge)
        Pack(line, gaps, rightEdge - line.front()->x() - gapWidth);
}
