// The instructions panel and the credits panel.
#include "ui/mainwindow.h"

void TForm1::Howtoplay1Click() {}
void TForm1::HelpExecute() { Howtoplay1Click(); }
void TForm1::Button2Click() {}
void TForm1::About1Click() {}
void TForm1::BuildCreditsPanel() {}
void TForm1::BuildHelpPanel() {}
