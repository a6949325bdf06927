// The password dialog.
#include "flow/form2.h"

#include <QLineEdit>
#include <QPushButton>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *owner)
    : QDialog(owner)
{
    // The constructor publishes the dialog through the global pointer, so building a second one
    // would redirect Form2 to it.
    Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Enter Level Password"));
    setFixedSize(390, 58);
    EdPassword = new QLineEdit(this);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
}
