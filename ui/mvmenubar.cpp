// A tool-bar strip that shows an unattached menu model as a row of drop-down menu titles.
#include "ui/mvmenubar.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

bool CanOpen(const QAction *title)
{
    return title->isVisible() && title->isEnabled() && title->menu();
}

// Arrival by keyboard highlights the first entry that can be chosen, without opening it
// should it have a sub-menu: exactly what Down does in a menu with nothing highlighted.
void HighlightFirstEntry(QMenu *menu)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
}

} // namespace

int NextMenuTitle(const std::vector<bool> &canOpen, int from, int step)
{
    const int count = int(canOpen.size());
    for (int i = 1; i < count; ++i) {
        const int candidate = ((from + i * step) % count + count) % count;
        if (canOpen[candidate])
            return candidate;
    }
    return from;
}

MVMenuBar::MVMenuBar(QWidget *owner)
    : QToolBar(owner)
    , Titles(new QMenuBar(this))
{
    setMovable(false);
    setFloatable(false);
    setContentsMargins(0, 0, 0, 0);
    // No right-click menu: a main window's tool-bar menu could otherwise hide the only menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Kept inside the window on every platform, never handed to a global menu bar.
    Titles->setNativeMenuBar(false);
    Titles->installEventFilter(this);
    addWidget(Titles);
}

QMenu *MVMenuBar::Menu() const
{
    return Model;
}

void MVMenuBar::SetMenu(QMenu *Value)
{
    if (Value == Model)
        return;
    RemoveButtons();
    Model = Value;
    if (Model)
        AddButtons();
}

int MVMenuBar::ButtonCount() const
{
    return int(Titles->actions().size());
}

QRect MVMenuBar::ButtonRect(int i) const
{
    const QList<QAction *> items = Titles->actions();
    if (i < 0 || i >= items.size())
        return {};
    const QRect inTitles = Titles->actionGeometry(items.at(i));
    if (inTitles.isEmpty())
        return {};
    return inTitles.translated(Titles->mapTo(this, QPoint(0, 0)));
}

void MVMenuBar::RemoveButtons()
{
    const QList<QAction *> items = Titles->actions();
    for (QAction *item : items)
        Titles->removeAction(item);
}

void MVMenuBar::AddButtons()
{
    Titles->addActions(Model->actions());
}

bool MVMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // An open drop-down hands the arrow keys it has no use for on to the titles.
    if (watched == Titles && event->type() == QEvent::KeyPress)
        return StepOpenMenu(static_cast<QKeyEvent *>(event)->key());
    return QToolBar::eventFilter(watched, event);
}

// With a drop-down open, Left and Right go to the previous or next title that can open. Qt
// leaves skipping disabled titles to the style, and some styles stop on them.
bool MVMenuBar::StepOpenMenu(int key)
{
    int step = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    QAction *current = Titles->activeAction();
    if (step == 0 || !current || !current->menu() || !current->menu()->isVisible())
        return false;
    if (Titles->isRightToLeft())
        step = -step;
    const QList<QAction *> titles = Titles->actions();
    std::vector<bool> canOpen;
    for (const QAction *title : titles)
        canOpen.push_back(CanOpen(title));
    QAction *next = titles.at(NextMenuTitle(canOpen, int(titles.indexOf(current)), step));
    if (next != current) {
        Titles->setActiveAction(next);
        HighlightFirstEntry(next->menu());
    }
    return true;
}

void MVMenuBar::paintEvent(QPaintEvent *)
{
    // Flat: no tool-bar panel and no border edges; the titles paint themselves.
}
