// The Help menu and its key: the instructions over the board, closed by their own button or
// Escape, and the About box.
#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/dialogplace.h"
#include "ui/window/mainwindow.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>

// The instructions cover the whole board; the restart command waits until they are closed.
// Escape closes them as their own button does; a menu or menu mode that is still open takes
// Escape first.
void TForm1::Howtoplay1Click()
{
    Panel4->show();
    if (!FCloseHelp) {
        FCloseHelp = new QAction(this);
        FCloseHelp->setShortcut(QKeySequence(Qt::Key_Escape));
        FCloseHelp->setShortcutContext(Qt::WindowShortcut);
        connect(FCloseHelp, &QAction::triggered, Button2, &QPushButton::click);
        addAction(FCloseHelp);
    }
    ShowCommands();
}

void TForm1::HelpExecute()
{
    Howtoplay1Click();
}

// A solved level or a finished game keeps the restart command closed after the instructions.
void TForm1::Button2Click()
{
    Panel4->hide();
    ShowCommands();
}

// The box's centre goes 50 pixels up and left of the main window's centre, wherever that
// puts it; only its first showing is centred on the screen instead.
void TForm1::About1Click()
{
    ShowModalOver(AboutBox, this);
}
