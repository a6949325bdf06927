// The five tile sets: each hands its lit and background pictures to every tile.
#include "ui/mainwindow.h"

void TForm1::TechnoButtons1Click() {}
void TForm1::ChemicalRock1Click() {}
void TForm1::PlasmaStone1Click() {}
void TForm1::SmileyFaces1Click() {}
void TForm1::Diamonds1Click() {}
void TForm1::ChooseTileSet(const TImage *, const TImage *) {}
