// The keyboard's way onto the board: the cursor, its frame, and who takes the keys when.
#include "ui/access/boardcursor.h"

#include "ui/access/boardhost.h"
#include "ui/board/block.h"
#include "ui/board/cursorframe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include <functional>

namespace {

// Sees every mouse press on its way to a control of one window, whatever the control.
class TMouseWatch : public QObject
{
public:
    TMouseWatch(QWidget &window, std::function<void()> pressed)
        : QObject(&window)
        , FWindow(window)
        , FPressed(std::move(pressed))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->window() == &FWindow)
                FPressed();
        return false;
    }

private:
    QWidget &FWindow;
    std::function<void()> FPressed;
};

} // namespace

BoardKey BoardKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's arrows and Enter are the same keys.
    if (modifiers & ~Qt::KeypadModifier)
        return BoardKey::None;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return BoardKey::Move;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return BoardKey::Press;
    default:
        return BoardKey::None;
    }
}

int NextCursorIndex(int index, int key)
{
    const int row = TileRow(index);
    const int column = TileColumn(index);
    switch (key) {
    case Qt::Key_Left:
        return column > 0 ? index - 1 : index;
    case Qt::Key_Right:
        return column < BoardSize - 1 ? index + 1 : index;
    case Qt::Key_Up:
        return row > 0 ? index - BoardSize : index;
    case Qt::Key_Down:
        return row < BoardSize - 1 ? index + BoardSize : index;
    default:
        return index;
    }
}

// Keys reach the window itself whenever no control holds the focus, and whatever a focused
// control leaves alone comes on to it as well.
TBoardCursor::TBoardCursor(QWidget &window, const TBoardHost &host)
    : QObject(&window)
    , FWindow(window)
    , FHost(host)
{
    window.installEventFilter(this);
    for (QWidget *overlay : host.BoardOverlays())
        overlay->installEventFilter(this);
    // A mouse press anywhere in the window, on a tile, a button or a panel: the player has left
    // the keyboard, until the next key.
    new TMouseWatch(window, [this] {
        if (!FInUse)
            return;
        FInUse = false;
        Refresh();
    });
}

void TBoardCursor::CommandKeyUsed()
{
    if (FHost.BoardOpen())
        return;
    FInUse = true;
    Refresh();
}

bool TBoardCursor::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return watched == &FWindow && KeyPress(*static_cast<QKeyEvent *>(event));
    case QEvent::Hide:
        // A window being minimised hides its controls too; that is no change on the board.
        if (!event->spontaneous())
            DropFocusFrom(static_cast<QWidget *>(watched));
        return false;
    default:
        return false;
    }
}

bool TBoardCursor::KeyPress(const QKeyEvent &key)
{
    const BoardKey role = BoardKeyOf(key.key(), key.modifiers());
    if (role == BoardKey::None || !KeysReachBoard())
        return false;
    // Our buttons take Space themselves; Enter presses them as well.
    if (QPushButton *button = FocusedButton()) {
        if (role != BoardKey::Press)
            return false;
        if (!key.isAutoRepeat())
            button->click();
        return true;
    }
    // A panel with one button covers the board: Space or Enter is for that button at once,
    // however the level was closed.
    auto *button = qobject_cast<QPushButton *>(FHost.CoverControl());
    if (role == BoardKey::Press && button && !FHost.BoardOpen()) {
        FInUse = true;
        if (!key.isAutoRepeat())
            button->click();
        return true;
    }
    // The first key shows where the keyboard is and does nothing more.
    if (!FInUse || !FHost.BoardOpen()) {
        FInUse = true;
        Refresh();
        return true;
    }
    // A held Space or Enter presses once, as a held mouse button does.
    if (role == BoardKey::Press && !key.isAutoRepeat())
        Press();
    else if (role == BoardKey::Move)
        Move(key.key());
    return true;
}

// The tile takes the press exactly as from the mouse, with its index in place of the pointer's x.
void TBoardCursor::Press()
{
    TBlock *tile = FHost.BoardTiles()[FIndex];
    if (tile->OnMouseDown)
        tile->OnMouseDown(tile, Qt::NoButton, Qt::NoModifier, tile->BlockNumber(), TileSize / 2);
}

void TBoardCursor::Move(int key)
{
    const int next = NextCursorIndex(FIndex, key);
    if (next == FIndex)
        return;
    FIndex = next;
    Refresh();
}

// A control that is no longer on screen must not keep the keys: a hidden next-level button would
// otherwise take the next Space and skip a level.
void TBoardCursor::DropFocusFrom(QWidget *hidden)
{
    QWidget *focus = FWindow.focusWidget();
    if (focus && (focus == hidden || hidden->isAncestorOf(focus)))
        focus->clearFocus();
}

// While the keyboard is in use, the frame sits on the cursor's tile when the board is open, and
// otherwise the control of whatever covers the board takes the keys.
void TBoardCursor::Refresh()
{
    const bool shown = FInUse && FHost.BoardOpen();
    TBlock *tile = FHost.BoardTiles()[FIndex];
    if (shown && !FFrame) {
        FFrame = new TCursorFrame(FHost.BoardArea());
        FFrame->stackUnder(FHost.BoardOverlays().front());
    }
    const bool moved = FFrame && FFrame->pos() != tile->pos();
    if (FFrame) {
        FFrame->move(tile->pos());
        FFrame->setVisible(shown);
    }
    const bool placed = shown && (moved || !FShown);
    FShown = shown;
    if (placed)
        emit Placed(FIndex);
    // Handed over as by a key, so the button shows that it has the focus.
    if (FInUse && !shown)
        if (QWidget *control = FHost.CoverControl(); control && FWindow.focusWidget() != control)
            control->setFocus(Qt::ShortcutFocusReason);
}

// Nothing on the board acts while a menu is open, the menu bar is in menu mode or a box is up.
// The menu bar keeps the focus once menu mode ends, with no title highlighted; from then on it
// passes on the keys it has no use for.
bool TBoardCursor::KeysReachBoard() const
{
    const auto *bar = qobject_cast<const QMenuBar *>(QApplication::focusWidget());
    const bool menuMode = bar && bar->window() == &FWindow && bar->activeAction();
    return !QApplication::activePopupWidget() && !QApplication::activeModalWidget() && !menuMode;
}

QPushButton *TBoardCursor::FocusedButton() const
{
    auto *button = qobject_cast<QPushButton *>(FWindow.focusWidget());
    return button && button->isVisible() ? button : nullptr;
}
