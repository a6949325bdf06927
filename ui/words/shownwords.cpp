// What the player reads.
#include "ui/words/shownwords.h"

namespace {

QString GameName()
{
    return QString::fromUtf16(ApplicationTitle);
}

} // namespace

QString MessageTitle()
{
    return QStringLiteral("Message from %1").arg(GameName());
}

QString ErrorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString NoBrowserText(const QString &page)
{
    return QStringLiteral("No web browser could be started to open\n%1").arg(page);
}

QString NoWindowText(const QStringList &placesTried)
{
    return QStringLiteral("%1 could not open its window (tried %2): start it on a running "
                          "desktop, or set DISPLAY or WAYLAND_DISPLAY to one.")
        .arg(GameName(), placesTried.join(QStringLiteral(", ")));
}

QString WaylandPlace(const QString &display)
{
    return QStringLiteral("Wayland at %1").arg(display);
}

QString X11Place(const QString &display)
{
    return display.isEmpty() ? QStringLiteral("X11 with DISPLAY unset")
                             : QStringLiteral("X11 at %1").arg(display);
}

QString AboutTitle()
{
    return QStringLiteral("About %1").arg(GameName());
}

QString AboutAuthorLine(const QString &author)
{
    return QStringLiteral("All graphics and programming: %1").arg(author);
}

QString Shown(const char *text)
{
    return QString::fromUtf8(text);
}

QString StatusLevelText(int level)
{
    return QStringLiteral("Level : %1").arg(level);
}

QString StatusMovesText(int moves)
{
    return QStringLiteral("Moves : %1").arg(moves);
}

QString StatusLivesText(int lives)
{
    return QStringLiteral("Lives : %1").arg(lives);
}

QString BestPlayerName(const QString &kept)
{
    return kept.isEmpty() ? QStringLiteral("Unknown") : kept;
}

QString CreditsDesignLine(const QString &author)
{
    return QStringLiteral("Game design and programming: %1.").arg(author);
}

QString CreditsGraphicsLine(const QString &author)
{
    return QStringLiteral("Graphics: %1.").arg(author);
}

QString CreditsTestingLine(const QString &tester, const QString &author)
{
    return QStringLiteral("Game testing: %1 / %2").arg(tester, author);
}

QStringList InstructionLines()
{
    return {
        QStringLiteral("INSTRUCTIONS"),
        QString(),
        QStringLiteral("Tessaro is an incredibly easy and highly addictive game.  The idea of each level is "),
        QStringLiteral("to set all tiles on screen to the background colour, identified as a darker shade.  "),
        QStringLiteral("To complicate things, when you click on a square you invert a line of tiles 3 up and "),
        QStringLiteral("3 across.  This includes the tile you clicked on."),
        QString(),
        QStringLiteral("EXAMPLE"),
        QString(),
        QStringLiteral("The two pictures below demonstrate what would happen if you clicked on the very "),
        QStringLiteral("middle square."),
        QString(),
        QString(),
    };
}

QStringList ClosingLines()
{
    return {
        QStringLiteral("There are a total of 50 levels to complete in all.  A password is given for every 10  "),
        QStringLiteral("levels successfully completed."),
        QString(),
        QStringLiteral("Good luck, and look out for a surprise or two on later levels!"),
    };
}

QString GameOverMessage(BestOutcome outcome)
{
    switch (outcome) {
    case BestOutcome::Beaten:
        return QStringLiteral("Game Over! - You beat today's highest score!");
    case BestOutcome::Equalled:
        return QStringLiteral("Game Over! - You equalled today's highest score, please try again.");
    case BestOutcome::NotBeaten:
        break;
    }
    return QStringLiteral("Game Over! - You didn't beat today's hightest score.");
}

QString PasswordAnnouncement(int startLevel, const QString &password)
{
    return QStringLiteral("Password for level %1 is: %2").arg(startLevel).arg(password);
}
