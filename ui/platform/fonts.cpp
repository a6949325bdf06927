// The fonts the windows are drawn in, asked for by name with a fallback family.
#include "ui/platform/fonts.h"

#include "ui/platform/desktopfit.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

TLanguage FontLanguage = TLanguage::English;

// The faces that have the language's characters, those of the desktop first: Windows' own, and
// Noto CJK, which the game's Debian package recommends.
QStringList ScriptFallbacks()
{
    switch (FontLanguage) {
    case TLanguage::Japanese:
        return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                QStringLiteral("MS UI Gothic"), QStringLiteral("Noto Sans CJK JP")};
    case TLanguage::SimplifiedChinese:
        return {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("SimSun"),
                QStringLiteral("Noto Sans CJK SC")};
    default:
        return {};
    }
}

#ifdef Q_OS_WIN
// Windows' font matching reads no style hint: a family it lacks becomes its default face, a
// serif one. There the fallback is a list of the usual faces of the kind, the first one present
// drawing the text: the faces Windows ships, then those a Linux desktop lends to Wine.
QStringList WindowsFallbacks(QFont::StyleHint kind)
{
    if (kind == QFont::Monospace)
        return {QStringLiteral("Consolas"), QStringLiteral("Lucida Console"),
                QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
            QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

// Without ClearType, Windows draws small text in plain black and white, where a hinted face can
// lose its thinnest strokes (a capital I at 11 pixels, the hook of an f, so that "life" reads
// "lite"): the text is smoothed instead. And each letter is drawn as itself, as Windows draws its
// own controls' text: Wine's Tahoma draws its fi ligature at 11 pixels as an f alone, and
// "Grafik" would read "Grafk".
QFont Smoothed(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    return font;
}

// The kinds of widget that Qt gives a font of Windows' own settings.
constexpr const char *DesktopFontKinds[] = {"QMenu",     "QMenuBar",   "QMessageBox",
                                            "QTipLabel", "QStatusBar", "QMdiSubWindowTitleBar",
                                            "QDockWidgetTitle", "QAbstractItemView"};
#endif

QFont NamedFont(const QString &family, QFont::StyleHint fallback, int pixelSize, bool bold)
{
    QFont font(family);
    font.setStyleHint(fallback);
    if (const QStringList script = ScriptFallbacks(); !script.isEmpty())
        font.setFamilies(QStringList{family} + script);
#ifdef Q_OS_WIN
    font.setFamilies(QStringList{family} + WindowsFallbacks(fallback) + ScriptFallbacks());
    font = Smoothed(font);
#endif
    font.setPixelSize(std::max(1, Zoomed(pixelSize)));
    font.setBold(bold);
    return font;
}

} // namespace

void UseFontsFor(TLanguage language)
{
    FontLanguage = language;
}

void DrawTheDesktopsFontsAsTheGames()
{
#ifdef Q_OS_WIN
    std::vector<std::pair<const char *, QFont>> kinds;
    for (const char *kind : DesktopFontKinds)
        kinds.emplace_back(kind, Smoothed(QApplication::font(kind)));
    // The application's font, once set, is every kind's until each is given its own again.
    QApplication::setFont(Smoothed(QApplication::font()));
    for (const auto &[kind, font] : kinds)
        QApplication::setFont(font, kind);
#endif
}

QFont SansFont(int pixelSize, bool bold)
{
    return NamedFont(QStringLiteral("MS Sans Serif"), QFont::SansSerif, pixelSize, bold);
}

QFont MonoFont(int pixelSize, bool bold)
{
    return NamedFont(QStringLiteral("Courier New"), QFont::Monospace, pixelSize, bold);
}

QFont ZoomedFont(const QFont &font)
{
    if (DesktopZoom() == 1.0)
        return font;
    QFont zoomed = font;
    zoomed.setPixelSize(std::max(1, Zoomed(QFontInfo(font).pixelSize())));
    return zoomed;
}
