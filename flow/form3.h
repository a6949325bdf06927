// The name dialog of today's best game: one field and OK.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *owner = nullptr);

    QLineEdit *EdName;
    QPushButton *Button1;
};

extern TForm3 *Form3;
