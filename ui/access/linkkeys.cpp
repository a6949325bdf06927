// The keys that reach and follow a link, and the link a screen reader finds.
#include "ui/access/linkkeys.h"

#include "ui/widgets/linklabel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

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
    new TLinkKeys(link, std::move(follow));
    // A screen reader may have met the control before it became a link: it meets it anew.
    ForgetAccessible(link);
}

void ForgetAccessible(QWidget *widget)
{
    // Asking makes the interface if there was none; either way the one made now is dropped.
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

const TLinkKeys *LinkOf(const QWidget *widget)
{
    return widget->findChild<TLinkKeys *>(QString(), Qt::FindDirectChildrenOnly);
}

void MakeLink(TLinkLabel *link)
{
    MakeLink(link, [link] { emit link->Click(); });
}
