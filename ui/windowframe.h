// A top-level window's frame: what the window system adds around the client area.
#pragma once

#include <QWidget>
#include <QWindow>

// A window's size with its frame. Qt measures a widget's frame only once it is shown, but its
// native window knows the frame as soon as it exists.
inline QSize OuterSize(QWidget *window)
{
    window->winId();
    return window->size().grownBy(window->windowHandle()->frameMargins());
}
