// A press on a tile: the game takes it, and a press that solves the level closes it.
#include "ui/mainwindow.h"

#include <QAction>

void TForm1::BlockMouseDown(TBlock *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    if (Blocker1->isChecked())
        Game.PlaceBlocker(X);
    else
        Game.Press(X);
    if (Game.PressClosesLevel())
        CloseSolvedLevel();
}

bool TForm1::LevelSolved() const
{
    return Game.LevelSolved();
}
