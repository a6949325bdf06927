// tessaro_artgen: draws every picture of the game and writes them into a folder.
#include "catalogue.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The generator draws off screen, so it runs on build machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        err << "usage: tessaro_artgen <output-folder> [<icon-folder>]\n"
               "  writes the game's pictures (BMP) into <output-folder>, and the desktop icons\n"
               "  (tessaro-<size>.png, tessaro.svg, tessaro.ico) into <icon-folder> when it is given\n";
        return 2;
    }
    QString error;
    if (!artgen::WriteArt(arguments.at(1), error)) {
        err << "tessaro_artgen: " << error << "\n";
        return 1;
    }
    if (arguments.size() == 3) {
        if (!artgen::WriteIcons(arguments.at(2), error)) {
            err << "tessaro_artgen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
