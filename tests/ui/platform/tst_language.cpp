// Which of the game's languages a desktop's locale names and variables choose.
#include "ui/platform/language.h"

#include <QTest>

// Feeds locale names, locale variables and display language lists, all as plain strings, to three
// functions and compares the language each one chooses. A single name may yield no language, so
// the first table expects an optional. The other two tables always expect a language, with English
// as the answer when nothing in the input is shown. No row reads or changes the real environment,
// so the rows depend neither on the machine nor on each other.
Q_DECLARE_METATYPE(TLanguage)
Q_DECLARE_METATYPE(std::optional<TLanguage>)

namespace {

using enum TLanguage;
// Typed as the optional itself because a row's values must have exactly their column's type; a
// bare std::nullopt has a type of its own. The tables wrap their languages in std::optional(...)
// for the same reason.
constexpr std::optional<TLanguage> None = std::nullopt;

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds a test's table by its name plus "_data", so each pair must be renamed together
    // or the test loses its rows.
    void aLocaleNameAsksForItsLanguageOrNone_data();
    void aLocaleNameAsksForItsLanguageOrNone();
    void theVariablesChooseAsGettextDoes_data();
    void theVariablesChooseAsGettextDoes();
    void theFirstDisplayLanguageShownWins_data();
    void theFirstDisplayLanguageShownWins();
};

void TestLanguage::aLocaleNameAsksForItsLanguageOrNone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<TLanguage>>("language");
    // Each language, in the desktop's spelling and in Windows'.
    QTest::newRow("de_DE") << "de_DE" << std::optional(German);
    QTest::newRow("fr-FR") << "fr-FR" << std::optional(French);
    QTest::newRow("es_ES") << "es_ES" << std::optional(Spanish);
    QTest::newRow("it") << "it" << std::optional(Italian);
    QTest::newRow("pt_BR") << "pt_BR" << std::optional(BrazilianPortuguese);
    QTest::newRow("nl-NL") << "nl-NL" << std::optional(Dutch);
    QTest::newRow("pl_PL") << "pl_PL" << std::optional(Polish);
    QTest::newRow("ru_RU") << "ru_RU" << std::optional(Russian);
    QTest::newRow("ja-JP") << "ja-JP" << std::optional(Japanese);
    QTest::newRow("zh_CN") << "zh_CN" << std::optional(SimplifiedChinese);
    // Another region reads its language's words.
    QTest::newRow("de_AT") << "de_AT" << std::optional(German);
    QTest::newRow("de-CH") << "de-CH" << std::optional(German);
    QTest::newRow("fr_CA") << "fr_CA" << std::optional(French);
    // The region here is a number, so a parser cannot count on two letters after the separator.
    QTest::newRow("es-419") << "es-419" << std::optional(Spanish);
    QTest::newRow("nl_BE") << "nl_BE" << std::optional(Dutch);
    // There is one Portuguese to offer, so Portugal's readers and a bare "pt" get the Brazilian
    // one.
    QTest::newRow("pt_PT") << "pt_PT" << std::optional(BrazilianPortuguese);
    QTest::newRow("pt") << "pt" << std::optional(BrazilianPortuguese);
    QTest::newRow("ru_UA") << "ru_UA" << std::optional(Russian);
    // The encoding and the modifier are no part of the language.
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << std::optional(German);
    // Both suffixes at once: dropping the encoding and the modifier leaves "de_DE".
    QTest::newRow("de_DE.ISO-8859-15@euro") << "de_DE.ISO-8859-15@euro" << std::optional(German);
    QTest::newRow("es_ES@euro") << "es_ES@euro" << std::optional(Spanish);
    QTest::newRow("ja_JP.eucJP") << "ja_JP.eucJP" << std::optional(Japanese);
    QTest::newRow("zh_CN.GB18030") << "zh_CN.GB18030" << std::optional(SimplifiedChinese);
    // The language part is in capitals and the region in small letters, so the match must ignore
    // case.
    QTest::newRow("a capital region") << "PL_pl.utf8" << std::optional(Polish);
    // Simplified Chinese where it is written, Traditional nowhere.
    QTest::newRow("zh") << "zh" << std::optional(SimplifiedChinese);
    QTest::newRow("zh_SG") << "zh_SG" << std::optional(SimplifiedChinese);
    QTest::newRow("zh-Hans") << "zh-Hans" << std::optional(SimplifiedChinese);
    QTest::newRow("zh-Hans-CN") << "zh-Hans-CN" << std::optional(SimplifiedChinese);
    // A script outranks the region: Hans with HK is still Simplified, while zh_HK without a script
    // gives None.
    QTest::newRow("zh-Hans-HK") << "zh-Hans-HK" << std::optional(SimplifiedChinese);
    QTest::newRow("zh_TW") << "zh_TW" << None;
    QTest::newRow("zh_TW.Big5") << "zh_TW.Big5" << None;
    QTest::newRow("zh_HK") << "zh_HK" << None;
    QTest::newRow("zh-MO") << "zh-MO" << None;
    QTest::newRow("zh-Hant") << "zh-Hant" << None;
    QTest::newRow("zh-Hant-TW") << "zh-Hant-TW" << None;
    // The reverse case: Hant gives None although the region CN alone would mean Simplified.
    QTest::newRow("zh-Hant-CN") << "zh-Hant-CN" << None;
    // English, the game's own, in any region, and the C locale's.
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << std::optional(English);
    QTest::newRow("en-GB") << "en-GB" << std::optional(English);
    QTest::newRow("en") << "en" << std::optional(English);
    QTest::newRow("C") << "C" << std::optional(English);
    QTest::newRow("C.UTF-8") << "C.UTF-8" << std::optional(English);
    QTest::newRow("POSIX") << "POSIX" << std::optional(English);
    // Languages the game is not shown in, some of them named like one it is.
    QTest::newRow("fi_FI") << "fi_FI" << None;
    QTest::newRow("sv") << "sv" << None;
    // The language part must match whole and the region must not decide: DE does not make "nds"
    // German, nor does ES make "ast" or "ca" Spanish.
    QTest::newRow("nds_DE (Low German)") << "nds_DE" << None;
    QTest::newRow("ast_ES (Asturian)") << "ast_ES" << None;
    QTest::newRow("ca_ES@valencia") << "ca_ES@valencia" << None;
    // An empty name gives None, not English, which lets empty entries in a list be passed over.
    QTest::newRow("nothing") << "" << None;
}

// Guards against a region or an encoding that hides the language, a Portuguese reader left in
// English, and Simplified characters shown to a reader of the Traditional ones.
void TestLanguage::aLocaleNameAsksForItsLanguageOrNone()
{
    QFETCH(QString, name);
    QFETCH(std::optional<TLanguage>, language);
    QCOMPARE(LanguageOfLocale(name), language);
}

void TestLanguage::theVariablesChooseAsGettextDoes_data()
{
    QTest::addColumn<QString>("LANGUAGE");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("LANG");
    QTest::addColumn<TLanguage>("language");
    // The columns are plain strings, so an unset variable and an empty one are the same here.
    QTest::newRow("none set") << "" << "" << "" << "" << English;
    QTest::newRow("LANG alone") << "" << "" << "" << "de_DE.UTF-8" << German;
    QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "ja_JP.UTF-8" << "de_DE.UTF-8" << Japanese;
    QTest::newRow("LC_ALL before LC_MESSAGES") << "" << "fr_FR.UTF-8" << "ja_JP.UTF-8" << "de_DE.UTF-8"
                                               << French;
    QTest::newRow("an empty LC_ALL passes on") << "" << "" << "ru_RU.UTF-8" << "de_DE.UTF-8" << Russian;
    QTest::newRow("the locale in no language shown") << "" << "" << "" << "fi_FI.UTF-8" << English;
    QTest::newRow("LANGUAGE before the locale") << "nl" << "" << "" << "fr_FR.UTF-8" << Dutch;
    QTest::newRow("LANGUAGE before LC_ALL") << "it_IT:de" << "fr_FR.UTF-8" << "" << "" << Italian;
    // fi and sv_SE are not shown, so pl_PL is taken and de is never reached.
    QTest::newRow("LANGUAGE's first shown entry") << "fi:sv_SE:pl_PL:de" << "" << "" << "de_DE.UTF-8"
                                                  << Polish;
    QTest::newRow("LANGUAGE's English before German") << "en_GB:de" << "" << "" << "de_DE.UTF-8"
                                                      << English;
    // Once LANGUAGE has entries, the locale is no fallback for them: German in LANG is not used.
    QTest::newRow("LANGUAGE with none shown is English, not the locale")
        << "fi:sv" << "" << "" << "de_DE.UTF-8" << English;
    // Splitting at the colons gives an empty entry, pt_PT and another empty one; the first must
    // neither end the search nor count as English.
    QTest::newRow("LANGUAGE's empty entries") << ":pt_PT:" << "" << "" << "en_US.UTF-8"
                                              << BrazilianPortuguese;
    // C counts as a match for English, so the search stops before de.
    QTest::newRow("LANGUAGE naming C") << "C:de" << "" << "" << "de_DE.UTF-8" << English;
    QTest::newRow("LANGUAGE in the C locale") << "de" << "" << "" << "C" << English;
    // LC_ALL outranks LANG, so the locale is POSIX and LANGUAGE is ignored; were LANG consulted
    // first, the answer would be German.
    QTest::newRow("LANGUAGE in the POSIX locale") << "de" << "POSIX" << "" << "fr_FR.UTF-8" << English;
    // No locale at all counts as the C locale, so LANGUAGE is ignored here too.
    QTest::newRow("LANGUAGE with no locale set") << "de" << "" << "" << "" << English;
    // Only the bare names C and POSIX switch LANGUAGE off; with an encoding it is obeyed, though
    // C.UTF-8 by itself still means English.
    QTest::newRow("LANGUAGE in C.UTF-8") << "de" << "" << "" << "C.UTF-8" << German;
    QTest::newRow("C.UTF-8 alone") << "" << "" << "" << "C.UTF-8" << English;
    QTest::newRow("LANGUAGE's Traditional Chinese passes on") << "zh_TW:ja" << "" << "" << "zh_TW.UTF-8"
                                                              << Japanese;
    QTest::newRow("the locale's Traditional Chinese") << "" << "" << "" << "zh_TW.UTF-8" << English;
}

// Guards against a variable read out of turn, LANGUAGE obeyed in the C locale (or ignored
// outside it), and a list whose first entry the game is not shown in.
void TestLanguage::theVariablesChooseAsGettextDoes()
{
    // QFETCH uses one name for both the variable and the column, so these spellings must match the
    // table's.
    QFETCH(QString, LANGUAGE);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, LANG);
    QFETCH(TLanguage, language);
    // The four strings go in by position, in order of precedence; swapping two would still
    // compile.
    QCOMPARE(LanguageOfVariables({LANGUAGE, lcAll, lcMessages, LANG}), language);
}

void TestLanguage::theFirstDisplayLanguageShownWins_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<TLanguage>("language");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << German;
    QTest::newRow("Finnish, then German") << QStringList{"fi-FI", "fi", "de-DE"} << German;
    // English is a real match that ends the search, not a sign that nothing was found; otherwise
    // German would win.
    QTest::newRow("English, then German") << QStringList{"en-US", "de-DE"} << English;
    QTest::newRow("Portugal's Portuguese") << QStringList{"pt-PT"} << BrazilianPortuguese;
    QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN"} << SimplifiedChinese;
    // Both spellings are passed over and the list runs out, so English is the fallback rather than
    // Simplified Chinese.
    QTest::newRow("Traditional Chinese") << QStringList{"zh-Hant-TW", "zh-TW"} << English;
    QTest::newRow("Traditional Chinese, then Japanese") << QStringList{"zh-TW", "ja-JP"} << Japanese;
    QTest::newRow("Finnish alone") << QStringList{"fi-FI"} << English;
    QTest::newRow("none") << QStringList{} << English;
}

// Guards against a display language the game is not shown in hiding the next one the player
// chose.
void TestLanguage::theFirstDisplayLanguageShownWins()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(TLanguage, language);
    QCOMPARE(LanguageOfUiLanguages(uiLanguages), language);
}

// No application object is created, as the functions under test get only strings.
QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_language.moc"
