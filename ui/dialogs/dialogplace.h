// Showing a dialog modally over the main window: placed by both outer geometries, kept above the
// main window, and the keys back with the main window once it closes.
#pragma once

#include "ui/platform/windowframe.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWindow>

// Where a dialog goes over the main window: its centre 50 pixels up and left of the window's
// centre. Both rectangles are outer geometries in screen pixels.
QPoint DialogPlace(const QRect &mainWindow, const QSize &dialog);

inline void PlaceDialog(QWidget *dialog, QWidget *mainWindow)
{
    PlaceByFrame(dialog, [mainWindow](QSize outer) {
        return DialogPlace(OuterGeometry(mainWindow), outer);
    });
}

// Shows the dialog modally over the main window; its result once it has closed.
inline int ShowModalOver(QDialog *dialog, QWidget *mainWindow)
{
    PlaceDialog(dialog, mainWindow);
    dialog->windowHandle()->setTransientParent(mainWindow->windowHandle());
    const int result = dialog->exec();
    // Without a window manager nobody else hands the keyboard back.
    mainWindow->activateWindow();
    return result;
}
