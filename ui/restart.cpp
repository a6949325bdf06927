// Restarting a level at the cost of a life, and the game over with today's best game.
#include "rules/flow.h"
#include "ui/dialogplace.h"
#include "ui/form3.h"
#include "ui/mainwindow.h"
#include "ui/messages.h"

#include <QLineEdit>

namespace {

// Whatever closes the name dialog, the text typed is taken.
void AskBestName(TForm1 &form)
{
    ShowModalOver(Form3, &form);
    form.Game.NameBestGame(Form3->EdName->text());
}

} // namespace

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
