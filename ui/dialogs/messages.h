// The game's own message boxes, titled "Message from Tessaro".
#pragma once

#include <QString>

class QWidget;

// An announcement or a game-over result: information icon and OK; returns once it is closed.
void ShowGameMessage(QWidget *parent, const QString &text);

// A confirmation with Yes and No and no icon: true only for Yes.
bool AskGameQuestion(QWidget *parent, const QString &text);
