// The tile-set menu: each of the five sets hands its lit and background pictures to every tile.
#include "ui/window/mainwindow.h"

void TForm1::TechnoButtons1Click()
{
    ChooseTileSet(Image1, Image2);
}

void TForm1::ChemicalRock1Click()
{
    ChooseTileSet(Image4, Image5);
}

void TForm1::PlasmaStone1Click()
{
    ChooseTileSet(Image6, Image7);
}

void TForm1::SmileyFaces1Click()
{
    ChooseTileSet(Image8, Image9);
}

void TForm1::Diamonds1Click()
{
    ChooseTileSet(Image10, Image11);
}

// Every tile takes the set's two faces and shows the one its state calls for; a blocker keeps
// its own face and no tile changes state.
void TForm1::ChooseTileSet(const TImage *lit, const TImage *background)
{
    for (TBlock *tile : Blocks) {
        tile->SetPicture1(&lit->Picture());
        tile->SetPicture2(&background->Picture());
        tile->SetState(tile->State());
    }
}
