// Which of the game's languages the player reads, from the desktop's own choice of language.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// English, in which the game is written, and the languages it is translated into.
enum class TLanguage {
    English,
    German,
    French,
    Spanish,
    Italian,
    BrazilianPortuguese,
    Dutch,
    Polish,
    Russian,
    Japanese,
    SimplifiedChinese,
    // The pseudo-language the build makes from English (en_XA), for trying the window's fit.
    Pseudo,
};

// The language as the catalogues' file names give it ("de", "pt_BR", "zh_CN"); empty for English,
// which needs no catalogue.
QString CatalogueName(TLanguage language);

// The game's language one locale name asks for, in the desktop's spelling ("de_AT.UTF-8@euro")
// or Windows' ("zh-Hant-TW"); none for a language the game is not shown in. A region the game has
// no catalogue of falls back to its language, so Portuguese from Portugal reads the Brazilian
// words. Chinese is the exception: the Simplified characters are for the mainland, Singapore and
// a bare "zh"; Taiwan, Hong Kong and Macau write the Traditional ones, and a reader of those is
// given English rather than a script that is not theirs. "C" and "POSIX" are English.
std::optional<TLanguage> LanguageOfLocale(QStringView name);

// The variables a Linux desktop says its language with, as the environment holds them; an unset
// variable is empty.
struct TLocaleVariables
{
    QString Language;   // LANGUAGE: the player's languages, in order, separated by colons
    QString LcAll;      // LC_ALL
    QString LcMessages; // LC_MESSAGES
    QString Lang;       // LANG
};

// The player's language on Linux, chosen as gettext chooses it. The first of LC_ALL, LC_MESSAGES
// and LANG that is not empty is the locale of the messages, "C" when none is. In the "C" (or
// "POSIX") locale the messages are English whatever LANGUAGE says; in any other, LANGUAGE's list
// comes first when it is not empty, else the locale alone. The first name in the list that the
// game is shown in decides; a list with none of them shows English.
TLanguage LanguageOfVariables(const TLocaleVariables &variables);

// The player's language on Windows, from the display languages in the order the player put them
// (as QLocale::system().uiLanguages() gives them): the first the game is shown in, else English.
TLanguage LanguageOfUiLanguages(const QStringList &uiLanguages);

// The player's language on this desktop: the variables' on Linux, the display languages' on
// Windows.
TLanguage PlayersLanguage();
