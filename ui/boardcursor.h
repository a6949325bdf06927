// The keyboard's way onto the board: a cursor that the arrows move and Space or Enter presses,
// the overlays' buttons taking the keys while the board is closed, Escape closing the help.
#pragma once

#include <QObject>
#include <Qt>

class QAction;
class QEvent;
class QKeyEvent;
class QPushButton;
class QWidget;
class TForm1;

// The keyboard starts on the centre tile.
constexpr int CursorStartTile = 60;

enum class BoardKey { None, Move, Press };

// What a key does on the board: the four arrows move, Space, Return and Enter press. A key held
// with Ctrl, Alt, Shift or Meta belongs to someone else.
BoardKey BoardKeyOf(int key, Qt::KeyboardModifiers modifiers);

// The tile an arrow key moves the cursor to from `index`; at the board's edge it stays put.
int NextCursorIndex(int index, int key);

class TBoardCursor : public QObject
{
public:
    explicit TBoardCursor(TForm1 &form);

    int Index() const { return FIndex; }
    // The frame is on the board: the keyboard is in use and nothing covers the board.
    bool Shown() const { return FShown; }
    // The window has shown a step of the game: the board may have opened or closed.
    void FollowGame() { Refresh(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyPress(const QKeyEvent &key);
    void Press();
    void Move(int key);
    void DropFocusFrom(QWidget *hidden);
    void ListenForEscape();
    void Refresh();
    bool BoardOpen() const;
    bool KeysReachBoard() const;
    QWidget *OverlayControl() const;
    QPushButton *FocusedButton() const;

    TForm1 &FForm;
    int FIndex = CursorStartTile;
    bool FInUse = false; // the last thing the player touched the board with was a key
    bool FShown = false;
    bool FToldKeys = false; // how to play by keys has been spoken
    QWidget *FFrame = nullptr; // made at the first key
    QAction *FCloseHelp = nullptr; // made at the first showing of the instructions
};
