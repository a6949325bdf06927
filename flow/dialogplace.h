// Showing a dialog modally over the main window: placed by both outer geometries, kept above the
// main window, and the keys back with the main window once it closes.
#pragma once

#include "flow/rules.h"

#include <QDialog>
#include <QWindow>

// A window's size with its frame. Qt measures a widget's frame only once it is shown, but its
// native window knows the frame as soon as it exists.
inline QSize OuterSize(QWidget *window)
{
    window->winId();
    return window->size().grownBy(window->windowHandle()->frameMargins());
}

inline void PlaceDialog(QWidget *dialog, const QWidget *mainWindow)
{
    dialog->move(DialogPlace(mainWindow->frameGeometry(), OuterSize(dialog)));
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
