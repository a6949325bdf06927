// Level completion, the next level and a new game.
#include "flow/messages.h"
#include "flow/rules.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>

// The board closes with the banner and the button up; a tenth level announces the next start
// level's password, the last level brings the credits.
void TForm1::CloseSolvedLevel()
{
    ImgLevelComplete->show();
    SetRestartEnabled(false);
    ButNextLevel->show();
    LevelComplete = true;
    if (const auto announcement = PasswordAnnouncement(CurrentLevel)) {
        ShowGameMessage(this, *announcement);
        MoveStartCheckMark(CurrentLevel == 10   ? WhostheWimp1
                           : CurrentLevel == 20 ? Begentletome1
                           : CurrentLevel == 30 ? Seasonedmoi1
                                                : Bringiton1);
    } else if (!HasNextLevel(CurrentLevel)) {
        Panel3->show();
    }
}

// Lives, moves and the game's progress carry over into the next level.
void TForm1::ButNextLevelClick()
{
    // After the last level there is nothing to go on to; the credits cover the button.
    if (!HasNextLevel(CurrentLevel))
        return;
    LevelComplete = false;
    ++CurrentLevel;
    ButNextLevel->hide();
    ImgLevelComplete->hide();
    SetRestartEnabled(true);
    LoadLevel(CurrentLevel);
    UpdateStatus();
}

void TForm1::NewGame1Click()
{
    if (GameInProgress
        && !AskGameQuestion(this, QStringLiteral("Are You Sure You Wish To Start A New Game?")))
        return;
    CurrentLevel = NewGameLevel(CurrentLevel);
    StartGame();
}

void TForm1::NewGameExecute()
{
    NewGame1Click();
}

// Every new game goes through here; the caller has set CurrentLevel. Today's best game, the
// unlocked start levels and the tile set survive it.
void TForm1::StartGame()
{
    Lives = StartLives;
    Moves = 0;
    GameOver = false;
    LevelComplete = false;
    Panel2->hide();
    Panel3->hide();
    Panel4->hide();
    GameInProgress = false;
    SetRestartEnabled(true);
    ImgLevelComplete->hide();
    ButNextLevel->hide();
    LoadLevel(CurrentLevel);
    UpdateStatus();
}
