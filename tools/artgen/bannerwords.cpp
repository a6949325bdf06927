// The banners' words in each language of the game, read from the catalogues the game carries.
#include "bannerwords.h"

#include "ui/words/shownwords.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace artgen {

namespace {

// The words library carries a catalogue a language, as tessaro_<language>.qm; English's holds
// only its plural forms.
constexpr char CatalogueFolder[] = ":/i18n";
constexpr char CataloguePrefix[] = "tessaro_";
constexpr char CatalogueSuffix[] = ".qm";
constexpr char16_t SourceLanguage[] = u"en";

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
    const QString prefix = QLatin1String(CataloguePrefix), suffix = QLatin1String(CatalogueSuffix);
    QStringList languages;
    for (const QString &file : QDir(QLatin1String(CatalogueFolder)).entryList({prefix + u'*' + suffix}, QDir::Files, QDir::Name)) {
        const QString language = file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size());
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
    const QString path = QStringLiteral("%1/%2%3%4").arg(QLatin1String(CatalogueFolder), QLatin1String(CataloguePrefix),
                                                         language, QLatin1String(CatalogueSuffix));
    if (!catalogue.load(path) || !QCoreApplication::installTranslator(&catalogue))
        return std::nullopt;
    // The catalogue leaves the application as it goes.
    return TranslatedWords(language);
}

} // namespace artgen
