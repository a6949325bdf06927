// The status line: the level, the moves and the lives, as the game state holds them.
#include "ui/mainwindow.h"

#include <QLabel>

void TForm1::UpdateStatus()
{
    StatusPanels[0]->setText(QStringLiteral("Level : %1").arg(CurrentLevel));
    StatusPanels[1]->setText(QStringLiteral("Moves : %1").arg(Moves));
    StatusPanels[2]->setText(QStringLiteral("Lives : %1").arg(Lives));
}
