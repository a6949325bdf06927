// The links that open the maker's web page: the side picture's foot, the maker's name on the
// instructions panel and the web address on the credits panel.
#include "ui/weblinks.h"

#include "ui/mainwindow.h"
#include "ui/settings.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void OpenMakerPage(QWidget *window)
{
    if (QDesktopServices::openUrl(QUrl(WebPage())))
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Message from Tessaro"),
                    QStringLiteral("No web browser could be started to open\n%1")
                        .arg(WebPage()),
                    QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    // The address is there to be selected and copied into a browser by hand.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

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
