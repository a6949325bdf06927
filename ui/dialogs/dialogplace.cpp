// Where a dialog goes over the main window.
#include "ui/dialogs/dialogplace.h"

QPoint DialogPlace(const QRect &mainWindow, const QSize &dialog)
{
    // Integer division truncates toward zero, also for a dialog larger than the window.
    const int left = (mainWindow.width() - dialog.width()) / 2 + mainWindow.left() - 50;
    const int top = (mainWindow.height() - dialog.height()) / 2 + mainWindow.top() - 50;
    return {left, top};
}
