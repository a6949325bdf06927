// Start-up: the program's four windows, created in order and kept until the end.
#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TAboutBox;

// On a Wayland desktop the compositor, not the game, decides where windows go, so the game asks
// Qt for X11 where the session offers it too, unless the player chose a platform. True when it
// asked; call ForgetX11Choice() once the application object exists.
bool ChooseX11OnWayland();
// Programs the game starts (the browser) choose their platform for themselves.
void ForgetX11Choice();

class TStartup
{
public:
    TStartup();
    ~TStartup();

    TStartup(const TStartup &) = delete;
    TStartup &operator=(const TStartup &) = delete;

private:
    std::unique_ptr<TForm1> FForm1;
    std::unique_ptr<TForm2> FForm2;
    std::unique_ptr<TForm3> FForm3;
    std::unique_ptr<TAboutBox> FAboutBox;
};
