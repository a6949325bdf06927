// The keyboard's way onto the board: a cursor that the arrows move and Space or Enter presses,
// and the control of whatever covers the board taking the keys while the board is closed.
#pragma once

#include <QObject>
#include <Qt>

class QEvent;
class QKeyEvent;
class QPushButton;
class QWidget;
class TBoardHost;

// The keyboard starts on the centre tile.
constexpr int CursorStartTile = 60;

enum class BoardKey { None, Move, Press };

// What a key does on the board: the four arrows move, Space, Return and Enter press. A key held
// with Ctrl, Alt, Shift or Meta belongs to someone else.
BoardKey BoardKeyOf(int key, Qt::KeyboardModifiers modifiers);

// The tile an arrow key moves the cursor to from `index`; at the board's edge it stays put.
int NextCursorIndex(int index, int key);

// The cursor says where it is and who has the keys; it never speaks: the window tells a screen
// reader what it says.
class TBoardCursor : public QObject
{
    Q_OBJECT

public:
    // Keys reach `window` whenever no control holds the focus; `host` says what the board is.
    TBoardCursor(QWidget &window, const TBoardHost &host);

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
    // The frame has come onto the board or moved to another tile.
    void Placed(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyPress(const QKeyEvent &key);
    void Press();
    void Move(int key);
    void DropFocusFrom(QWidget *hidden);
    void Refresh();
    bool KeysReachBoard() const;
    QPushButton *FocusedButton() const;

    QWidget &FWindow;
    const TBoardHost &FHost;
    int FIndex = CursorStartTile;
    bool FInUse = false; // the last thing the player touched the board with was a key
    bool FShown = false;
    QWidget *FFrame = nullptr; // made at the first key
};
