// The game's pictures, carried in the program as bitmaps.
#include "ui/platform/artwork.h"

#include "ui/platform/desktopfit.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <cmath>
#include <memory>

namespace {

constexpr qreal DoubleArt = 2.0;

// The folder of the player's language's pictures inside each art folder, as its catalogue is
// named; empty for English.
QString ArtLanguage;

// A picture of an art folder ("" or "2x/"): the language's own where it has one. Every
// language's pictures are carried in the program, but only the one looked up is read.
QString InArtFolder(const QString &folder, const QString &name, const QString &ending)
{
    if (!ArtLanguage.isEmpty()) {
        const QString own = QStringLiteral(":/ui/art/%1%2/%3.%4").arg(folder, ArtLanguage, name, ending);
        if (QFile::exists(own))
            return own;
    }
    return QStringLiteral(":/ui/art/%1%2.%3").arg(folder, name, ending);
}

QString ArtPath(const QString &name)
{
    return InArtFolder(QString(), name, QStringLiteral("bmp"));
}

// Only read where the pictures are not drawn pixel for pixel (a high-density screen, or a game
// zoomed out to fit a small one), so a normal start never decodes them.
QString DoubleArtPath(const QString &name)
{
    return InArtFolder(QStringLiteral("2x/"), name, QStringLiteral("png"));
}

// A reader of one picture in the format its name ends in, which Qt reads itself: no image plugin
// is loaded to be asked whether it knows the format better.
std::unique_ptr<QImageReader> ArtReader(const QString &path)
{
    auto reader = std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLatin1());
    reader->setAutoDetectImageFormat(false);
    return reader;
}

// The picture shown at `zoom` of its designed size: its pixels are then that much denser.
QPixmap ZoomedArt(const QString &name, qreal zoom)
{
    if (zoom != 1.0 || qGuiApp->devicePixelRatio() != 1.0) {
        QPixmap sharp = ReadPicture(DoubleArtPath(name));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(DoubleArt / zoom);
            return sharp;
        }
    }
    QPixmap picture = ReadPicture(ArtPath(name));
    picture.setDevicePixelRatio(1.0 / zoom);
    return picture;
}

} // namespace

QPixmap ReadPicture(const QString &path)
{
    return QPixmap::fromImage(ArtReader(path)->read());
}

void UseArtFor(TLanguage language)
{
    ArtLanguage = CatalogueName(language);
}

QPixmap ArtPicture(const QString &name)
{
    return ZoomedArt(name, DesktopZoom());
}

QSize ArtPictureSize(const QString &name)
{
    const QSize designed = ArtReader(ArtPath(name))->size();
    const qreal zoom = DesktopZoom();
    return {int(std::lround(designed.width() * zoom)), int(std::lround(designed.height() * zoom))};
}

// The icon is the desktop's, at the desktop's own sizes, whatever the game's zoom.
QIcon ProgramIcon()
{
    QIcon icon;
    icon.addPixmap(ZoomedArt(QStringLiteral("icon32"), 1.0));
    icon.addPixmap(ZoomedArt(QStringLiteral("icon16"), 1.0));
    return icon;
}
