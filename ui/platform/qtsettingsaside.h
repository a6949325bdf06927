// Qt's own settings of the user, where every Qt program's file dialog keeps its history, kept out
// of the game's reach.
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
struct HKEY__;
#endif

// While one lives, Qt finds none of the user's settings of its own and can write none. The game
// keeps no settings, and those are shared with every other Qt program: the game neither reads
// another program's history nor changes it. On Windows they are keys of the user's registry, set
// aside for as long as one lives; elsewhere they are a file, out of reach from the first one on.
class TQtSettingsAside
{
public:
    TQtSettingsAside();
    ~TQtSettingsAside();

    TQtSettingsAside(const TQtSettingsAside &) = delete;
    TQtSettingsAside &operator=(const TQtSettingsAside &) = delete;

private:
#ifdef Q_OS_WIN
    HKEY__ *FStandIn = nullptr; // the key that stands in for the user's
#endif
};
