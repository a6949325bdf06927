// The catalogues the game is shown with in the player's language: its own words, and Qt's (the
// message boxes' buttons, the save dialog).
#include "ui/platform/translators.h"

#include <QCoreApplication>

namespace {

// Both catalogues are carried inside the program, under :/i18n, so that the one-file Windows game
// has them too.
void Install(QTranslator &translator, const QString &catalogue)
{
    if (translator.load(QStringLiteral(":/i18n/%1.qm").arg(catalogue)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

TTranslators::TTranslators(TLanguage language)
{
    const QString name = CatalogueName(language);
    if (name.isEmpty())
        return;
    Install(FQt, QStringLiteral("qtbase_") + name);
    Install(FGame, QStringLiteral("tessaro_") + name);
}
