// Level completion, the next level and a new game.
#include "rules/flow.h"
#include "ui/mainwindow.h"
#include "ui/messages.h"

#include <QAction>
#include <QFrame>

// The board closes with the banner and the button up; a tenth level announces the next start
// level's password, the last level brings the credits.
void TForm1::CloseSolvedLevel()
{
    Game.CloseLevel();
    if (const auto announcement = PasswordAnnouncement(CurrentLevel)) {
        ShowGameMessage(this, *announcement);
        MoveStartCheckMark(CurrentLevel == 10   ? WhostheWimp1
                           : CurrentLevel == 20 ? Begentletome1
                           : CurrentLevel == 30 ? Seasonedmoi1
                                                : Bringiton1);
    }
}

// After the last level there is nothing to go on to; the credits cover the button.
void TForm1::ButNextLevelClick()
{
    Game.NextLevel();
}

void TForm1::NewGame1Click()
{
    if (GameInProgress
        && !AskGameQuestion(this, QStringLiteral("Are You Sure You Wish To Start A New Game?")))
        return;
    StartGameAt(NewGameLevel(CurrentLevel));
}

void TForm1::NewGameExecute()
{
    NewGame1Click();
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
