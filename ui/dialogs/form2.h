// The password dialog: one field that shows a star for each character, and OK.
#pragma once

#include "ui/dialogs/onefielddialog.h"

class TForm2 : public TOneFieldDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *owner = nullptr);

    // Made at the first opening: measuring its text would hold up the game's start.
    QLineEdit *EdPassword = nullptr;

    // Enter in the field closes the dialog with OK; true when the key was taken.
    bool EdPasswordKeyDown(const QKeyEvent *key);

private:
    void BuildControls();
};

extern TForm2 *Form2;
