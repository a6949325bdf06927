// Choosing the starting level, and the passwords that unlock the later ones.
#include "ui/mainwindow.h"

#include <QAction>

bool TForm1::ConfirmQuit() { return false; }
bool TForm1::ChooseStartLevel(int) { return false; }
void TForm1::ChooseStartEntry(QAction *, int) {}
void TForm1::Whatsthisgame1Click() {}
void TForm1::WhostheWimp1Click() {}
void TForm1::Begentletome1Click() {}
void TForm1::Seasonedmoi1Click() {}
void TForm1::Bringiton1Click() {}

void TForm1::MoveStartCheckMark(QAction *entry)
{
    for (QAction *each : {Whatsthisgame1, WhostheWimp1, Begentletome1, Seasonedmoi1, Bringiton1})
        each->setChecked(each == entry);
}
