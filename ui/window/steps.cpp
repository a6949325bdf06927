// The steps that handlers of several places share: loading a level, the solved test, the one way
// into a new game, and the check mark of the starting level.
#include "ui/window/mainwindow.h"

#include <QAction>
#include <QFrame>

// A bad design character stops the load at that tile; the error goes on to the caller's caller.
void TForm1::LoadLevel(int level)
{
    Game.LoadLevel(level);
}

bool TForm1::LevelSolved() const
{
    return Game.LevelSolved();
}

// Every new game goes through here; the caller has set CurrentLevel.
void TForm1::StartGame()
{
    StartGameAt(CurrentLevel);
}

// A new game uncovers the board, the instructions included. Today's best game, the unlocked
// start levels and the tile set survive it.
void TForm1::StartGameAt(int level)
{
    Panel4->hide();
    Game.StartGame(level);
}

void TForm1::MoveStartCheckMark(QAction *entry)
{
    for (QAction *each : {Whatsthisgame1, WhostheWimp1, Begentletome1, Seasonedmoi1, Bringiton1})
        each->setChecked(each == entry);
}
