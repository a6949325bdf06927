// The fonts the windows are drawn in, asked for by name with a fallback family.
#include "ui/fonts.h"

namespace {

QFont NamedFont(const QString &family, QFont::StyleHint fallback, int pixelSize, bool bold)
{
    QFont font(family);
    font.setStyleHint(fallback);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont SansFont(int pixelSize, bool bold)
{
    return NamedFont(QStringLiteral("MS Sans Serif"), QFont::SansSerif, pixelSize, bold);
}

QFont MonoFont(int pixelSize, bool bold)
{
    return NamedFont(QStringLiteral("Courier New"), QFont::Monospace, pixelSize, bold);
}
