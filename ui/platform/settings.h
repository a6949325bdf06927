// Who made the game and where to find more of it: the build's settings, as the windows show them.
#pragma once

#include <QString>

// The maker's web address as the labels show it, without a trailing "/".
inline QString WebAddress()
{
    QString address = QString::fromUtf8(TESSARO_WEB_ADDRESS);
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

// The page every link opens: the address followed by "/".
inline QString WebPage()
{
    return WebAddress() + u'/';
}

inline QString MakerName()
{
    return QString::fromUtf8(TESSARO_MAKER);
}

inline QString AuthorName()
{
    return QString::fromUtf8(TESSARO_AUTHOR);
}

inline QString TesterName()
{
    return QString::fromUtf8(TESSARO_TESTER);
}
