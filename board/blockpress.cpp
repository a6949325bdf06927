// A press on a tile: the inversion rule (or the designer's blocker placement), the move count and
// the completion check.
#include "board/blockpress.h"

#include "board/pressrule.h"
#include "ui/mainwindow.h"

#include <QAction>

void TForm1::BlockMouseDown(TBlock *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    // Any press counts as the game being under way, even on a closed board.
    GameInProgress = true;
    TBlock *pressed = Blocks[X];
    if (!LevelComplete && !pressed->Blocker()) {
        if (Blocker1->isChecked()) {
            pressed->SetBlocker(true);
            pressed->SetState(false);
        } else {
            const BoardFlags after = BoardAfterPress(BoardOf(*this), X);
            for (int k = 0; k < TileCount; ++k)
                if (Blocks[k]->State() != after[k].State)
                    Blocks[k]->SetState(after[k].State);
            ++Moves;
            UpdateStatus();
        }
    }
    if (GameOver || !LevelSolved())
        return;
    CloseSolvedLevel();
}

bool TForm1::LevelSolved() const
{
    return BoardSolved(BoardOf(*this));
}

BoardFlags BoardOf(const TForm1 &form)
{
    BoardFlags board;
    for (int k = 0; k < TileCount; ++k)
        board[k] = {.State = form.Blocks[k]->State(), .Blocker = form.Blocks[k]->Blocker()};
    return board;
}
