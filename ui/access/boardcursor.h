// The keyboard's way onto the board: a cursor that the arrows and the jumps move and Space or
// Enter presses, the keys that ask about the board, and the control of whatever covers the board
// taking the keys while the board is closed.
#pragma once

#include <QObject>
#include <Qt>

class QEvent;
class QKeyEvent;
class QPushButton;
class QWidget;
class TBoardHost;
class TInputWatch;

// The keyboard starts on the centre tile.
constexpr int CursorStartTile = 60;

enum class BoardKey {
    None,
    Move,         // the arrows, and the jumps to the ends of a row, a column or the board
    Press,        // Space, Return and Enter
    NextLit,      // N: to the next lit tile in reading order
    PreviousLit,  // Shift+N: to the one before
    ReadLit,      // L: the lit tiles of the board
    ReadRow,      // R: the lit tiles of the cursor's row
    ReadColumn,   // C: and of its column
    ReadStatus,   // S: level, moves, lives and lit tiles
    Restart,      // Ctrl+R, which reaches the board only while there is no level to restart
};

// What a key does on the board. The four arrows move one tile; Home and End go to the ends of
// the row, Page Up and Page Down to the ends of the column, Ctrl+Home and Ctrl+End to the first
// and the last tile. Space, Return and Enter press; N and Shift+N jump to the lit tiles; L, R, C
// and S ask. None of the asking keys changes the game. Ctrl+R is the window's, and comes here
// only when it has nothing to restart. Any other key held with Ctrl, Alt, Shift or Meta belongs
// to someone else.
BoardKey BoardKeyOf(int key, Qt::KeyboardModifiers modifiers);

// The tile a moving key takes the cursor to from `index`; at the board's edge it stays put.
int NextCursorIndex(int index, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The cursor says where it is and who has the keys; it never speaks: the narrator tells a screen
// reader what it says.
class TBoardCursor : public QObject
{
    Q_OBJECT

public:
    // Keys reach `window` whenever no control holds the focus; `host` says what the board is.
    TBoardCursor(QWidget &window, TBoardHost &host);

    int Index() const { return FIndex; }
    // The frame is on the board: the keyboard is in use and nothing covers the board.
    bool Shown() const { return FShown; }
    // The window has shown a step of the game or opened or closed a panel: the board may have
    // opened or closed.
    void FollowGame() { Refresh(); }
    // A command key of the window was used: should it leave the board covered, what covers it
    // takes the keys, so that a screen reader follows them there.
    void CommandKeyUsed();

signals:
    // The frame has come onto the board or moved to another tile; or the keys are back on the
    // board after the window was left.
    void Placed(int index);
    // A move against the board's edge: the cursor stays on `index`.
    void Edged(int index);
    // A question about the board: ReadLit, ReadRow, ReadColumn or ReadStatus, at the cursor.
    void Asked(BoardKey question, int index);
    // A key of the board that does nothing where it is: any of them while something covers the
    // board, and Restart.
    void Unused(BoardKey key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyPress(const QKeyEvent &key);
    void Press();
    void MoveTo(int index);
    void BoardFocused(Qt::FocusReason reason);
    void DropFocusFrom(QWidget *hidden);
    void Refresh();
    bool KeysReachBoard() const;
    QPushButton *FocusedButton() const;

    QWidget &FWindow;
    TBoardHost &FHost;
    int FIndex = CursorStartTile;
    bool FInUse = false; // the last thing the player touched the board with was a key
    bool FShown = false;
    bool FGivingFocus = false; // the cursor itself is handing the board the keys
    TInputWatch *FInput = nullptr;
};
