// Lists every picture of ui/art in its file's pixel format, and writes them and the desktop icons.
#include "catalogue.h"

#include "bannerwords.h"
#include "icons.h"
#include "miniatures.h"
#include "palette.h"
#include "side.h"
#include "tiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace artgen {

namespace {

// Chemical Rock is the 8-bit set: its faces and glyph carry a 256-colour palette.
QImage InFileFormat(TileSet set, const QImage &picture)
{
    // The image's own format decides the bit depth of the saved file, so converting here is what
    // makes the file 8-bit.
    return set == TileSet::Chemical ? ToIndexed256(picture) : picture;
}

// Tiles and glyphs are drawn afresh at twice the size, 96 for 48 and 32 for 16, rather than
// enlarged, so the larger picture gains detail.
constexpr int Double = 2;

void AddTileSets(QList<Picture> &pictures)
{
    for (TileSet set : AllTileSets) {
        const QString stem = TileSetStem(set);
        for (const bool lit : {true, false})
            pictures.append({stem + (lit ? QStringLiteral("_lit.bmp") : QStringLiteral("_back.bmp")),
                             InFileFormat(set, DrawTile(set, lit)),
                             InFileFormat(set, DrawTile(set, lit, Double * TileSize))});
        // The glyph is the lit face drawn again at glyph size; the unlit face has none.
        pictures.append({QStringLiteral("glyph_") + stem + QStringLiteral(".bmp"),
                         InFileFormat(set, DrawTile(set, true, GlyphSize)),
                         InFileFormat(set, DrawTile(set, true, Double * GlyphSize))});
    }
    pictures.append({QStringLiteral("blocker.bmp"), DrawBlocker(), DrawBlocker(Double * TileSize)});
}

// A language's banners, in the folder named as its catalogue; English's in the art folder.
QList<Picture> BannerPictures(const QString &language, const BannerWords &words)
{
    // For "de" the first name becomes "de/level_complete.bmp"; for English it stays
    // "level_complete.bmp".
    const QString folder = language.isEmpty() ? QString() : language + u'/';
    return {
        {folder + QStringLiteral("level_complete.bmp"), DrawLevelComplete(words),
         DrawLevelComplete(words, Double)},
        {folder + QStringLiteral("congratulations.bmp"), DrawCongratulations(words),
         DrawCongratulations(words, Double)},
        {folder + QStringLiteral("game_complete.bmp"), DrawGameComplete(words), DrawGameComplete(words, Double)},
    };
}

// The pictures of every language with words, English's first.
bool AddBanners(QList<Picture> &pictures, QString &error)
{
    // The empty name stands for English, which BannerLanguages leaves out, so no language is drawn
    // twice.
    for (const QString &language : QStringList{QString()} + BannerLanguages()) {
        const std::optional<BannerWords> words = BannerWordsIn(language);
        // Only a named language can fail here, when its catalogue does not load or install. The
        // pictures already added stay in the list; ArtPictures drops them.
        if (!words) {
            error = QStringLiteral("cannot read the catalogue of %1").arg(language);
            return false;
        }
        pictures.append(BannerPictures(language, *words));
    }
    return true;
}

bool WriteImage(const QImage &image, const QString &path, const char *format, QString &error)
{
    // Saving does not create folders, and a language's banners and the double pictures go into
    // subfolders. An existing folder counts as success.
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, format)) {
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

bool WriteFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QFile file(path);
    // A write that takes fewer bytes than given counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

QString DoubleFileName(const QString &fileName)
{
    // Keeps what stands before the first dot, language folder included: "de/level_complete.bmp"
    // becomes "de/level_complete.png" under DoubleFolder. Two pictures differing only in extension
    // would share one double.
    return QStringLiteral("%1/%2.png").arg(QLatin1String(DoubleFolder), fileName.section(u'.', 0, 0));
}

// Draws everything in memory before anything is written. An empty list means failure, with the
// reason in `error`; a successful list cannot be empty, since it holds at least the blocker.
QList<Picture> ArtPictures(QString &error)
{
    QList<Picture> pictures;
    AddTileSets(pictures);
    pictures.append({QStringLiteral("side.bmp"), DrawSide(), DrawSide(Double)});
    if (!AddBanners(pictures, error))
        return {};
    pictures.append({QStringLiteral("example_before.bmp"), DrawExampleBefore(), DrawExampleBefore(Double)});
    pictures.append({QStringLiteral("example_after.bmp"), DrawExampleAfter(), DrawExampleAfter(Double)});
    pictures.append({QStringLiteral("about.bmp"), ToIndexed256(DrawAboutWindow()),
                     ToIndexed256(DrawAboutWindow(Double))});
    // The window icon takes the 32-pixel picture where it needs 16 pixels twice over.
    pictures.append({QStringLiteral("icon32.bmp"), DrawPixelIcon(LargeIconSize), {}});
    // The empty third member is a null image, which tells WriteArt to write no double.
    pictures.append({QStringLiteral("icon16.bmp"), DrawPixelIcon(SmallIconSize), {}});
    return pictures;
}

// Stops at the first failure and leaves the files written before it in place. A missing catalogue
// is found before the first file is touched.
bool WriteArt(const QString &folder, QString &error)
{
    const QList<Picture> pictures = ArtPictures(error);
    if (pictures.isEmpty())
        return false;
    const QDir art(folder);
    for (const Picture &picture : pictures) {
        if (!WriteImage(picture.Image, art.filePath(picture.FileName), "BMP", error))
            return false;
        if (!picture.Double.isNull()
            && !WriteImage(picture.Double, art.filePath(DoubleFileName(picture.FileName)), "PNG", error))
            return false;
    }
    return true;
}

bool WriteIcons(const QString &folder, QString &error)
{
    // Made here because neither the PNG saves below nor WriteFile creates the folder.
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    // The size goes into the name, so a size of 48 would give tessaro-48.png; each is drawn at its
    // own size, not scaled from another.
    for (const int size : DesktopIconSizes) {
        const QString png = QDir(folder).filePath(QStringLiteral("tessaro-%1.png").arg(size));
        if (!DrawSmoothIcon(size).save(png, "PNG")) {
            error = QStringLiteral("cannot write %1").arg(png);
            return false;
        }
    }
    if (!WriteFile(QDir(folder).filePath(QStringLiteral("tessaro.svg")), IconSvg(), error))
        return false;
    // Explorer and a scaled taskbar pick the size nearest to what they draw; the two small
    // sizes are the ones drawn pixel by pixel, the others the smooth icon's.
    const QByteArray ico = IcoFile({DrawSmoothIcon(256), DrawSmoothIcon(48), DrawPixelIcon(LargeIconSize),
                                    DrawSmoothIcon(24), DrawPixelIcon(SmallIconSize)});
    // Written as raw bytes because IcoFile has already packed the five images into one file.
    return WriteFile(QDir(folder).filePath(QStringLiteral("tessaro.ico")), ico, error);
}

} // namespace artgen
