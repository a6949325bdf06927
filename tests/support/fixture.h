// What the window tests share: the program's windows as start-up makes them, and an answerer
// that closes every modal box the game opens and records what it said.
#pragma once

#include "ui/dialogs/form2.h"
#include "ui/dialogs/form3.h"
#include "ui/dialogs/aboutbox.h"
#include "ui/window/mainwindow.h"
#include "ui/window/startup.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

// The board as the window's tiles show it: what the player sees, which must be the game's board.
inline BoardFlags BoardOf(const TForm1 &form)
{
    BoardFlags board;
    for (int k = 0; k < TileCount; ++k)
        board[k] = {.State = form.Blocks[k]->State(), .Blocker = form.Blocks[k]->Blocker()};
    return board;
}

// The four windows, with the main window shown and active so that keys reach it.
struct GameWindows
{
    GameWindows()
    {
        Form1->show();
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1))
            qWarning("the main window did not become active");
    }

    TStartup Startup;
    TForm1 &Form = *Form1;
};

// How a modal box is answered.
struct Answer
{
    enum Way { Click, Enter, CloseBox };

    // For a message box: the button to click. For a dialog: the text to type first.
    QMessageBox::StandardButton Button = QMessageBox::NoButton;
    QString Text;
    Way How = Click;
    // The text goes in as the player pastes it: on the clipboard, then Ctrl+V in the field.
    bool Pasted = false;

    static Answer Yes() { return {QMessageBox::Yes, {}, Click}; }
    static Answer No() { return {QMessageBox::No, {}, Click}; }
    static Answer Ok() { return {QMessageBox::Ok, {}, Click}; }
    static Answer Type(const QString &text, Way how = Click) { return {QMessageBox::NoButton, text, how}; }
    static Answer Close() { return {QMessageBox::NoButton, {}, CloseBox}; }
    static Answer Paste(const QString &text, Way how = Click)
    {
        return {QMessageBox::NoButton, text, how, true};
    }
};

// Polls for the active modal box and answers it. Every message box's text is recorded, and a
// dialog is recorded by its window title in brackets, so a missing or extra box fails a test
// that compares Shown. With no answer queued, a message box gets Yes or OK, a dialog is closed.
class ModalAnswerer : public QObject
{
public:
    ModalAnswerer()
    {
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { AnswerOne(); });
        FTimer.start(5);
    }

    void Queue(const Answer &answer) { FAnswers.push_back(answer); }

    QStringList Shown;
    // The message box's icon for each recorded message, in order.
    QList<QMessageBox::Icon> Icons;
    QStringList Titles;
    // Called with each box before it is answered, to look at the game while the box is up.
    std::function<void(QWidget *)> Look;
    // Chooses the answer for a box when none is queued.
    std::function<Answer(QWidget *)> Choose;

private:
    void AnswerOne()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A dialog is answered once per opening, even when a box of its own came and went.
        if (!modal || !modal->isVisible() || FAnswered.contains(modal))
            return;
        FAnswered << modal;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            QObject::connect(dialog, &QDialog::finished, this,
                             [this, dialog] { FAnswered.removeAll(dialog); }, Qt::SingleShotConnection);
        if (Look)
            Look(modal);
        const Answer answer = Next(modal);
        Titles << modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            Shown << box->text();
            Icons << box->icon();
            QAbstractButton *button = box->button(answer.Button);
            if (!button)
                button = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)
                                                       : box->button(QMessageBox::Ok);
            QTimer::singleShot(0, button, [button] { button->click(); });
            return;
        }
        Shown << QStringLiteral("[%1]").arg(modal->windowTitle());
        QTimer::singleShot(0, modal, [modal, answer] { AnswerDialog(modal, answer); });
    }

    static void AnswerDialog(QWidget *dialog, const Answer &answer)
    {
        auto *field = dialog->findChild<QLineEdit *>();
        if (answer.How == Answer::CloseBox || !field) {
            dialog->close();
            return;
        }
        if (answer.Pasted) {
            QApplication::clipboard()->setText(answer.Text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            field->setText(answer.Text);
        }
        if (answer.How == Answer::Enter)
            QTest::keyClick(field, Qt::Key_Return);
        else if (auto *ok = dialog->findChild<QPushButton *>())
            ok->click();
    }

    Answer Next(QWidget *modal)
    {
        if (FAnswers.empty())
            return Choose ? Choose(modal) : Answer{QMessageBox::NoButton, {}, Answer::CloseBox};
        Answer answer = FAnswers.front();
        FAnswers.pop_front();
        return answer;
    }

    QTimer FTimer;
    std::deque<Answer> FAnswers;
    QList<QPointer<QWidget>> FAnswered;
};

// Clicks tile `index` of the board with the given button.
inline void PressTile(TForm1 &form, int index, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(form.Blocks[index], button, {}, QPoint(24, 24));
}

// No test may leave a window of the game open.
inline bool NoTopLevelWindowVisible()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return false;
    return true;
}
