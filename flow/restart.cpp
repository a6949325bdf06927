// Restarting a level at the cost of a life, and the game over with today's best game.
#include "flow/dialogplace.h"
#include "flow/form3.h"
#include "flow/messages.h"
#include "flow/rules.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Whatever closes the name dialog, the text typed is taken; the panel then shows the new record.
void AskBestName(TForm1 &form)
{
    ShowModalOver(Form3, &form);
    form.lbName->setText(BestName(Form3->EdName->text()));
    form.lbName->adjustSize();
    form.lbMoves->setText(QString::number(form.BestMoves));
    form.lbLevel->setText(QString::number(form.BestLevel));
}

} // namespace

// Moves made so far still count; with no life left the restart ends the game instead.
void TForm1::RestartCurrentLevelloose1life1Click()
{
    if (Lives == 0) {
        RunGameOver();
        return;
    }
    --Lives;
    LevelComplete = false;
    LoadLevel(CurrentLevel);
    UpdateStatus();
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
// it. The status line is left alone: it keeps the level reached, the game's moves and no lives.
void TForm1::RunGameOver()
{
    SetRestartEnabled(false);
    const int levelReached = CurrentLevel;
    const BestOutcome outcome = CompareWithBest(levelReached, Moves, BestLevel, BestMoves);
    if (outcome == BestOutcome::Beaten) {
        BestLevel = levelReached;
        BestMoves = Moves;
    }
    CurrentLevel = LostGameDesign;
    LevelComplete = true;
    GameOver = true;
    LoadLevel(CurrentLevel);
    ShowGameMessage(this, GameOverMessage(outcome));
    if (outcome == BestOutcome::Beaten)
        AskBestName(*this);
    CurrentLevel = GameOverDesign;
    LoadLevel(CurrentLevel);
    GameInProgress = false;
    CurrentLevel = levelReached;
    Panel2->show();
}
