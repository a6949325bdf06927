// The About box.
#include "ui/aboutbox.h"

// Sets up a fixed-size dialog and points a global, null until then, at the newest one.
TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *owner)
    : QDialog(owner)
{
    AboutBox = this;
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Tessaro"));
    setFixedSize(252, 221);
}
