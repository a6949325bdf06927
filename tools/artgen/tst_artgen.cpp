// Checks the drawn artwork against what the game relies on: file formats, contrast and masking,
// and the banners in every language of the game.
#include "artkit.h"
#include "catalogue.h"
#include "icons.h"
#include "side.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

using namespace artgen;

namespace {

struct BmpHeader
{
    int Width = 0, Height = 0, Bits = 0, PaletteEntries = 0;
};

BmpHeader ReadBmpHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(54);
    if (head.size() < 54 || !head.startsWith("BM"))
        return {};
    const char *bytes = head.constData();
    BmpHeader header;
    header.Width = qFromLittleEndian<qint32>(bytes + 18);
    header.Height = std::abs(qFromLittleEndian<qint32>(bytes + 22));
    header.Bits = qFromLittleEndian<quint16>(bytes + 28);
    const int used = int(qFromLittleEndian<quint32>(bytes + 46));
    header.PaletteEntries = header.Bits > 8 ? 0 : used != 0 ? used : 1 << header.Bits;
    return header;
}

// What the game loads from ui/art: each file's size, bits per pixel and palette length.
struct ExpectedFile
{
    const char *Name;
    int Width, Height, Bits, PaletteEntries;
};

constexpr ExpectedFile ExpectedFiles[] = {
    {"plasma_lit.bmp", 48, 48, 24, 0},       {"plasma_back.bmp", 48, 48, 24, 0},
    {"techno_lit.bmp", 48, 48, 24, 0},       {"techno_back.bmp", 48, 48, 24, 0},
    {"chemical_lit.bmp", 48, 48, 8, 256},    {"chemical_back.bmp", 48, 48, 8, 256},
    {"smiley_lit.bmp", 48, 48, 24, 0},       {"smiley_back.bmp", 48, 48, 24, 0},
    {"diamonds_lit.bmp", 48, 48, 24, 0},     {"diamonds_back.bmp", 48, 48, 24, 0},
    {"blocker.bmp", 48, 48, 24, 0},          {"glyph_techno.bmp", 16, 16, 24, 0},
    {"glyph_chemical.bmp", 16, 16, 8, 256},  {"glyph_plasma.bmp", 16, 16, 24, 0},
    {"glyph_smiley.bmp", 16, 16, 24, 0},     {"glyph_diamonds.bmp", 16, 16, 24, 0},
    {"side.bmp", 155, 536, 24, 0},           {"level_complete.bmp", 380, 222, 24, 0},
    {"congratulations.bmp", 500, 60, 24, 0}, {"game_complete.bmp", 500, 56, 24, 0},
    {"example_before.bmp", 70, 70, 24, 0},   {"example_after.bmp", 70, 73, 24, 0},
    {"about.bmp", 80, 70, 8, 256},           {"icon32.bmp", 32, 32, 4, 16},
    {"icon16.bmp", 16, 16, 4, 16},
};

// The pictures with words, drawn again in every language of the game.
constexpr const char *BannerNames[] = {"level_complete.bmp", "congratulations.bmp", "game_complete.bmp"};

bool IsBanner(const ExpectedFile &file)
{
    return std::find_if(std::begin(BannerNames), std::end(BannerNames),
                        [&file](const char *name) { return qstrcmp(name, file.Name) == 0; })
           != std::end(BannerNames);
}

// The languages the game is translated into as the build names them, the pseudo-language too.
QStringList Languages()
{
    return QStringLiteral(TESSARO_ART_LANGUAGES).split(u',');
}

// Whether a picture has a twice-size version for high-density screens: all but the small
// program icons, whose 32-pixel picture serves 16 pixels twice over.
bool HasDouble(const ExpectedFile &file)
{
    return !QByteArray(file.Name).startsWith("icon");
}

// Every file the game loads from ui/art, a banner's in each language's folder as well, with
// what is expected of it.
QList<std::pair<QString, ExpectedFile>> ExpectedPaths()
{
    QList<std::pair<QString, ExpectedFile>> paths;
    for (const ExpectedFile &file : ExpectedFiles) {
        paths.append({QString::fromLatin1(file.Name), file});
        if (IsBanner(file))
            for (const QString &language : Languages())
                paths.append({language + u'/' + QString::fromLatin1(file.Name), file});
    }
    return paths;
}

// The largest difference in any channel between two pictures of the same size.
int WorstDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

// The mean luminance of a square of a picture.
double LuminanceOf(const QImage &picture, QRect area)
{
    return MeanLuminance(picture.copy(area));
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileHasItsSizeAndPixelFormat_data();
    void everyFileHasItsSizeAndPixelFormat();
    void artFolderHoldsNoOtherFiles();
    void doublePictureIsTwiceTheSizeInTheSameFormat_data();
    void doublePictureIsTwiceTheSizeInTheSameFormat();
    void litFaceIsClearlyLighterThanItsBackgroundFace_data();
    void litFaceIsClearlyLighterThanItsBackgroundFace();
    void blockerLooksUnlikeEveryFace();
    void bannerShowsLettersOnAFlatMaskedBackground_data();
    void bannerShowsLettersOnAFlatMaskedBackground();
    void bannerIsInEachLanguagesOwnWords_data();
    void bannerIsInEachLanguagesOwnWords();
    void pressExampleInvertsTheCentreAndItsFourNeighbours();
    void sideFrameIsWholeWhereThePanelShowsIt();
    void iconFileHoldsEverySizeWindowsDraws();
    void desktopIconsComeInEverySize_data();
    void desktopIconsComeInEverySize();
    void scalableIconIsWellFormedSvg();
    void twoRunsWriteIdenticalFiles();
    void committedArtIsWhatTheGeneratorDraws();

private:
    QImage Load(const QString &name) const { return QImage(m_art.filePath(name)).convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir m_art;
    QTemporaryDir m_icons;
};

void ArtworkTest::initTestCase()
{
    QString error;
    QVERIFY2(WriteArt(m_art.path(), error), qPrintable(error));
    QVERIFY2(WriteIcons(m_icons.path(), error), qPrintable(error));
}

void ArtworkTest::everyFileHasItsSizeAndPixelFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("paletteEntries");
    for (const auto &[path, file] : ExpectedPaths())
        QTest::newRow(qPrintable(path)) << path << file.Width << file.Height << file.Bits << file.PaletteEntries;
}

// Guards against a picture written at the wrong size or in a pixel format the game's loader
// does not expect (such as 32-bit instead of 24-bit, or a short palette).
void ArtworkTest::everyFileHasItsSizeAndPixelFormat()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(int, paletteEntries);
    const BmpHeader header = ReadBmpHeader(m_art.filePath(name));
    QCOMPARE(header.Width, width);
    QCOMPARE(header.Height, height);
    QCOMPARE(header.Bits, bits);
    QCOMPARE(header.PaletteEntries, paletteEntries);
}

// Guards against a leftover or misnamed picture being packed into the game's resources, and
// against a language whose banners were never drawn.
void ArtworkTest::artFolderHoldsNoOtherFiles()
{
    QStringList expected;
    for (const auto &[path, file] : ExpectedPaths()) {
        expected.append(path);
        if (HasDouble(file))
            expected.append(DoubleFileName(path));
    }
    expected.sort();
    QStringList written;
    QDirIterator files(m_art.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        written.append(QDir(m_art.path()).relativeFilePath(files.next()));
    written.sort();
    QCOMPARE(written, expected);
}

void ArtworkTest::doublePictureIsTwiceTheSizeInTheSameFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("paletteEntries");
    for (const auto &[path, file] : ExpectedPaths())
        if (HasDouble(file))
            QTest::newRow(qPrintable(path)) << path << QSize(file.Width, file.Height) << file.PaletteEntries;
}

// Guards against a twice-size picture the game would show at the wrong size on a high-density
// screen, or in a format other than its picture's (true colour, or 8 bits with 256 colours),
// and against one that is only its picture blown up, which is what it exists to avoid.
void ArtworkTest::doublePictureIsTwiceTheSizeInTheSameFormat()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, paletteEntries);
    const QImage doubled(m_art.filePath(DoubleFileName(name)));
    QCOMPARE(doubled.size(), size * 2);
    QVERIFY(!doubled.hasAlphaChannel());
    QCOMPARE(doubled.colorCount(), paletteEntries);
    const QImage blownUp = Load(name).scaled(size * 2);
    QVERIFY(WorstDifference(doubled.convertToFormat(QImage::Format_RGB32), blownUp) > 0);
}

void ArtworkTest::litFaceIsClearlyLighterThanItsBackgroundFace_data()
{
    QTest::addColumn<QString>("stem");
    for (const char *stem : {"plasma", "techno", "chemical", "smiley", "diamonds"})
        QTest::newRow(stem) << QString::fromLatin1(stem);
}

// Guards against a tile set whose lit and background faces a player cannot tell apart.
void ArtworkTest::litFaceIsClearlyLighterThanItsBackgroundFace()
{
    QFETCH(QString, stem);
    const double lit = MeanLuminance(Load(stem + QStringLiteral("_lit.bmp")));
    const double back = MeanLuminance(Load(stem + QStringLiteral("_back.bmp")));
    QVERIFY2(back <= 0.75 * lit, qPrintable(QStringLiteral("lit %1, back %2").arg(lit).arg(back)));
}

// Guards against a blocker that could pass for a lit or dark face of some set.
void ArtworkTest::blockerLooksUnlikeEveryFace()
{
    const QImage blocker = Load(QStringLiteral("blocker.bmp"));
    for (const char *stem : {"plasma", "techno", "chemical", "smiley", "diamonds"}) {
        for (const char *face : {"_lit.bmp", "_back.bmp"}) {
            const QString name = QString::fromLatin1(stem) + QString::fromLatin1(face);
            const QImage other = Load(name);
            double difference = 0;
            for (int y = 0; y < TileSize; ++y)
                for (int x = 0; x < TileSize; ++x) {
                    const QRgb a = blocker.pixel(x, y), b = other.pixel(x, y);
                    difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                                  + std::abs(qBlue(a) - qBlue(b));
                }
            difference /= 3.0 * TileSize * TileSize;
            QVERIFY2(difference > 35, qPrintable(name + QStringLiteral(" differs by %1").arg(difference)));
        }
    }
}

void ArtworkTest::bannerShowsLettersOnAFlatMaskedBackground_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &language : QStringList{QString()} + Languages()) {
        for (const char *banner : BannerNames) {
            const QString name = (language.isEmpty() ? QString() : language + u'/') + QLatin1String(banner);
            QTest::newRow(qPrintable(name)) << name;
            QTest::newRow(qPrintable(DoubleFileName(name))) << DoubleFileName(name);
        }
    }
}

// Guards against a banner that would cover the board with a box (its bottom-left pixel is not
// the background colour) or show nothing at all once the background is masked out, and against
// letters, their outline or their shadow running over the picture's edge, where the game would
// cut them off: words too long, or a script drawn in a face that is not fitted.
void ArtworkTest::bannerShowsLettersOnAFlatMaskedBackground()
{
    QFETCH(QString, name);
    const QImage banner = Load(name);
    const QRgb key = banner.pixel(0, banner.height() - 1);
    QCOMPARE(key, qRgb(0, 0, 0));
    const int right = banner.width() - 1, bottom = banner.height() - 1;
    for (int x = 0; x <= right; ++x) {
        QVERIFY2(banner.pixel(x, 0) == key, qPrintable(QStringLiteral("top edge, column %1").arg(x)));
        QVERIFY2(banner.pixel(x, bottom) == key, qPrintable(QStringLiteral("bottom edge, column %1").arg(x)));
    }
    for (int y = 0; y <= bottom; ++y) {
        QVERIFY2(banner.pixel(0, y) == key, qPrintable(QStringLiteral("left edge, row %1").arg(y)));
        QVERIFY2(banner.pixel(right, y) == key, qPrintable(QStringLiteral("right edge, row %1").arg(y)));
    }
    int shown = 0;
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            shown += banner.pixel(x, y) != key;
    const double share = double(shown) / (banner.width() * banner.height());
    QVERIFY2(share > 0.2 && share < 0.85, qPrintable(QString::number(share)));
}

void ArtworkTest::bannerIsInEachLanguagesOwnWords_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Guards against a language's banners drawn with English words, as they are when its catalogue
// is not read or lacks them.
void ArtworkTest::bannerIsInEachLanguagesOwnWords()
{
    QFETCH(QString, language);
    for (const char *banner : BannerNames) {
        const QString name = QLatin1String(banner);
        QVERIFY2(Load(language + u'/' + name) != Load(name), qPrintable(name));
    }
}

// Guards against an instructions picture that shows the wrong tiles changing on a press.
void ArtworkTest::pressExampleInvertsTheCentreAndItsFourNeighbours()
{
    constexpr int Tile = 14;
    const QImage before = Load(QStringLiteral("example_before.bmp"));
    const QImage after = Load(QStringLiteral("example_after.bmp"));
    const double litLevel = LuminanceOf(before, QRect(0, 2 * Tile, Tile, Tile));
    auto isLit = [&](const QImage &picture, int column, int row) {
        return LuminanceOf(picture, QRect(column * Tile, row * Tile, Tile, Tile)) > 0.75 * litLevel;
    };
    const QPoint neighbours[] = {{1, 2}, {3, 2}, {2, 1}, {2, 3}};
    const QPoint outer[] = {{0, 2}, {4, 2}, {2, 0}, {2, 4}};
    QVERIFY(!isLit(before, 2, 2));
    QVERIFY(isLit(after, 2, 2));
    for (const QPoint &tile : neighbours) {
        QVERIFY(isLit(before, tile.x(), tile.y()));
        QVERIFY(!isLit(after, tile.x(), tile.y()));
    }
    for (const QPoint &tile : outer) {
        QVERIFY(isLit(before, tile.x(), tile.y()));
        QVERIFY(isLit(after, tile.x(), tile.y()));
    }
    QCOMPARE(LuminanceOf(after, QRect(0, 5 * Tile, 5 * Tile, 3)), 0.0);
    QCOMPARE(LuminanceOf(before, QRect(0, 0, Tile, Tile)), 0.0);
}

// Guards against a side picture whose gold frame runs past what the side panel shows of it
// (153 x 534 from the corner), so the panel would cut the frame's right and bottom edges.
void ArtworkTest::sideFrameIsWholeWhereThePanelShowsIt()
{
    const QImage side = Load(QStringLiteral("side.bmp"));
    auto isGold = [](QRgb pixel) {
        return qRed(pixel) > 150 && qRed(pixel) > qGreen(pixel) + 25 && qGreen(pixel) > qBlue(pixel) + 50;
    };
    const int right = SideShown.width() - 1, bottom = SideShown.height() - 1;
    for (int y = 0; y <= bottom; ++y) {
        QVERIFY2(isGold(side.pixel(0, y)), qPrintable(QStringLiteral("left edge, row %1").arg(y)));
        QVERIFY2(isGold(side.pixel(right, y)), qPrintable(QStringLiteral("right edge, row %1").arg(y)));
    }
    for (int x = 0; x <= right; ++x) {
        QVERIFY2(isGold(side.pixel(x, 0)), qPrintable(QStringLiteral("top edge, column %1").arg(x)));
        QVERIFY2(isGold(side.pixel(x, bottom)), qPrintable(QStringLiteral("bottom edge, column %1").arg(x)));
    }
}

// Guards against an .ico that lacks a size Windows draws the icon at, or that Qt cannot read,
// and against small pictures that are not the ones drawn pixel by pixel.
void ArtworkTest::iconFileHoldsEverySizeWindowsDraws()
{
    const QString path = m_icons.filePath(QStringLiteral("tessaro.ico"));
    QFile ico(path);
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray bytes = ico.readAll();
    const QList<int> sizes{256, 48, 32, 24, 16};
    QVERIFY(bytes.size() > 6 + 16 * sizes.size());
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 4), quint16(sizes.size()));
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), int(sizes.size()));
    for (int i = 0; i < sizes.size(); ++i) {
        const int size = sizes.at(i);
        QCOMPARE(quint8(bytes.at(6 + 16 * i)), quint8(size & 0xff)); // 0 stands for 256
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 6 + 16 * i + 6), quint16(32));
        QVERIFY(reader.jumpToImage(i));
        const QImage picture = reader.read();
        QCOMPARE(picture.size(), QSize(size, size));
        if (size == 32 || size == 16) {
            const QImage drawn =
                QImage(m_art.filePath(QStringLiteral("icon%1.bmp").arg(size))).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), drawn);
        } else {
            QVERIFY(picture.hasAlphaChannel());
            QVERIFY(qAlpha(picture.pixel(0, 0)) < 16);
        }
    }
}

void ArtworkTest::desktopIconsComeInEverySize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : DesktopIconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// Guards against a missing or mis-sized theme icon, and against one drawn as an opaque square
// or with its cross lost: the rounded corners are (all but) clear, the lit centre tile is lighter than the dark
// corner tile.
void ArtworkTest::desktopIconsComeInEverySize()
{
    QFETCH(int, size);
    const QImage icon(m_icons.filePath(QStringLiteral("tessaro-%1.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QVERIFY(qAlpha(icon.pixel(0, 0)) < 16);
    QVERIFY(qAlpha(icon.pixel(size - 1, size - 1)) < 16);
    const int third = size / 3;
    const double centre = MeanLuminance(icon.copy(third + third / 4, third + third / 4, third / 2, third / 2));
    const double corner = MeanLuminance(icon.copy(third / 4, third / 4, third / 2, third / 2));
    QVERIFY2(centre > 1.5 * corner, qPrintable(QStringLiteral("centre %1, corner %2").arg(centre).arg(corner)));
}

// Guards against a scalable icon a desktop cannot read: well-formed SVG on the 256 grid with
// the nine tiles of the cross.
void ArtworkTest::scalableIconIsWellFormedSvg()
{
    QFile file(m_icons.filePath(QStringLiteral("tessaro.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int tiles = 0;
    bool rootSeen = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!rootSeen) {
            rootSeen = true;
            QCOMPARE(xml.name(), QStringLiteral("svg"));
            QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
        }
        const QStringView fill = xml.attributes().value(QStringLiteral("fill"));
        tiles += fill == QStringLiteral("url(#lit)") || fill == QStringLiteral("url(#dark)");
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(tiles, 9);
}

// Guards against drawing that depends on time, chance or uncleared memory, which would churn
// the committed art.
void ArtworkTest::twoRunsWriteIdenticalFiles()
{
    QTemporaryDir again;
    QString error;
    QVERIFY2(WriteArt(again.path(), error), qPrintable(error));
    QVERIFY2(WriteIcons(again.path(), error), qPrintable(error));
    for (const QTemporaryDir *first : {&m_art, &m_icons}) {
        QDirIterator files(first->path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString name = QDir(first->path()).relativeFilePath(files.next());
            QFile before(first->filePath(name)), after(again.filePath(name));
            QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
            QVERIFY2(before.readAll() == after.readAll(), qPrintable(name));
        }
    }
}

// Guards against a change to the drawing that was never run into ui/art, so the game would ship
// pictures other than the ones the generator draws. Rendering may differ by a shade between
// processors, so each channel may be off by a little.
void ArtworkTest::committedArtIsWhatTheGeneratorDraws()
{
    constexpr int Tolerance = 3;
    const QDir committed(QStringLiteral(TESSARO_COMMITTED_ART));
    for (const auto &[name, file] : ExpectedPaths()) {
        QStringList names{name};
        if (HasDouble(file))
            names.append(DoubleFileName(name));
        for (const QString &each : names) {
            const QImage drawn = Load(each);
            const QImage shipped = QImage(committed.filePath(each)).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shipped.size(), drawn.size());
            const int worst = WorstDifference(drawn, shipped);
            QVERIFY2(worst <= Tolerance, qPrintable(QStringLiteral("%1 is off by %2: run the art target")
                                                         .arg(each).arg(worst)));
        }
    }
}

QTEST_MAIN(ArtworkTest)
#include "tst_artgen.moc"
