// How the window follows the game: after every step the game reports what changed, and the
// tiles, the status line, the overlays and the commands are brought in line with it here.
#include "ui/boardaccessible.h"
#include "ui/boardcursor.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

void TForm1::ShowGame(const TGameChanges &changes)
{
    ShowTiles(changes.Tiles);
    if (changes.Counters)
        UpdateStatus();
    if (changes.Has(GameEvent::BestGameNamed))
        ShowTodaysBest();
    ShowOverlays();
    ShowCommands();
    if (BoardCursor)
        BoardCursor->FollowGame();
    // Spoken last, where the keys have just gone.
    SpeakGame(*this, changes);
}

// Only the tiles that changed are touched, so a press repaints five tiles at most.
// Once the game is over the board shows a picture, not a level: its tiles keep quiet, or a screen
// reader, busy with a hundred tiles nobody plays, would drop what the game over says. When a level
// is back, a tile speaks only if it stands otherwise than before the game was lost.
void TForm1::ShowTiles(const std::vector<int> &tiles)
{
    const bool speaking = !GameOver;
    if (!speaking)
        for (TBlock *tile : Blocks)
            tile->SetSpeaking(false);
    const BoardFlags &board = Game.Board();
    for (int index : tiles) {
        Blocks[index]->SetBlocker(board[index].Blocker);
        Blocks[index]->SetState(board[index].State);
    }
    if (speaking)
        for (TBlock *tile : Blocks)
            tile->SetSpeaking(true);
}

// What covers the board: the banner and the next-level button over a solved level, the credits
// over the last one as well, today's best game once a game is over.
void TForm1::ShowOverlays()
{
    const bool levelClosed = LevelComplete && !GameOver;
    ImgLevelComplete->setVisible(levelClosed);
    ButNextLevel->setVisible(levelClosed);
    Panel3->setVisible(levelClosed && !HasNextLevel(CurrentLevel));
    Panel2->setVisible(Game.BestGameShown());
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
    SetRestartEnabled(!LevelComplete && Panel4->isHidden());
}

void TForm1::SetRestartEnabled(bool enabled)
{
    RestartCurrentLevelloose1life1->setEnabled(enabled);
    RestartLevel->setEnabled(enabled);
}
