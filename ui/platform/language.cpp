// Which of the game's languages the player reads, from the desktop's own choice of language.
#include "ui/platform/language.h"

#include <QLocale>
#include <array>

namespace {

struct TCatalogue
{
    TLanguage Language;
    const char16_t *Name;     // of the catalogues' files
    const char16_t *AskedFor; // the language part of a locale name that asks for it
};

// Each translated language by the name of its catalogues.
constexpr std::array<TCatalogue, 11> Catalogues{{
    {TLanguage::German, u"de", u"de"},
    {TLanguage::French, u"fr", u"fr"},
    {TLanguage::Spanish, u"es", u"es"},
    {TLanguage::Italian, u"it", u"it"},
    {TLanguage::BrazilianPortuguese, u"pt_BR", u"pt"},
    {TLanguage::Dutch, u"nl", u"nl"},
    {TLanguage::Polish, u"pl", u"pl"},
    {TLanguage::Russian, u"ru", u"ru"},
    {TLanguage::Japanese, u"ja", u"ja"},
    {TLanguage::SimplifiedChinese, u"zh_CN", u"zh"},
    {TLanguage::Pseudo, u"en_XA", u"en_XA"},
}};

// A locale name's parts: its language, and after it the script (four letters) and the region,
// either of which may be missing.
struct TLocaleParts
{
    QStringView Language;
    QStringView Script;
    QStringView Region;
};

TLocaleParts PartsOf(QStringView locale)
{
    QList<QStringView> pieces;
    qsizetype from = 0;
    for (qsizetype at = 0; at <= locale.size(); ++at) {
        if (at == locale.size() || locale[at] == u'_' || locale[at] == u'-') {
            pieces.append(locale.sliced(from, at - from));
            from = at + 1;
        }
    }
    TLocaleParts parts{pieces.first(), {}, {}};
    qsizetype next = 1;
    if (next < pieces.size() && pieces[next].size() == 4)
        parts.Script = pieces[next++];
    if (next < pieces.size())
        parts.Region = pieces[next];
    return parts;
}

bool Is(QStringView part, QStringView name)
{
    return part.compare(name, Qt::CaseInsensitive) == 0;
}

// Whether Chinese of this script and region is written in the Simplified characters. A script
// said outright decides; without one the region does.
bool IsSimplifiedChinese(const TLocaleParts &parts)
{
    if (!parts.Script.isEmpty())
        return Is(parts.Script, u"Hans");
    return parts.Region.isEmpty() || Is(parts.Region, u"CN") || Is(parts.Region, u"SG");
}

// The first name of the list that the game is shown in, else English.
TLanguage FirstShown(const QList<QStringView> &names)
{
    for (QStringView name : names)
        if (const std::optional<TLanguage> language = LanguageOfLocale(name))
            return *language;
    return TLanguage::English;
}

} // namespace

QString CatalogueName(TLanguage language)
{
    for (const TCatalogue &catalogue : Catalogues)
        if (catalogue.Language == language)
            return QString::fromUtf16(catalogue.Name);
    return {};
}

std::optional<TLanguage> LanguageOfLocale(QStringView name)
{
    // The encoding (".UTF-8") and the modifier ("@euro") say nothing of the language.
    qsizetype end = 0;
    while (end < name.size() && name[end] != u'.' && name[end] != u'@')
        ++end;
    const QStringView locale = name.first(end);
    if (locale == u"C" || locale == u"POSIX")
        return TLanguage::English;

    const TLocaleParts parts = PartsOf(locale);
    if (Is(parts.Language, u"en"))
        return Is(parts.Region, u"XA") ? TLanguage::Pseudo : TLanguage::English;
    if (Is(parts.Language, u"zh") && !IsSimplifiedChinese(parts))
        return std::nullopt;
    for (const TCatalogue &catalogue : Catalogues)
        if (Is(parts.Language, catalogue.AskedFor))
            return catalogue.Language;
    return std::nullopt;
}

TLanguage LanguageOfVariables(const TLocaleVariables &variables)
{
    QStringView locale = u"C";
    for (const QString *variable : {&variables.LcAll, &variables.LcMessages, &variables.Lang}) {
        if (!variable->isEmpty()) {
            locale = *variable;
            break;
        }
    }
    // The "C" locale's messages are the program's own, LANGUAGE or not (POSIX fixes what some
    // programs print there); C.UTF-8 is a locale of its own and is no such exception.
    if (locale == u"C" || locale == u"POSIX")
        return TLanguage::English;
    if (!variables.Language.isEmpty())
        return FirstShown(QStringView(variables.Language).split(u':', Qt::SkipEmptyParts));
    return FirstShown({locale});
}

TLanguage LanguageOfUiLanguages(const QStringList &uiLanguages)
{
    QList<QStringView> names;
    for (const QString &name : uiLanguages)
        names.append(name);
    return FirstShown(names);
}

TLanguage PlayersLanguage()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return LanguageOfUiLanguages(QLocale::system().uiLanguages());
#else
    return LanguageOfVariables({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")});
#endif
}
