// The password dialog: one field that shows a star for each character, and OK.
#pragma once

#include "ui/widgets/builtonshow.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QPushButton;

class TForm2 : public TBuiltOnShow<QDialog>
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *owner = nullptr);

    // Made at the first opening: measuring their text would hold up the game's start.
    QLineEdit *EdPassword = nullptr;
    QPushButton *Button1 = nullptr;

    // Every opening starts with an empty field that has the keyboard focus.
    void FormActivate();
    // Enter in the field closes the dialog with OK; true when the key was taken.
    bool EdPasswordKeyDown(const QKeyEvent *key);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
};

extern TForm2 *Form2;
