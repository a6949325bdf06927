// Loading a level: every tile takes its flags from the level's design.
#include "board/design.h"
#include "ui/mainwindow.h"

// A design character that is not a digit stops the load at that tile: the tiles before it are
// loaded, the rest keep what they had, and the error goes on to the caller's caller.
void TForm1::LoadLevel(int level)
{
    const QString &design = LevelList->LevelData.at(level - 1);
    for (int k = 0; k < TileCount; ++k) {
        const TileFlags tile = TileFromValue(DesignValue(design, k));
        Blocks[k]->SetBlocker(tile.Blocker);
        Blocks[k]->SetState(tile.State);
    }
}
