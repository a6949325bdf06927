// The Game menu and its keys: a new game, restarting the level for a life, and the game over
// that a restart with no life left brings; today's best game's own New Game button; leaving.
#include "rules/flow.h"
#include "ui/dialogs/dialogplace.h"
#include "ui/dialogs/form3.h"
#include "ui/dialogs/messages.h"
#include "ui/window/mainwindow.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// Whatever closes the name dialog, the text typed is taken.
void AskBestName(TForm1 &form)
{
    ShowModalOver(Form3, &form);
    form.Game.NameBestGame(Form3->EdName->text());
}

} // namespace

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

// With no life left the restart ends the game instead.
void TForm1::RestartCurrentLevelloose1life1Click()
{
    if (!Game.RestartLevel())
        RunGameOver();
}

void TForm1::RestartLevelExecute()
{
    RestartCurrentLevelloose1life1Click();
}

void TForm1::Button1Click()
{
    NewGame1Click();
}

// The game is over before the message comes up, and the lost-game face is on the board behind
// it; today's best game comes up once the player has answered.
void TForm1::RunGameOver()
{
    const BestOutcome outcome = Game.EndGame();
    ShowGameMessage(this, GameOverMessage(outcome));
    if (outcome == BestOutcome::Beaten)
        AskBestName(*this);
    Game.ShowBestGame();
}

void TForm1::Exit1Click()
{
    QCoreApplication::quit();
}
