// What the player does on the board: a press on a tile, and the next-level button over a solved
// level. A press that solves the level closes it in the game's own step; a tenth level then
// announces the next start level's password.
#include "rules/flow.h"
#include "ui/dialogs/messages.h"
#include "ui/window/mainwindow.h"

#include <QAction>

void TForm1::BlockMouseDown(TBlock *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    const TGameChanges changes = Blocker1->isChecked() ? Game.PlaceBlocker(X) : Game.Press(X);
    if (changes.Has(GameEvent::LevelClosed))
        AnnounceCompletion();
}

// The banner and the button are up by now, and on the last level the credits cover them.
void TForm1::AnnounceCompletion()
{
    const auto announcement = PasswordAnnouncement(CurrentLevel);
    if (!announcement)
        return;
    ShowGameMessage(this, *announcement);
    MoveStartCheckMark(CurrentLevel == 10   ? WhostheWimp1
                       : CurrentLevel == 20 ? Begentletome1
                       : CurrentLevel == 30 ? Seasonedmoi1
                                            : Bringiton1);
}

// After the last level there is nothing to go on to; the credits cover the button.
void TForm1::ButNextLevelClick()
{
    Game.NextLevel();
}
