// The application object: its title, and the error box for an exception that escapes a handler.
#include "ui/platform/application.h"

#include "ui/platform/artwork.h"

#include <QMessageBox>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf16(ApplicationTitle));
    setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    // Wayland compositors and docks match the window to its desktop entry by this name.
    setDesktopFileName(QStringLiteral(TESSARO_APP_ID));
    // Every window without an icon of its own, the dialogs included, wears the program's.
    setWindowIcon(ProgramIcon());
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    }
    return true;
}

void TApplication::ShowException(const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf16(ApplicationTitle),
                    ErrorText(QString::fromUtf8(error.what())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
