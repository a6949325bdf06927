// Tessaro: light out every tile, fifty levels in a row.
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/startup.h"

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    try {
        TStartup windows;
        Form1->show();
        application.exec();
    } catch (const std::exception &error) {
        TApplication::ShowException(error);
    }
    return 0;
}
