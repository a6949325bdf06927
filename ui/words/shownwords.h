// What the player reads: the game's name, its boxes' titles and messages, and the About box's
// lines. The maker's name, the web address and the author are settings of the build, handed in.
#pragma once

#include <QString>
#include <QStringList>

// The game's name, which its main window and the error box wear as their title and the About box
// shows.
inline constexpr char16_t ApplicationTitle[] = u"Tessaro";

// The title of the game's own message boxes: "Message from Tessaro".
QString MessageTitle();

// An error as the error box shows it: the message with a full stop added where it ends without
// one.
QString ErrorText(const QString &message);

// When the browser will not start, the page to open by hand, on a line of its own.
QString NoBrowserText(const QString &page);

// What a game that could open no window prints, with the places it tried: "Wayland at
// wayland-0", "X11 at :0", or a platform by its own name. An X11 with no display named is
// "X11 with DISPLAY unset".
QString NoWindowText(const QStringList &placesTried);
QString WaylandPlace(const QString &display);
QString X11Place(const QString &display);

// The About box: its title, and the author's line.
QString AboutTitle();
QString AboutAuthorLine(const QString &author);

// The About box's other lines, as Shown() gives them: what the game is, the invitation above the
// web address, the words before and after the maker's link, and its button.
inline constexpr char AboutDescription[] = "A Windows Puzzle Game";
inline constexpr char AboutInvitation[] = "For more great games like this visit our website:";
inline constexpr char AboutMadeBy[] = "Made by";
inline constexpr char AboutVisitUs[] = "- visit us!";
inline constexpr char AboutOkCaption[] = "OK";

// One of the texts above as the player reads it.
QString Shown(const char *text);
