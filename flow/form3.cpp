// The name dialog of today's best game.
#include "flow/form3.h"

#include <QLineEdit>
#include <QPushButton>

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *owner)
    : QDialog(owner)
{
    // AskBestName reaches the dialog through this pointer, so it must be built before a game can
    // end in a new best.
    Form3 = this;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Enter Your Name!"));
    resize(397, 83);
    EdName = new QLineEdit(this);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
}
