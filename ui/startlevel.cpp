// Choosing the starting level, and the passwords that unlock the later ones.
#include "ui/dialogplace.h"
#include "ui/form2.h"
#include "ui/messages.h"
#include "rules/flow.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QLineEdit>

bool TForm1::ConfirmQuit()
{
    const QString question =
        QStringLiteral("Changing the difficulty level requires starting a new game\n"
                       "Are you sure you want to quit the current game?");
    return AskGameQuestion(this, question);
}

// A wrong password, or the dialog closed with its close box, gets no message.
bool TForm1::ChooseStartLevel(int level)
{
    if (ShowModalOver(Form2, this) != QDialog::Accepted)
        return false;
    if (!PasswordMatches(PasswordFor(level), Form2->EdPassword->text()))
        return false;
    Game.Unlock(level);
    return true;
}

// What each of the five start entries does. The question comes first, every time; a locked start
// then asks for its password (ChooseStartLevel). Anything but a completed choice leaves the
// running game and the check mark as they were.
void TForm1::StartGameFromEntry(QAction *entry, int startLevel)
{
    if (!ConfirmQuit())
        return;
    if (!Game.Unlocked(startLevel) && !ChooseStartLevel(startLevel))
        return;
    MoveStartCheckMark(entry);
    StartGameAt(startLevel);
}

void TForm1::Whatsthisgame1Click()
{
    StartGameFromEntry(Whatsthisgame1, 1);
}

void TForm1::WhostheWimp1Click()
{
    StartGameFromEntry(WhostheWimp1, 11);
}

void TForm1::Begentletome1Click()
{
    StartGameFromEntry(Begentletome1, 21);
}

void TForm1::Seasonedmoi1Click()
{
    StartGameFromEntry(Seasonedmoi1, 31);
}

void TForm1::Bringiton1Click()
{
    StartGameFromEntry(Bringiton1, 41);
}

void TForm1::MoveStartCheckMark(QAction *entry)
{
    for (QAction *each : {Whatsthisgame1, WhostheWimp1, Begentletome1, Seasonedmoi1, Bringiton1})
        each->setChecked(each == entry);
}
