// A label that reads as a link and reports a click, the keys that reach and follow a link, and
// the line of labels around one.
#include "ui/linklabel.h"

#include "ui/contrast.h"
#include "ui/panelaccessible.h"
#include "ui/textfit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <vector>

namespace {

int TextAdvance(const QLabel *label)
{
    return label->fontMetrics().horizontalAdvance(label->text());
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
    : QLabel(text, parent)
{
    QFont linkFont = font;
    linkFont.setUnderline(true);
    setFont(linkFont);
    Recolour();
    setCursor(Qt::PointingHandCursor);
    MakeLink(this, [this] { emit Click(); });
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

TLinkKeys::TLinkKeys(QWidget *link, std::function<void()> follow)
    : QObject(link)
    , FLink(link)
    , FFollow(std::move(follow))
{
    link->setFocusPolicy(Qt::TabFocus);
    link->installEventFilter(this);
}

bool TLinkKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FLink)
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        // A window coming to the front hands its focus to its first control that takes Tab when
        // none has it; a link takes the keys only when the player brings them, so that Space
        // goes on pressing the board.
        if (!FByKeys && FLink->focusPolicy() != Qt::NoFocus) {
            FLink->setFocusPolicy(Qt::NoFocus);
            QTimer::singleShot(0, FLink, [link = FLink] { link->setFocusPolicy(Qt::TabFocus); });
        }
        return false;
    case QEvent::FocusIn:
        FByKeys = true;
        FLink->update();
        return false;
    case QEvent::FocusOut: {
        // A box or a menu takes the keys for a while, and gives them back here.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            FByKeys = false;
        FLink->update();
        return false;
    }
    case QEvent::KeyPress:
        return KeyPress(*static_cast<QKeyEvent *>(event));
    case QEvent::Paint:
        Paint(static_cast<QPaintEvent *>(event));
        return true;
    default:
        return false;
    }
}

// Enter and Space follow the link once however long they are held; an arrow hands the keys back
// to the window, so that the board's cursor moves and the next Space presses a tile.
bool TLinkKeys::KeyPress(const QKeyEvent &key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!key.isAutoRepeat())
            Follow();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        FLink->clearFocus();
        return false;
    default:
        return false;
    }
}

// The link as it always looks, and while it has the keys a dotted frame around it, dark and light
// by turns so that it shows on any background.
void TLinkKeys::Paint(QPaintEvent *event)
{
    static_cast<QObject *>(FLink)->event(event);
    if (!FLink->hasFocus())
        return;
    QPainter painter(FLink);
    const QRect frame = FLink->rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(frame);
}

void MakeLink(QWidget *link, std::function<void()> follow)
{
    InstallPanelAccessibility();
    new TLinkKeys(link, std::move(follow));
    // A screen reader may have met the control before it became a link: it meets it anew.
    if (QAccessible::isActive())
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(link)));
}

const TLinkKeys *LinkOf(const QWidget *widget)
{
    return widget->findChild<TLinkKeys *>(QString(), Qt::FindDirectChildrenOnly);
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
