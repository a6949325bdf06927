// What the password and name dialogs share: one field, OK beside it, Enter for OK.
#pragma once

#include "ui/widgets/builtonshow.h"

#include <QDialog>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QPushButton;

// The most a field holds, in UTF-16 units: far more than a name or a password can use, and few
// enough that the field answers every key at once, for it lays out the whole of its line at each
// change. A paste beyond it keeps its start.
constexpr int FieldCapacity = 1000;

// A dialog that asks for one line of text. Enter in the field closes it with OK, as OK does; its
// close box closes it with Cancel. Every opening starts with an empty field that has the keyboard
// focus. The field is the dialog's own: each dialog makes it with MakeField, names it, and gives
// it what sets it apart.
class TOneFieldDialog : public TBuiltOnShow<QDialog>
{
    Q_OBJECT

public:
    // Made at the first opening: measuring its text would hold up the game's start.
    QPushButton *Button1 = nullptr;

    // Every opening starts with an empty field that has the keyboard focus.
    void FormActivate();

protected:
    // `buildControls` makes the field with MakeField at the first opening, and may add to it.
    TOneFieldDialog(QWidget *owner, const QString &name, const QString &title,
                    std::function<void()> buildControls);

    // The handler of a key pressed in the field: true when the key was taken.
    using TKeyDown = std::function<bool(const QKeyEvent *key)>;

    // Makes the field, called `name`, and OK beside it; keys pressed in the field go to `keyDown`.
    QLineEdit *MakeField(const QString &name, TKeyDown keyDown);

    // Enter closes the dialog with OK; true when the key was taken.
    bool AcceptOnEnter(const QKeyEvent *key);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *FField = nullptr;
    TKeyDown FKeyDown;
};
