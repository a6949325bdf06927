// The windowing platform the game opens on, and what the game says when no platform works.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The toolkit's own options on the command line that say where the window opens: -platform (or
// --platform) and -display, with the blanks around their values dropped; empty when not given.
struct TPlatformOptions
{
    QByteArray Platform;
    QByteArray Display;
};
TPlatformOptions PlatformOptions(int argc, const char *const *argv);

// The windowing platforms the game asks Qt for, in order, as QT_QPA_PLATFORM takes them. On a
// Wayland desktop the compositor, not the game, decides where windows go, so the game puts X11
// first where the session offers it too, unless the player chose. The other platforms a desktop
// may offer follow, so that a game whose first choice fails starts on the next. A platform named
// on the command line is the only one Qt tries. Blanks around a platform's name are no part of it.
QByteArray PlatformsToTry(const TPlatformOptions &options = {});

// What a game that could open no window tells the player, in one line: where it looked, the
// command line's display included, and what the player can do.
QString NoPlatformText(const QByteArray &platformsTried, const TPlatformOptions &options = {});

// Asks Qt for PlatformsToTry while the application object is made: create it just before that
// object and call Started() just after. Should no platform work, the game prints NoPlatformText
// and ends with status 1, where Qt would abort with advice to reinstall it.
class TPlatformChoice
{
public:
    // The command line's -platform and -display lose the blanks around their values here, so
    // that Qt is handed exactly the names the game goes by.
    TPlatformChoice(int argc, char **argv);
    TPlatformChoice() : TPlatformChoice(0, nullptr) {}
    ~TPlatformChoice();

    TPlatformChoice(const TPlatformChoice &) = delete;
    TPlatformChoice &operator=(const TPlatformChoice &) = delete;

    // The player's own setting comes back for the programs the game starts (the browser), which
    // choose their platform for themselves, and what Qt said while it tried the platforms goes out.
    void Started();

private:
    std::optional<QByteArray> FPlayersSetting;
    std::vector<QByteArray> FTrimmedArguments; // what argv points at in place of the given values
    bool FStarted = false;
};
