// The game's pictures, carried in the program as bitmaps.
#include "ui/artwork.h"

QPixmap ArtPicture(const QString &name)
{
    return QPixmap(QStringLiteral(":/ui/art/%1.bmp").arg(name));
}

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addPixmap(ArtPicture(QStringLiteral("icon32")));
    icon.addPixmap(ArtPicture(QStringLiteral("icon16")));
    return icon;
}
