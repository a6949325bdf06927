// The game's pictures, carried in the program as bitmaps.
#include "ui/platform/artwork.h"

#include <QGuiApplication>
#include <QImageReader>

namespace {

constexpr qreal DoubleArt = 2.0;

QString ArtPath(const QString &name)
{
    return QStringLiteral(":/ui/art/%1.bmp").arg(name);
}

// Only read on a high-density screen, so a normal start never decodes them.
QString DoubleArtPath(const QString &name)
{
    return QStringLiteral(":/ui/art/2x/%1.png").arg(name);
}

} // namespace

QPixmap ArtPicture(const QString &name)
{
    if (qGuiApp->devicePixelRatio() > 1.0) {
        QPixmap sharp(DoubleArtPath(name));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(DoubleArt);
            return sharp;
        }
    }
    return QPixmap(ArtPath(name));
}

QSize ArtPictureSize(const QString &name)
{
    return QImageReader(ArtPath(name)).size();
}

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addPixmap(ArtPicture(QStringLiteral("icon32")));
    icon.addPixmap(ArtPicture(QStringLiteral("icon16")));
    return icon;
}
