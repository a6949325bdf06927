// Start-up: the program's four windows, created in order and kept until the end.
#include "ui/startup.h"

#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/aboutbox.h"
#include "ui/mainwindow.h"

#include <QtGlobal>

namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";

} // namespace

bool ChooseX11OnWayland()
{
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (!wayland || qEnvironmentVariableIsSet(PlatformVariable)
        || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    return qputenv(PlatformVariable, "xcb");
}

void ForgetX11Choice()
{
    qunsetenv(PlatformVariable);
}

// The main window comes first: the others are placed over it when they are shown.
TStartup::TStartup()
    : FForm1(std::make_unique<TForm1>())
    , FForm2(std::make_unique<TForm2>())
    , FForm3(std::make_unique<TForm3>())
    , FAboutBox(std::make_unique<TAboutBox>())
{
}

// The windows go in reverse order, the main window last.
TStartup::~TStartup()
{
    FAboutBox.reset();
    FForm3.reset();
    FForm2.reset();
    FForm1.reset();
}
