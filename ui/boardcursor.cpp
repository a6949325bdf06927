// The keyboard's way onto the board: the cursor, its frame, and who takes the keys when.
#include "ui/boardcursor.h"

#include "ui/boardaccessible.h"
#include "ui/mainwindow.h"
#include "ui/mvmenubar.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <functional>

namespace {

// A frame of black, yellow and black bands: one of them stands out on every tile set's faces,
// light or dark, and on the blocker.
class TCursorFrame : public QWidget
{
public:
    explicit TCursorFrame(QWidget *board)
        : QWidget(board)
    {
        // Presses go through to the tile under the frame.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(TileSize, TileSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr qreal Outer = 1, Band = 3, Inner = 1;
        QPainter painter(this);
        const QRectF whole = rect();
        const auto ring = [&](qreal inset, qreal width, const QColor &colour) {
            const QRectF outside = whole.adjusted(inset, inset, -inset, -inset);
            const QRectF inside = outside.adjusted(width, width, -width, -width);
            QPainterPath path;
            path.addRect(outside);
            path.addRect(inside);
            painter.fillPath(path, colour);
        };
        ring(0, Outer, Qt::black);
        ring(Outer, Band, QColor(255, 214, 0));
        ring(Outer + Band, Inner, Qt::black);
    }
};

bool IsShown(const QWidget *widget)
{
    return widget && !widget->isHidden();
}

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
// control leaves alone comes on to it as well; the overlays say when the board is closed.
TBoardCursor::TBoardCursor(TForm1 &form)
    : QObject(&form)
    , FForm(form)
{
    form.installEventFilter(this);
    for (QWidget *overlay : {static_cast<QWidget *>(form.ImgLevelComplete),
                             static_cast<QWidget *>(form.ButNextLevel),
                             static_cast<QWidget *>(form.Panel2), static_cast<QWidget *>(form.Panel3),
                             static_cast<QWidget *>(form.Panel4)})
        overlay->installEventFilter(this);
    // A mouse press anywhere in the window, on a tile, a button or a panel: the player has left
    // the keyboard, until the next key.
    new TMouseWatch(form, [this] {
        if (!FInUse)
            return;
        FInUse = false;
        Refresh();
    });
    // The window's command keys are keys too: one that leaves the board covered, Ctrl+I above
    // all, hands the keys to what covers it, so that a screen reader follows them there.
    for (QAction *command : {form.NewGame, form.RestartLevel, form.Help})
        connect(command, &QAction::triggered, this, [this] {
            if (BoardOpen())
                return;
            FInUse = true;
            Refresh();
        });
}

bool TBoardCursor::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return watched == &FForm && KeyPress(*static_cast<QKeyEvent *>(event));
    case QEvent::Hide:
        // A window being minimised hides its controls too; that is no change on the board.
        if (!event->spontaneous()) {
            DropFocusFrom(static_cast<QWidget *>(watched));
            ListenForEscape();
            Refresh();
        }
        return false;
    case QEvent::Show:
        if (!event->spontaneous()) {
            ListenForEscape();
            Refresh();
        }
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
    auto *button = qobject_cast<QPushButton *>(OverlayControl());
    if (role == BoardKey::Press && button && !BoardOpen()) {
        FInUse = true;
        if (!key.isAutoRepeat())
            button->click();
        return true;
    }
    // The first key shows where the keyboard is and does nothing more.
    if (!FInUse || !BoardOpen()) {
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
    TBlock *tile = FForm.Blocks[FIndex];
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
    QWidget *focus = FForm.focusWidget();
    if (focus && (focus == hidden || hidden->isAncestorOf(focus)))
        focus->clearFocus();
}

// While the keyboard is in use, the frame sits on the cursor's tile when the board is open, and
// otherwise the button of whatever covers the board takes the keys.
void TBoardCursor::Refresh()
{
    const bool shown = FInUse && BoardOpen();
    if (shown && !FFrame) {
        FFrame = new TCursorFrame(FForm.BoardPanel);
        FFrame->stackUnder(FForm.ImgLevelComplete);
    }
    const bool moved = FFrame && FFrame->pos() != FForm.Blocks[FIndex]->pos();
    if (FFrame) {
        FFrame->move(FForm.Blocks[FIndex]->pos());
        FFrame->setVisible(shown);
    }
    const bool announce = shown && (moved || !FShown);
    FShown = shown;
    if (announce) {
        AnnounceFocusedTile(FForm.Blocks[FIndex]);
        if (!FToldKeys)
            Announce(FForm.Blocks[FIndex], BoardKeysHelp());
        FToldKeys = true;
    }
    // Handed over as by a key, so the button shows that it has the focus.
    if (FInUse && !shown)
        if (QWidget *control = OverlayControl(); control && FForm.focusWidget() != control)
            control->setFocus(Qt::ShortcutFocusReason);
}

// Escape closes the instructions, as their own button does. It is a key of the window, so that
// it also reaches past a menu bar that kept the focus after menu mode; a menu or menu mode that
// is still open takes Escape first.
void TBoardCursor::ListenForEscape()
{
    const bool helpShown = IsShown(FForm.Panel4);
    if (helpShown && !FCloseHelp) {
        FCloseHelp = new QAction(this);
        FCloseHelp->setShortcut(QKeySequence(Qt::Key_Escape));
        FCloseHelp->setShortcutContext(Qt::WindowShortcut);
        connect(FCloseHelp, &QAction::triggered, FForm.Button2, &QPushButton::click);
        FForm.addAction(FCloseHelp);
    }
    if (FCloseHelp)
        FCloseHelp->setEnabled(helpShown);
}

bool TBoardCursor::BoardOpen() const
{
    return !IsShown(FForm.ImgLevelComplete) && !IsShown(FForm.ButNextLevel)
           && !IsShown(FForm.Panel2) && !IsShown(FForm.Panel3) && !IsShown(FForm.Panel4);
}

// Nothing on the board acts while a menu is open, the menu bar is in menu mode or a box is up.
// The menu bar keeps the focus once menu mode ends, with no title highlighted; from then on it
// passes on the keys it has no use for.
bool TBoardCursor::KeysReachBoard() const
{
    const auto *bar = qobject_cast<const QMenuBar *>(QApplication::focusWidget());
    const bool menuMode = bar && FForm.MenuBar && FForm.MenuBar->isAncestorOf(bar)
                          && bar->activeAction();
    return !QApplication::activePopupWidget() && !QApplication::activeModalWidget() && !menuMode;
}

// What takes the keys on top of the board: instructions over everything, then the credits (the
// panel itself, since it has nothing to press), today's best game, the next-level button.
QWidget *TBoardCursor::OverlayControl() const
{
    if (IsShown(FForm.Panel4))
        return FForm.Button2;
    if (IsShown(FForm.Panel3))
        return FForm.Panel3;
    if (IsShown(FForm.Panel2))
        return FForm.Button1;
    if (IsShown(FForm.ButNextLevel))
        return FForm.ButNextLevel;
    return nullptr;
}

QPushButton *TBoardCursor::FocusedButton() const
{
    auto *button = qobject_cast<QPushButton *>(FForm.focusWidget());
    return button && button->isVisible() ? button : nullptr;
}
