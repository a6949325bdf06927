// Opening the maker's web page in the player's browser.
#pragma once

// Hands the maker's page to the desktop and goes on at once: whether a browser opens it is
// the desktop's matter, and nothing is reported either way.
void OpenMakerPage();
