// Lists every picture of ui/art in its file's pixel format, and writes them and the desktop icons.
#include "catalogue.h"

#include "banners.h"
#include "icons.h"
#include "miniatures.h"
#include "palette.h"
#include "side.h"
#include "tiles.h"

#include <QDir>
#include <QFile>

namespace artgen {

namespace {

// Chemical Rock is the 8-bit set: its faces and glyph carry a 256-colour palette.
QImage InFileFormat(TileSet set, const QImage &picture)
{
    return set == TileSet::Chemical ? ToIndexed256(picture) : picture;
}

void AddTileSets(QList<Picture> &pictures)
{
    for (TileSet set : AllTileSets) {
        const QString stem = TileSetStem(set);
        pictures.append({stem + QStringLiteral("_lit.bmp"), InFileFormat(set, DrawTile(set, true))});
        pictures.append({stem + QStringLiteral("_back.bmp"), InFileFormat(set, DrawTile(set, false))});
        pictures.append({QStringLiteral("glyph_") + stem + QStringLiteral(".bmp"),
                         InFileFormat(set, DrawTile(set, true, GlyphSize))});
    }
    pictures.append({QStringLiteral("blocker.bmp"), DrawBlocker()});
}

bool WriteFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

QList<Picture> ArtPictures()
{
    QList<Picture> pictures;
    AddTileSets(pictures);
    pictures.append({QStringLiteral("side.bmp"), DrawSide()});
    pictures.append({QStringLiteral("level_complete.bmp"), DrawLevelComplete()});
    pictures.append({QStringLiteral("congratulations.bmp"), DrawCongratulations()});
    pictures.append({QStringLiteral("game_complete.bmp"), DrawGameComplete()});
    pictures.append({QStringLiteral("example_before.bmp"), DrawExampleBefore()});
    pictures.append({QStringLiteral("example_after.bmp"), DrawExampleAfter()});
    pictures.append({QStringLiteral("about.bmp"), ToIndexed256(DrawAboutWindow())});
    pictures.append({QStringLiteral("icon32.bmp"), DrawPixelIcon(LargeIconSize)});
    pictures.append({QStringLiteral("icon16.bmp"), DrawPixelIcon(SmallIconSize)});
    return pictures;
}

bool WriteArt(const QString &folder, QString &error)
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    for (const Picture &picture : ArtPictures()) {
        const QString path = QDir(folder).filePath(picture.FileName);
        if (!picture.Image.save(path, "BMP")) {
            error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    return true;
}

bool WriteIcons(const QString &folder, QString &error)
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    for (const int size : DesktopIconSizes) {
        const QString png = QDir(folder).filePath(QStringLiteral("tessaro-%1.png").arg(size));
        if (!DrawSmoothIcon(size).save(png, "PNG")) {
            error = QStringLiteral("cannot write %1").arg(png);
            return false;
        }
    }
    if (!WriteFile(QDir(folder).filePath(QStringLiteral("tessaro.svg")), IconSvg(), error))
        return false;
    const QByteArray ico = IcoFile({DrawPixelIcon(LargeIconSize), DrawPixelIcon(SmallIconSize)});
    return WriteFile(QDir(folder).filePath(QStringLiteral("tessaro.ico")), ico, error);
}

} // namespace artgen
