// The names Windows keeps for its devices, which no file on a Windows disk can have.
#include "designer/devicename.h"

namespace {

// The name as Windows reads it: without the dots and spaces at its end.
QStringView WithoutTrailingDotsAndSpaces(QStringView name)
{
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
        name.chop(1);
    return name;
}

bool IsNumberedDevice(QStringView stem)
{
    return stem.size() == 4
        && (stem.first(3).compare(u"COM", Qt::CaseInsensitive) == 0
            || stem.first(3).compare(u"LPT", Qt::CaseInsensitive) == 0)
        && stem[3] >= u'1' && stem[3] <= u'9';
}

} // namespace

QString DeviceNamed(const QString &fileName)
{
    QStringView stem = WithoutTrailingDotsAndSpaces(fileName);
    stem = WithoutTrailingDotsAndSpaces(stem.left(stem.indexOf(u'.'))); // all of it without a dot
    for (const char16_t *device : {u"CON", u"PRN", u"AUX", u"NUL"})
        if (stem.compare(QStringView(device), Qt::CaseInsensitive) == 0)
            return stem.toString().toUpper();
    return IsNumberedDevice(stem) ? stem.toString().toUpper() : QString();
}

QString DeviceNameRefusal(const QString &device)
{
    return QStringLiteral("Windows keeps the name %1 for a device, and no file can have it").arg(device);
}
