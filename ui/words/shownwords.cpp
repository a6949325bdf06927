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
