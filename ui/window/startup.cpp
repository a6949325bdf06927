// Start-up: the program's four windows, created in order and kept until the end.
#include "ui/window/startup.h"

#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form3.h"
#include "ui/window/mainwindow.h"

// The main window comes first: the others are placed over it when they are shown.
TStartup::TStartup()
    : FForm1(std::make_unique<TForm1>())
    , FForm2(std::make_unique<TForm2>())
    , FForm3(std::make_unique<TForm3>())
    , FAboutBox(std::make_unique<TAboutBox>())
{
}

// The windows go in reverse order, the main window last.
TStartup::~TStartup()
{
    FAboutBox.reset();
    FForm3.reset();
    FForm2.reset();
    FForm1.reset();
}
