// The password dialog: one field that shows a star for each character, and OK.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *owner = nullptr);

    QLineEdit *EdPassword;
    QPushButton *Button1;
};

extern TForm2 *Form2;
