// How the window follows the game: after every step the game reports what changed, and the
// tiles, the status line, the overlays and the commands are brought in line with it here. What
// covers the board follows from the game's phase, and from the instructions being up.
#include "rules/flow.h"
#include "ui/access/boardcursor.h"
#include "ui/window/mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

void TForm1::ShowGame(const TGameChanges &changes)
{
    ShowTiles(changes.Tiles);
    TellTiles(changes);
    if (changes.Counters)
        UpdateStatus();
    if (changes.Has(GameEvent::BestGameNamed))
        ShowTodaysBest();
    ShowOverlays();
    ShowCommands();
    // Spoken last, where the keys have just gone.
    SpeakGame(changes);
}

// Only the tiles that changed are touched, so a press repaints five tiles at most.
void TForm1::ShowTiles(const std::vector<int> &tiles)
{
    const BoardFlags &board = Game.Board();
    for (int index : tiles) {
        Blocks[index]->SetBlocker(board[index].Blocker);
        Blocks[index]->SetState(board[index].State);
    }
}

void TForm1::UpdateStatus()
{
    StatusPanels[0]->setText(QStringLiteral("Level : %1").arg(CurrentLevel));
    StatusPanels[1]->setText(QStringLiteral("Moves : %1").arg(Moves));
    StatusPanels[2]->setText(QStringLiteral("Lives : %1").arg(Lives));
}

// What covers the board: the banner and the next-level button over a solved level, the credits
// over the last one as well, today's best game once a game is over.
void TForm1::ShowOverlays()
{
    const GamePhase phase = Game.Phase();
    const bool levelClosed = phase == GamePhase::LevelClosed;
    ImgLevelComplete->setVisible(levelClosed);
    ButNextLevel->setVisible(levelClosed);
    Panel3->setVisible(levelClosed && !HasNextLevel(CurrentLevel));
    Panel2->setVisible(phase == GamePhase::BestGameShown);
}

// The figures stay as they were until the record's player is named.
void TForm1::ShowTodaysBest()
{
    lbName->setText(Game.BestPlayer());
    lbName->adjustSize();
    lbMoves->setText(QString::number(BestMoves));
    lbLevel->setText(QString::number(BestLevel));
}

void TForm1::ShowCommands()
{
    SetRestartEnabled(BoardOpen());
    if (FCloseHelp)
        FCloseHelp->setEnabled(!Panel4->isHidden());
    if (BoardCursor)
        BoardCursor->FollowGame();
}

void TForm1::SetRestartEnabled(bool enabled)
{
    RestartCurrentLevelloose1life1->setEnabled(enabled);
    RestartLevel->setEnabled(enabled);
}

QWidget *TForm1::BoardArea() const
{
    return BoardPanel;
}

// The overlays lie over the board in this order: banner, button, best game, credits,
// instructions on top.
std::array<QWidget *, OverlayCount> TForm1::BoardOverlays() const
{
    return {ImgLevelComplete, ButNextLevel, Panel2, Panel3, Panel4};
}

bool TForm1::BoardOpen() const
{
    return Game.Phase() == GamePhase::Playing && Panel4->isHidden();
}

// Instructions over everything, then the credits (the panel itself, since it has nothing to
// press), the next-level button, today's best game. While the game over is being told, nothing.
QWidget *TForm1::CoverControl() const
{
    if (!Panel4->isHidden())
        return Button2;
    switch (Game.Phase()) {
    case GamePhase::LevelClosed:
        return HasNextLevel(CurrentLevel) ? static_cast<QWidget *>(ButNextLevel) : Panel3;
    case GamePhase::BestGameShown:
        return Button1;
    default:
        return nullptr;
    }
}

int TForm1::CursorTile() const
{
    return BoardCursor && BoardCursor->Shown() ? BoardCursor->Index() : NoTile;
}
