// The level designer's tools: block type, clearing the board and exporting it.
#include "ui/mainwindow.h"

#include <QAction>

void TForm1::Normal1Click() {}
void TForm1::Blocker1Click() {}
void TForm1::ClearLevelDesign1Click() {}
void TForm1::ExportLevel1Click() {}
void TForm1::BuildSaveDialog() {}
