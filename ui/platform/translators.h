// The catalogues the game is shown with in the player's language: its own words, and Qt's (the
// message boxes' buttons, the save dialog).
#pragma once

#include "ui/platform/language.h"

#include <QTranslator>

// Installs the language's catalogues into the application while it lives: make it after the
// application object and before the first window. English installs none. A catalogue the program
// does not carry is left out, and its words stay English.
class TTranslators
{
public:
    explicit TTranslators(TLanguage language);

    TTranslators(const TTranslators &) = delete;
    TTranslators &operator=(const TTranslators &) = delete;

private:
    // Each removes itself from the application as it goes.
    QTranslator FQt;
    QTranslator FGame;
};
