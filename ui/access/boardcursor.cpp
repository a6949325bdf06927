// The keyboard's way onto the board: the cursor, its frame, and who takes the keys when.
#include "ui/access/boardcursor.h"

#include "ui/access/boardhost.h"
#include "rules/pressrule.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include <functional>

// Sees every key and mouse press of the program on its way, whatever the window: says whether the
// player's last press was a key, and tells of each mouse press on a control of one window.
class TInputWatch : public QObject
{
public:
    TInputWatch(QWidget &window, std::function<void()> mousePressed)
        : QObject(&window)
        , FWindow(window)
        , FMousePressed(std::move(mousePressed))
    {
        qApp->installEventFilter(this);
    }

    bool LastWasKey() const { return FLastWasKey; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            FLastWasKey = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            FLastWasKey = false;
            if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->window() == &FWindow)
                FMousePressed();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget &FWindow;
    std::function<void()> FMousePressed;
    bool FLastWasKey = false;
};

namespace {

bool IsQuestion(BoardKey role)
{
    return role == BoardKey::ReadLit || role == BoardKey::ReadRow || role == BoardKey::ReadColumn
           || role == BoardKey::ReadStatus;
}

} // namespace

BoardKey BoardKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's arrows, Home, End and Enter are the same keys.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier)
        return key == Qt::Key_Home || key == Qt::Key_End ? BoardKey::Move
               : key == Qt::Key_R                        ? BoardKey::Restart
                                                         : BoardKey::None;
    if (held == Qt::ShiftModifier)
        return key == Qt::Key_N ? BoardKey::PreviousLit : BoardKey::None;
    if (held)
        return BoardKey::None;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return BoardKey::Move;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return BoardKey::Press;
    case Qt::Key_N:
        return BoardKey::NextLit;
    case Qt::Key_L:
        return BoardKey::ReadLit;
    case Qt::Key_R:
        return BoardKey::ReadRow;
    case Qt::Key_C:
        return BoardKey::ReadColumn;
    case Qt::Key_S:
        return BoardKey::ReadStatus;
    default:
        return BoardKey::None;
    }
}

int NextCursorIndex(int index, int key, Qt::KeyboardModifiers modifiers)
{
    const int row = TileRow(index);
    const int column = TileColumn(index);
    const bool corner = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    constexpr int Last = BoardSize - 1;
    switch (key) {
    case Qt::Key_Left:
        return column > 0 ? index - 1 : index;
    case Qt::Key_Right:
        return column < Last ? index + 1 : index;
    case Qt::Key_Up:
        return row > 0 ? index - BoardSize : index;
    case Qt::Key_Down:
        return row < Last ? index + BoardSize : index;
    case Qt::Key_Home:
        return corner ? TileIndex(0, 0) : TileIndex(row, 0);
    case Qt::Key_End:
        return corner ? TileIndex(Last, Last) : TileIndex(row, Last);
    case Qt::Key_PageUp:
        return TileIndex(0, column);
    case Qt::Key_PageDown:
        return TileIndex(Last, column);
    default:
        return index;
    }
}

// Keys reach the window itself whenever no control holds the focus, and whatever a focused
// control leaves alone comes on to it as well.
TBoardCursor::TBoardCursor(QWidget &window, TBoardHost &host)
    : QObject(&window)
    , FWindow(window)
    , FHost(host)
{
    window.installEventFilter(this);
    for (QWidget *overlay : host.BoardOverlays())
        overlay->installEventFilter(this);
    // The board is a stop of Tab, between the links, and the window's first: it has the keys
    // whenever the window comes to the front with nothing else holding them.
    host.BoardArea()->setFocusPolicy(Qt::TabFocus);
    host.BoardArea()->installEventFilter(this);
    // A mouse press anywhere in the window, on a tile, a button or a panel: the player has left
    // the keyboard, until the next key.
    FInput = new TInputWatch(window, [this] {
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
        // The control of what covers the board would take the arrows for itself, in silence.
        return (watched == &FWindow || (watched == FHost.CoverControl() && !FHost.BoardOpen()))
               && KeyPress(*static_cast<QKeyEvent *>(event));
    case QEvent::Hide:
        // A window being minimised hides its controls too; that is no change on the board.
        if (!event->spontaneous())
            DropFocusFrom(static_cast<QWidget *>(watched));
        return false;
    case QEvent::FocusIn:
        if (watched == FHost.BoardArea())
            BoardFocused(static_cast<QFocusEvent *>(event)->reason());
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
    if (role == BoardKey::Restart) {
        emit Unused(role);
        return true;
    }
    // Our buttons take Space themselves; Enter presses them as well. The board's other keys on
    // the button of what covers the board are answered.
    if (QPushButton *button = FocusedButton()) {
        if (role != BoardKey::Press && FHost.BoardOpen())
            return false;
        if (role != BoardKey::Press) {
            emit Unused(role);
            return true;
        }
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
    // The first key shows where the keyboard is and moves or presses nothing; a question is
    // answered at once.
    const bool first = !FInUse;
    if (first || !FHost.BoardOpen()) {
        FInUse = true;
        Refresh();
        if (FHost.BoardOpen() && IsQuestion(role))
            emit Asked(role, FIndex);
        else if (!first)
            emit Unused(role);
        return true;
    }
    switch (role) {
    case BoardKey::Press:
        // A held Space or Enter presses once, as a held mouse button does.
        if (!key.isAutoRepeat())
            Press();
        break;
    case BoardKey::Move:
        MoveTo(NextCursorIndex(FIndex, key.key(), key.modifiers()));
        break;
    case BoardKey::NextLit:
    case BoardKey::PreviousLit: {
        const int lit = NextLitTile(FHost.ShownBoard(), FIndex, role == BoardKey::NextLit ? 1 : -1);
        if (lit == FIndex)
            emit Placed(FIndex); // the only lit tile: heard again
        else if (lit != NoTile)
            MoveTo(lit);
        break;
    }
    default:
        emit Asked(role, FIndex);
        break;
    }
    return true;
}

// The tile takes the press through the same door as a click on it.
void TBoardCursor::Press()
{
    FHost.PressTile(FIndex);
}

// A move that goes nowhere is against the edge; a jump to the only lit tile reads it again.
void TBoardCursor::MoveTo(int index)
{
    if (index == FIndex) {
        emit Edged(FIndex);
        return;
    }
    FIndex = index;
    Refresh();
}

// Tab brings the keys to the board, and so does the window coming back to the front after a
// dialog or a menu left by a key. Either way the player hears where the cursor is. A mouse
// player's window coming to the front shows nothing.
void TBoardCursor::BoardFocused(Qt::FocusReason reason)
{
    if (FGivingFocus)
        return;
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || FInput->LastWasKey())
        FInUse = true;
    if (!FInUse)
        return;
    // After the board itself has been told to have the focus, so that the tile is heard last.
    QMetaObject::invokeMethod(this, [this] {
        if (FShown && FHost.BoardOpen())
            emit Placed(FIndex);
        else
            Refresh();
    }, Qt::QueuedConnection);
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
    // A covered board is no stop of Tab: the keys go round what covers it.
    FHost.BoardArea()->setFocusPolicy(FHost.BoardOpen() ? Qt::TabFocus : Qt::NoFocus);
    if (QWidget *control = FHost.CoverControl())
        control->installEventFilter(this);
    const bool placed = shown && FHost.CursorTile() != FIndex;
    FHost.ShowCursorFrame(shown ? FIndex : NoTile);
    FShown = shown;
    // Keys that nothing holds are the board's, so that Tab goes on from here.
    if (shown && (!FWindow.focusWidget() || !FWindow.focusWidget()->isVisible())) {
        FGivingFocus = true;
        FHost.BoardArea()->setFocus(Qt::OtherFocusReason);
        FGivingFocus = false;
    }
    if (placed)
        emit Placed(FIndex);
    // Handed over as by a key, so the button shows that it has the focus.
    if (FInUse && !shown)
        if (QWidget *control = FHost.CoverControl(); control && FWindow.focusWidget() != control)
            control->setFocus(Qt::ShortcutFocusReason);
}

// Nothing on the board acts while a menu is open, the menu bar is in menu mode or a box is up.
// Should the menu bar keep the focus once menu mode ends, with no title highlighted, it passes on
// the keys it has no use for.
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
