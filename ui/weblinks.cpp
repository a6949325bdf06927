// The links that open the maker's web page: the side picture's foot, the maker's name on the
// instructions panel and the web address on the credits panel.
#include "ui/weblinks.h"

#include "ui/mainwindow.h"
#include "ui/settings.h"

#include <QDesktopServices>
#include <QUrl>

void OpenMakerPage()
{
    QDesktopServices::openUrl(QUrl(WebPage()));
}

void TForm1::Image16Click()
{
    OpenMakerPage();
}

void TForm1::Label12Click()
{
    OpenMakerPage();
}

void TForm1::Label17Click()
{
    OpenMakerPage();
}
