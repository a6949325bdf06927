// The banners' words in each language of the game, read from the catalogues the game carries.
#include "bannerwords.h"

#include "ui/words/shownwords.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace artgen {

namespace {

// English's catalogue holds only its plural forms: the game is written in English.
constexpr char16_t SourceLanguage[] = u"en";

// The words library carries a catalogue a language, as :/i18n/tessaro_<language>.qm.
QDir Catalogues()
{
    return QDir(QStringLiteral(":/i18n"));
}

QString CatalogueFile(const QString &language)
{
    return QStringLiteral("tessaro_%1.qm").arg(language);
}

// The art's faces have no Japanese or Chinese characters. Each of the two gets its own face, for
// they write some of the same characters differently.
QString ScriptFaceOf(const QString &language)
{
    if (language == u"ja")
        return QStringLiteral("Noto Sans CJK JP");
    if (language == u"zh_CN")
        return QStringLiteral("Noto Sans CJK SC");
    return {};
}

// The words as the catalogues installed in the application give them.
BannerWords TranslatedWords(const QString &language)
{
    const QStringList lines = LevelCompleteBannerLines();
    return {lines.value(0), lines.value(1), CongratulationsBannerText(), GameCompleteBannerText(),
            ScriptFaceOf(language)};
}

} // namespace

QStringList BannerLanguages()
{
    QStringList languages;
    for (const QString &file : Catalogues().entryList({CatalogueFile(QStringLiteral("*"))}, QDir::Files, QDir::Name)) {
        const QString language = file.section(u'_', 1).section(u'.', 0, 0);
        if (language != SourceLanguage)
            languages << language;
    }
    return languages;
}

std::optional<BannerWords> BannerWordsIn(const QString &language)
{
    if (language.isEmpty())
        return TranslatedWords(language);
    QTranslator catalogue;
    if (!catalogue.load(Catalogues().filePath(CatalogueFile(language)))
        || !QCoreApplication::installTranslator(&catalogue))
        return std::nullopt;
    // The catalogue leaves the application as it goes.
    return TranslatedWords(language);
}

} // namespace artgen
