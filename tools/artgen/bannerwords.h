// The banners' words in each language of the game, read from the catalogues the game carries.
#pragma once

#include "banners.h"

#include <optional>

namespace artgen {

// The languages the banners are drawn in besides English, by their catalogues' names ("de",
// "pt_BR", "en_XA"): every language the game carries its words in.
QStringList BannerLanguages();

// The banners' words in a language, as its catalogue translates the game's own; English's for an
// empty name. None when the game carries no catalogue of the language.
std::optional<BannerWords> BannerWordsIn(const QString &language);

} // namespace artgen
