// The window's words that the game's outcomes are told in.
#pragma once

#include "rules/flow.h"

#include <QString>

// The message shown at a game over for each outcome.
QString GameOverMessage(BestOutcome outcome);

// The announcement of a start level's password: "Password for level 11 is: MARIGOLDS".
QString PasswordAnnouncement(int startLevel, const QString &password);

// The name today's best game shows: "Unknown" for nothing typed, otherwise the name kept.
QString BestPlayerName(const QString &kept);
