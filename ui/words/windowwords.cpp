// The window's words that the game's outcomes are told in.
#include "ui/words/windowwords.h"

// Builds the player-facing text for a finished game, a level password and a best player's name,
// each from its arguments alone.
QString GameOverMessage(BestOutcome outcome)
{
    switch (outcome) {
    case BestOutcome::Beaten:
        return QStringLiteral("Game Over! - You beat today's highest score!");
    case BestOutcome::Equalled:
        return QStringLiteral("Game Over! - You equalled today's highest score, please try again.");
    case BestOutcome::NotBeaten:
        // Leaves the switch for the final return, which also catches any value outside the
        // enumerators.
        break;
    }
    return QStringLiteral("Game Over! - You didn't beat today's hightest score.");
}

QString PasswordAnnouncement(int startLevel, const QString &password)
{
    // The password goes in last, so a "%1" inside it stays as typed.
    return QStringLiteral("Password for level %1 is: %2").arg(startLevel).arg(password);
}

QString BestPlayerName(const QString &kept)
{
    // A null string counts as empty too, but spaces alone are kept.
    return kept.isEmpty() ? QStringLiteral("Unknown") : kept;
}
