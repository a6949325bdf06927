// The menu of the starting level of difficulty, and the passwords that unlock the later starts.
#include "rules/flow.h"
#include "ui/dialogs/dialogplace.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/messages.h"
#include "ui/window/mainwindow.h"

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
    if (!Game.Unlocked(startLevel) && !ChooseStartLevel(startLevel)) {
        // Nothing is said of the password; the player hears which level is still on the board.
        SpeakLevel();
        return;
    }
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
