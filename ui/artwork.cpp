// The game's pictures, carried in the program as bitmaps.
#include "ui/artwork.h"

#include <QImageReader>

namespace {

QString ArtPath(const QString &name)
{
    return QStringLiteral(":/ui/art/%1.bmp").arg(name);
}

} // namespace

QPixmap ArtPicture(const QString &name)
{
    return QPixmap(ArtPath(name));
}

// Reads the size from the bitmap's header, so no pixels are decoded; an unknown name gives an
// invalid size.
QSize ArtPictureSize(const QString &name)
{
    return QImageReader(ArtPath(name)).size();
}

QIcon ProgramIcon()
{
    QIcon icon;
    // With both sizes in the icon, Qt picks the better match for each use.
    icon.addPixmap(ArtPicture(QStringLiteral("icon32")));
    icon.addPixmap(ArtPicture(QStringLiteral("icon16")));
    return icon;
}
