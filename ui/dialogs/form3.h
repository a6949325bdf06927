// The name dialog of today's best game: one field and OK.
#pragma once

#include "ui/widgets/builtonshow.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QPushButton;

class TForm3 : public TBuiltOnShow<QDialog>
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *owner = nullptr);

    // Made at the first opening: measuring their text would hold up the game's start.
    QLineEdit *EdName = nullptr;
    QPushButton *Button1 = nullptr;

    // Every opening starts with an empty field that has the keyboard focus.
    void FormActivate();
    // Enter in the field closes the dialog with OK; true when the key was taken.
    bool EdNameKeyDown(const QKeyEvent *key);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
};

extern TForm3 *Form3;
