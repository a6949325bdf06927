// The names Windows keeps for its devices, which no file on a Windows disk can have.
#pragma once

#include <QString>

// The device a file name stands for on Windows, or nothing: CON, PRN, AUX, NUL, COM1 to COM9 or
// LPT1 to LPT9 in any case, with any extension, and with dots and spaces at the end. Windows
// drops the trailing dots and spaces, and the blanks before the extension, so "nul .tlm." is
// still the NUL device.
QString DeviceNamed(const QString &fileName);

// Why a level map can't have `device`'s name, as the author is told it.
QString DeviceNameRefusal(const QString &device);
