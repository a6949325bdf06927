// What the player reads.
#include "ui/words/shownwords.h"

#include <QCoreApplication>

namespace {

// The catalogue the shown words are translated in.
class ShownWords
{
    Q_DECLARE_TR_FUNCTIONS(ShownWords)
};

QString GameName()
{
    return QString::fromUtf16(ApplicationTitle);
}

} // namespace

QString MessageTitle()
{
    return ShownWords::tr("Message from %1").arg(GameName());
}

QString ErrorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString NoBrowserText(const QString &page)
{
    return ShownWords::tr("No web browser could be started to open\n%1").arg(page);
}

QString NoWindowText(const QStringList &placesTried)
{
    return ShownWords::tr("%1 could not open its window (tried %2): start it on a running "
                          "desktop, or set DISPLAY or WAYLAND_DISPLAY to one.")
        .arg(GameName(), placesTried.join(QStringLiteral(", ")));
}

QString WaylandPlace(const QString &display)
{
    return ShownWords::tr("Wayland at %1").arg(display);
}

QString X11Place(const QString &display)
{
    return display.isEmpty() ? ShownWords::tr("X11 with DISPLAY unset")
                             : ShownWords::tr("X11 at %1").arg(display);
}

QString AboutTitle()
{
    return ShownWords::tr("About %1").arg(GameName());
}

QString AboutAuthorLine(const QString &author)
{
    return ShownWords::tr("All graphics and programming: %1").arg(author);
}

QString Shown(const char *text)
{
    return ShownWords::tr(text);
}

QString StatusLevelText(int level)
{
    return ShownWords::tr("Level : %1").arg(level);
}

QString StatusMovesText(int moves)
{
    return ShownWords::tr("Moves : %1").arg(moves);
}

QString StatusLivesText(int lives)
{
    return ShownWords::tr("Lives : %1").arg(lives);
}

QString BestPlayerName(const QString &kept)
{
    return kept.isEmpty() ? ShownWords::tr("Unknown") : kept;
}

QString CreditsDesignLine(const QString &author)
{
    return ShownWords::tr("Game design and programming: %1.").arg(author);
}

QString CreditsGraphicsLine(const QString &author)
{
    return ShownWords::tr("Graphics: %1.").arg(author);
}

QString CreditsTestingLine(const QString &tester, const QString &author)
{
    return ShownWords::tr("Game testing: %1 / %2").arg(tester, author);
}

namespace {

// The instructions' paragraphs, each with its lines as the English player has always read them;
// a translation breaks its lines where its own words fall.
QStringList Lines(const QList<QString> &paragraphs)
{
    QStringList lines;
    for (const QString &paragraph : paragraphs)
        lines << paragraph.split(u'\n');
    return lines;
}

} // namespace

QStringList InstructionLines()
{
    return Lines({
        //: The heading of the instructions.
        ShownWords::tr("INSTRUCTIONS"),
        QString(),
        //: The rule of the game. Each line ends where the text shows it; keep the lines short.
        ShownWords::tr("Tessaro is an incredibly easy and highly addictive game.  The idea of each level is \n"
                       "to set all tiles on screen to the background colour, identified as a darker shade.  \n"
                       "To complicate things, when you click on a square you invert a line of tiles 3 up and \n"
                       "3 across.  This includes the tile you clicked on."),
        QString(),
        //: The heading above the two example pictures.
        ShownWords::tr("EXAMPLE"),
        QString(),
        ShownWords::tr("The two pictures below demonstrate what would happen if you clicked on the very \n"
                       "middle square."),
        QString(),
        QString(),
    });
}

QStringList ClosingLines()
{
    return Lines({
        ShownWords::tr("There are a total of 50 levels to complete in all.  A password is given for every 10  \n"
                       "levels successfully completed."),
        QString(),
        ShownWords::tr("Good luck, and look out for a surprise or two on later levels!"),
    });
}

QString GameOverMessage(BestOutcome outcome)
{
    switch (outcome) {
    case BestOutcome::Beaten:
        return ShownWords::tr("Game Over! - You beat today's highest score!");
    case BestOutcome::Equalled:
        return ShownWords::tr("Game Over! - You equalled today's highest score, please try again.");
    case BestOutcome::NotBeaten:
        break;
    }
    return ShownWords::tr("Game Over! - You didn't beat today's hightest score.");
}

QString PasswordAnnouncement(int startLevel, const QString &password)
{
    return ShownWords::tr("Password for level %1 is: %2").arg(startLevel).arg(password);
}

QStringList LevelCompleteBannerLines()
{
    return {
        //: The first of the two lines of the banner over a solved level, "LEVEL" above "COMPLETE!":
        //: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer
        //: word is drawn smaller.
        ShownWords::tr("LEVEL"),
        //: The second of the two lines of the banner over a solved level, "LEVEL" above
        //: "COMPLETE!". Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.
        ShownWords::tr("COMPLETE!"),
    };
}

QString CongratulationsBannerText()
{
    //: The banner at the top of the credits after the last level, one line drawn in capitals on a
    //: banner of fixed size; a longer text is drawn smaller.
    return ShownWords::tr("CONGRATULATIONS");
}

QString GameCompleteBannerText()
{
    //: The banner at the foot of the credits after the last level, one line drawn in capitals on a
    //: banner of fixed size; a longer text is drawn smaller.
    return ShownWords::tr("GAME COMPLETE");
}
