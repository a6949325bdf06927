// Restarting a level at the cost of a life, and the game over with today's best game.
#include "ui/mainwindow.h"

void TForm1::RestartCurrentLevelloose1life1Click() {}
void TForm1::RestartLevelExecute() { RestartCurrentLevelloose1life1Click(); }
void TForm1::Button1Click() { NewGame1Click(); }
void TForm1::RunGameOver() {}
void TForm1::BuildBestGamePanel() {}
