// Tessaro: light out every tile, fifty levels in a row.
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/platform/platformchoice.h"
#include "ui/platform/translators.h"
#include "ui/widgets/menustyle.h"
#include "ui/window/mainwindow.h"
#include "ui/window/startup.h"

int main(int argc, char **argv)
{
    TPlatformChoice platform(argc, argv);
    TApplication application(argc, argv);
    platform.Started();
    // The player's language, for every word, every face and every banner from the first window on.
    const TLanguage language = PlayersLanguage();
    TTranslators translators(language);
    UseFontsFor(language);
    UseArtFor(language);
    // The desktop's style, with the game's own menu marks.
    QApplication::setStyle(new TMenuStyle);
    DrawTheDesktopsFontsAsTheGames();
    // On a desktop too small for the game's window the whole game zooms out to fit it.
    ZoomOutToFitTheDesktop(QSize(ClientWidth, ClientHeight), MainWindowFlags);
    try {
        TStartup windows;
        Form1->show();
        application.exec();
    } catch (const std::exception &error) {
        TApplication::ShowException(error);
    }
    return 0;
}
