// A tool-bar strip that shows an unattached menu model as a row of drop-down menu titles.
#include "ui/widgets/mvmenubar.h"

#include "ui/widgets/textfit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <algorithm>

namespace {

// Smaller than this a title is no longer read at a glance.
constexpr int MinimumTitlePixels = 7;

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
    , FTitles(new QMenuBar(this))
{
    setMovable(false);
    setFloatable(false);
    setContentsMargins(0, 0, 0, 0);
    // No right-click menu: a main window's tool-bar menu could otherwise hide the only menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Kept inside the window on every platform, never handed to a global menu bar.
    FTitles->setNativeMenuBar(false);
    FTitles->installEventFilter(this);
    addWidget(FTitles);
}

// The titles sit in the middle of the strip, as far from its edges as the style asks where they
// have the room; a strip lower than that, in a zoomed-out game, brings the edges closer, so the
// titles still show instead of folding away behind the tool bar's extension button.
void MVMenuBar::resizeEvent(QResizeEvent *event)
{
    if (!FStyleMargins)
        FStyleMargins = layout()->contentsMargins();
    FitTitles();
    const int room = std::max(0, (height() - FTitles->sizeHint().height()) / 2);
    QMargins margins = *FStyleMargins;
    margins.setTop(std::min(margins.top(), room));
    margins.setBottom(std::min(margins.bottom(), room));
    layout()->setContentsMargins(margins);
    QToolBar::resizeEvent(event);
}

// Titles whose letters stand taller than the strip inside its frame, as Japanese ones do in a game
// zoomed out, come a size smaller until they show whole.
void MVMenuBar::FitTitles()
{
    const int room = height() - 2 * style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    QFont font = FTitles->font();
    while (FTitles->sizeHint().height() > room) {
        const int pixels = PixelsOf(font);
        if (pixels <= MinimumTitlePixels)
            break;
        font.setPixelSize(pixels - 1);
        FTitles->setFont(font);
    }
}

QMenu *MVMenuBar::Menu() const
{
    return FMenu;
}

void MVMenuBar::SetMenu(QMenu *Value)
{
    if (Value == FMenu)
        return;
    RemoveButtons();
    FMenu = Value;
    if (FMenu)
        AddButtons();
}

int MVMenuBar::ButtonCount() const
{
    return int(FTitles->actions().size());
}

QRect MVMenuBar::ButtonRect(int i) const
{
    const QList<QAction *> items = FTitles->actions();
    if (i < 0 || i >= items.size())
        return {};
    const QRect inTitles = FTitles->actionGeometry(items.at(i));
    if (inTitles.isEmpty())
        return {};
    return inTitles.translated(FTitles->mapTo(this, QPoint(0, 0)));
}

void MVMenuBar::RemoveButtons()
{
    const QList<QAction *> items = FTitles->actions();
    for (QAction *item : items) {
        if (item->menu())
            item->menu()->removeEventFilter(this);
        FTitles->removeAction(item);
    }
}

void MVMenuBar::AddButtons()
{
    FTitles->addActions(FMenu->actions());
    for (QAction *item : FTitles->actions())
        if (item->menu())
            item->menu()->installEventFilter(this);
}

// Escape in a drop-down closes it and leaves menu mode at once: the keys go back to where they
// were before, not to the title, where a player who cannot see it would be lost. Qt closes the
// drop-down; the titles are then told Escape as well.
void MVMenuBar::LeaveMenuMode()
{
    if (!FTitles->hasFocus() || QApplication::activePopupWidget())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(FTitles, &escape);
}

bool MVMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FTitles && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        QMetaObject::invokeMethod(this, &MVMenuBar::LeaveMenuMode, Qt::QueuedConnection);
    // An open drop-down hands the arrow keys it has no use for on to the titles.
    if (watched == FTitles && event->type() == QEvent::KeyPress)
        return StepOpenMenu(static_cast<QKeyEvent *>(event)->key());
    // Menu mode ended keeps the focus on the titles when nothing had it before. The keyboard
    // is on no title then, and a mouse passing over one only hovers it: without the focus it is
    // drawn hovered, not chosen.
    if (watched == FTitles && event->type() == QEvent::MouseMove && FTitles->hasFocus()
        && !FTitles->activeAction())
        FTitles->clearFocus();
    return QToolBar::eventFilter(watched, event);
}

// With a drop-down open, Left and Right go to the previous or next title that can open. Qt
// leaves skipping disabled titles to the style, and some styles stop on them.
bool MVMenuBar::StepOpenMenu(int key)
{
    int step = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    QAction *current = FTitles->activeAction();
    if (step == 0 || !current || !current->menu() || !current->menu()->isVisible())
        return false;
    if (FTitles->isRightToLeft())
        step = -step;
    const QList<QAction *> titles = FTitles->actions();
    std::vector<bool> canOpen;
    for (const QAction *title : titles)
        canOpen.push_back(CanOpen(title));
    QAction *next = titles.at(NextMenuTitle(canOpen, int(titles.indexOf(current)), step));
    if (next != current) {
        FTitles->setActiveAction(next);
        HighlightFirstEntry(next->menu());
    }
    return true;
}

void MVMenuBar::paintEvent(QPaintEvent *)
{
    // Flat: no tool-bar panel and no border edges; the titles paint themselves.
}
