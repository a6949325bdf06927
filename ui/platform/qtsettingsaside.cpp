// Qt's own settings of the user kept out of the game's reach: on Windows a key that holds nothing
// and takes nothing stands in for the user's keys, elsewhere the settings are looked for where
// nothing is found and nothing can be written.
#include "ui/platform/qtsettingsaside.h"

#include <QSettings>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {

// Only while the game runs, and only while one of these lives.
const wchar_t StandInKey[] = L"Software\\Tessaro, keeping nothing";

} // namespace

// Qt writes the user's settings under HKEY_CURRENT_USER, whatever path is set for them. For a while
// that key is mapped, for this program alone, to a volatile key of the game's: Windows never saves
// it, and a key under it must be volatile too, which Qt's keys are not, so Qt can make none there
// and finds none. Everything the user had stays as it was.
TQtSettingsAside::TQtSettingsAside()
{
    if (RegCreateKeyExW(HKEY_CURRENT_USER, StandInKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_READ, nullptr,
                        &FStandIn, nullptr)
        != ERROR_SUCCESS) {
        FStandIn = nullptr;
        return;
    }
    if (RegOverridePredefKey(HKEY_CURRENT_USER, FStandIn) != ERROR_SUCCESS) {
        RegCloseKey(FStandIn);
        RegDeleteKeyW(HKEY_CURRENT_USER, StandInKey);
        FStandIn = nullptr;
    }
}

TQtSettingsAside::~TQtSettingsAside()
{
    if (!FStandIn)
        return;
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(FStandIn);
    RegDeleteKeyW(HKEY_CURRENT_USER, StandInKey);
}

#else

// Qt looks for its settings among the program's resources, where nothing is found and nothing can
// be written.
TQtSettingsAside::TQtSettingsAside()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral(":/no-settings"));
}

TQtSettingsAside::~TQtSettingsAside() = default;

#endif
