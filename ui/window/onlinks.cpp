// The links of the main window that open the maker's web page: the side picture's foot, the web
// address on the credits panel and the maker's name on the instructions panel.
#include "ui/platform/weblinks.h"
#include "ui/window/mainwindow.h"

void TForm1::Image16Click()
{
    OpenMakerPage(this);
}

void TForm1::Label12Click()
{
    OpenMakerPage(this);
}

void TForm1::Label17Click()
{
    OpenMakerPage(this);
}
