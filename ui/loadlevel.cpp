// Loading a level: the game puts the level's design on the board, and the tiles follow.
#include "ui/mainwindow.h"

// A bad design character stops the load at that tile; the error goes on to the caller's caller.
void TForm1::LoadLevel(int level)
{
    Game.LoadLevel(level);
}
