// Opening the maker's web page in the player's browser.
#include "ui/platform/weblinks.h"

#include "ui/platform/settings.h"
#include "ui/words/shownwords.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

bool OpenMakerPage(QWidget *window)
{
    if (QDesktopServices::openUrl(QUrl(WebPage())))
        return true;
    QMessageBox box(QMessageBox::Warning, MessageTitle(), NoBrowserText(WebPage()),
                    QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    // The address is there to be selected and copied into a browser by hand.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    return false;
}
