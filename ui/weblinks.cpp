// The links that open the maker's web page.
#include "ui/mainwindow.h"

void TForm1::Image16Click() {}
void TForm1::Label12Click() {}
void TForm1::Label17Click() {}
