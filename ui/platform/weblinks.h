// Opening the maker's web page in the player's browser.
#pragma once

class QWidget;

// Hands the maker's page to the desktop and goes on at once: whether the browser then shows it
// is the browser's matter. Where the desktop has no browser to hand it to, a message over
// `window` (the window that holds the link) says so and gives the address to copy. True when
// the desktop took the page.
bool OpenMakerPage(QWidget *window);
