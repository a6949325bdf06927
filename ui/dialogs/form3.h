// The name dialog of today's best game: one field and OK.
#pragma once

#include "ui/dialogs/onefielddialog.h"

class TForm3 : public TOneFieldDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *owner = nullptr);

    // Made at the first opening: measuring its text would hold up the game's start.
    QLineEdit *EdName = nullptr;

    // Enter in the field closes the dialog with OK; true when the key was taken.
    bool EdNameKeyDown(const QKeyEvent *key);

private:
    void BuildControls();
};

extern TForm3 *Form3;
