// A label that reads as a link and reports a click, the keys that reach and follow a link, and
// the line of labels around one.
#include "ui/linklabel.h"

#include "ui/contrast.h"
#include "ui/panelaccessible.h"
#include "ui/textfit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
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

namespace {

// Tab is the only way the keys come to a link. A window hands its focus to its first control that
// takes Tab when it comes to the front, and on to the next one when the control holding it is
// hidden; a link must not be that control, or Space would open the web page instead of pressing
// the board. So links take Tab focus only while Tab is being pressed.
class TTabGate : public QObject
{
public:
    static TTabGate &Instance()
    {
        static TTabGate *gate = [] {
            auto *made = new TTabGate(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        return *gate;
    }

    void Add(QWidget *link)
    {
        FLinks << link;
        link->setFocusPolicy(Qt::NoFocus);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        const Qt::FocusPolicy policy =
            key == Qt::Key_Tab || key == Qt::Key_Backtab ? Qt::TabFocus : Qt::NoFocus;
        FLinks.removeAll(nullptr);
        for (QWidget *link : std::as_const(FLinks))
            link->setFocusPolicy(policy);
        return false;
    }

private:
    using QObject::QObject;
    QList<QPointer<QWidget>> FLinks;
};

} // namespace

TLinkKeys::TLinkKeys(QWidget *link, std::function<void()> follow)
    : QObject(link)
    , FLink(link)
    , FFollow(std::move(follow))
{
    TTabGate::Instance().Add(link);
    link->installEventFilter(this);
}

bool TLinkKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FLink)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        FLink->update();
        return false;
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
    ForgetAccessible(link);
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
