// The game's own message boxes, titled "Message from Tessaro".
#include "flow/messages.h"

#include <QMessageBox>

namespace {

const QString Title = QStringLiteral("Message from Tessaro");

} // namespace

void ShowGameMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, Title, text, QMessageBox::Ok, parent);
    // Blocks until the box closes, so RunGameOver asks for the name only after its message.
    box.exec();
}

bool AskGameQuestion(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, Title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Any result but Yes is a refusal, and NewGame1Click then leaves the game as it is.
    return box.exec() == QMessageBox::Yes;
}
