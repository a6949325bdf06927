// Tessaro: light out every tile, fifty levels in a row.
#include "ui/platform/application.h"
#include "ui/platform/platformchoice.h"
#include "ui/widgets/menustyle.h"
#include "ui/window/mainwindow.h"
#include "ui/window/startup.h"

int main(int argc, char **argv)
{
    TPlatformChoice platform(argc, argv);
    TApplication application(argc, argv);
    platform.Started();
    // The desktop's style, with the game's own menu marks.
    QApplication::setStyle(new TMenuStyle);
    try {
        TStartup windows;
        Form1->show();
        application.exec();
    } catch (const std::exception &error) {
        TApplication::ShowException(error);
    }
    return 0;
}
