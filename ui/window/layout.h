// The main window's designed sizes and frame, in pixels at the designed size.
#pragma once

#include <Qt>

// Client area of the main window.
constexpr int ClientWidth = 699;
constexpr int ClientHeight = 591;
constexpr int BoardPanelSize = 536;
// Where the board area begins in the client area.
constexpr int BoardTop = 32;
constexpr int BoardLeft = 4;
// A single fixed frame: on Windows the last hint takes away the sizing border, which the fixed
// size alone leaves in place.
constexpr Qt::WindowFlags MainWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
