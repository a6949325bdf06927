// Which windowing platforms the game asks Qt for, from the session it starts in, what it says
// when none works, and what the programs it starts are left with.
#include "ui/platform/platformchoice.h"
#include "ui/window/startup.h"

#include <QTest>

namespace {

// The variables the choice reads; a null value is an unset variable.
const char *const SessionVariables[] = {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY",
                                        "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};

void SetVariable(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

QByteArray Variable(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void waylandSessionsWithX11AskForX11FirstAndEveryPlatformFallsBack_data();
    void waylandSessionsWithX11AskForX11FirstAndEveryPlatformFallsBack();
    void theLineForNoWindowNamesEachPlaceTried_data();
    void theLineForNoWindowNamesEachPlaceTried();
    void theCommandLinesPlatformIsTheOneQtTries_data();
    void theCommandLinesPlatformIsTheOneQtTries();
    void whatQtSaysWhileTheWindowOpensIsPassedOn();
    void programsTheGameStartsGetThePlayersOwnSetting_data();
    void programsTheGameStartsGetThePlayersOwnSetting();

private:
    QList<QByteArray> FSaved;
};

void TestStartup::init()
{
    FSaved.clear();
    for (const char *name : SessionVariables)
        FSaved << Variable(name);
}

void TestStartup::cleanup()
{
    for (int i = 0; i < FSaved.size(); ++i)
        SetVariable(SessionVariables[i], FSaved[i]);
}

void TestStartup::waylandSessionsWithX11AskForX11FirstAndEveryPlatformFallsBack_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("runtimeFolder");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("platformsAsked");

    const QByteArray unset;
    const QByteArray runtime("/run/user/1000");
    QTest::newRow("Wayland with XWayland") << QByteArray("wayland-0") << QByteArray("wayland")
                                           << QByteArray(":0") << runtime << unset
                                           << QByteArray("xcb;wayland");
    QTest::newRow("Wayland told by the session type alone")
        << unset << QByteArray("wayland") << QByteArray(":1") << runtime << unset
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland without X11") << QByteArray("wayland-0") << QByteArray("wayland")
                                         << unset << runtime << unset << QByteArray("wayland;xcb");
    QTest::newRow("Wayland with an empty DISPLAY") << QByteArray("wayland-0") << unset
                                                   << QByteArray("") << runtime << unset
                                                   << QByteArray("wayland;xcb");
    QTest::newRow("the player's choice comes first")
        << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << runtime
        << QByteArray("wayland") << QByteArray("wayland;xcb");
    QTest::newRow("the player's list with its arguments stands")
        << unset << QByteArray("x11") << QByteArray(":0") << runtime
        << QByteArray("wayland-egl;xcb:nograb") << QByteArray("wayland-egl;xcb:nograb");
    QTest::newRow("an X11 session") << unset << QByteArray("x11") << QByteArray(":0") << runtime
                                    << unset << QByteArray("xcb;wayland");
    QTest::newRow("no display at all") << unset << unset << unset << runtime << unset
                                       << QByteArray("xcb;wayland");
    QTest::newRow("no runtime folder, so no Wayland to find")
        << unset << unset << QByteArray(":0") << unset << unset << QByteArray("xcb");
    // su, sudo and a bare service leave the socket's whole path, which needs no runtime folder.
    const QByteArray socketPath("/run/user/1000/wayland-0");
    QTest::newRow("Wayland's socket by its path, no runtime folder, no X11")
        << socketPath << unset << unset << unset << unset << QByteArray("wayland;xcb");
    QTest::newRow("Wayland's socket by its path, no runtime folder, X11 too")
        << socketPath << QByteArray("wayland") << QByteArray(":0") << unset << unset
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland's socket by its name alone, no runtime folder")
        << QByteArray("wayland-0") << unset << unset << unset << unset << QByteArray("xcb");
    QTest::newRow("Wayland asked for without a runtime folder")
        << unset << unset << unset << unset << QByteArray("wayland") << QByteArray("wayland;xcb");
    // Qt is handed the name the game goes by: a blank around it is no part of it.
    QTest::newRow("blanks around the player's names")
        << unset << QByteArray("x11") << QByteArray(":0") << runtime
        << QByteArray(" xcb ; wayland-egl :nograb") << QByteArray("xcb;wayland-egl:nograb");
    // Qt takes a platform's name in any case: a name in capitals is the platform already asked.
    QTest::newRow("the player's names in capitals")
        << unset << QByteArray("x11") << QByteArray(":0") << runtime << QByteArray("XCB;Wayland")
        << QByteArray("XCB;Wayland");
    QTest::newRow("a Wayland session and the player's Wayland in capitals")
        << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << runtime
        << QByteArray("WAYLAND-EGL") << QByteArray("WAYLAND-EGL;xcb");
}

// Guards against a game that overrides the player's platform, asks for X11 where there is none,
// leaves Qt to put it on Wayland where nothing it places would hold, or has nothing to fall back
// on when its first platform fails.
void TestStartup::waylandSessionsWithX11AskForX11FirstAndEveryPlatformFallsBack()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, runtimeFolder);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, platformsAsked);
    SetVariable("WAYLAND_DISPLAY", waylandDisplay);
    SetVariable("XDG_SESSION_TYPE", sessionType);
    SetVariable("DISPLAY", display);
    SetVariable("XDG_RUNTIME_DIR", runtimeFolder);
    SetVariable("QT_QPA_PLATFORM", platform);

    QCOMPARE(PlatformsToTry(), platformsAsked);
}

void TestStartup::theLineForNoWindowNamesEachPlaceTried_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("tried");
    QTest::addColumn<QByteArray>("displayOption");
    QTest::addColumn<QString>("places");

    const QByteArray unset;
    QTest::newRow("Wayland's own display and an X server that is gone")
        << QByteArray("wayland-7") << QByteArray(":99") << QByteArray("wayland;xcb") << unset
        << "Wayland at wayland-7, X11 at :99";
    QTest::newRow("Wayland's usual display and no X11")
        << unset << unset << QByteArray("wayland-egl;xcb:nograb") << unset
        << "Wayland at wayland-0, X11 with DISPLAY unset";
    QTest::newRow("another platform by its name")
        << unset << QByteArray(":0") << QByteArray("eglfs;xcb") << unset << "eglfs, X11 at :0";
    QTest::newRow("Wayland's socket by its path")
        << QByteArray("/run/user/1000/wayland-0") << unset << QByteArray("wayland;xcb") << unset
        << "Wayland at /run/user/1000/wayland-0, X11 with DISPLAY unset";
    QTest::newRow("the display given on the command line")
        << unset << QByteArray(":0") << QByteArray("xcb") << QByteArray(":9") << "X11 at :9";
    QTest::newRow("platforms named in capitals")
        << QByteArray("wayland-7") << QByteArray(":0") << QByteArray("Wayland;XCB") << unset
        << "Wayland at wayland-7, X11 at :0";
}

// Guards against a game that ends without saying where it looked, or that tells the player to
// reinstall it when only the display was missing.
void TestStartup::theLineForNoWindowNamesEachPlaceTried()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, tried);
    QFETCH(QByteArray, displayOption);
    QFETCH(QString, places);
    SetVariable("WAYLAND_DISPLAY", waylandDisplay);
    SetVariable("DISPLAY", display);

    const QString line = NoPlatformText(tried, {.Platform = {}, .Display = displayOption});
    QCOMPARE(line, QStringLiteral("Tessaro could not open its window (tried %1): start it on a "
                                  "running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.")
                       .arg(places));
}

void TestStartup::theCommandLinesPlatformIsTheOneQtTries_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("platformsAsked");
    QTest::addColumn<QByteArrayList>("handedToQt");
    QTest::newRow("-platform over the environment")
        << QByteArrayList{"tessaro", "-platform", "wayland"} << QByteArray("wayland")
        << QByteArrayList{"tessaro", "-platform", "wayland"};
    QTest::newRow("--platform and -display with blanks around them")
        << QByteArrayList{"tessaro", "--platform", " xcb ", "-display", " :5"} << QByteArray("xcb")
        << QByteArrayList{"tessaro", "--platform", "xcb", "-display", ":5"};
    QTest::newRow("a -platform with no name after it is none")
        << QByteArrayList{"tessaro", "-platform"} << QByteArray("xcb;wayland")
        << QByteArrayList{"tessaro", "-platform"};
}

// Guards against a game that names in its one line the platforms of the environment while Qt
// tried the command line's, and against a blank that makes Qt look for a platform that is not.
void TestStartup::theCommandLinesPlatformIsTheOneQtTries()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, platformsAsked);
    QFETCH(QByteArrayList, handedToQt);
    SetVariable("WAYLAND_DISPLAY", QByteArray());
    SetVariable("XDG_SESSION_TYPE", "x11");
    SetVariable("DISPLAY", ":0");
    SetVariable("XDG_RUNTIME_DIR", "/run/user/1000");
    SetVariable("QT_QPA_PLATFORM", "xcb");
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    QCOMPARE(PlatformsToTry(PlatformOptions(int(argv.size()), argv.data())), platformsAsked);
#ifndef Q_OS_WIN
    TPlatformChoice choice(int(argv.size()), argv.data());
    QByteArrayList handed;
    for (const char *argument : argv)
        handed << argument;
    QCOMPARE(handed, handedToQt);
    QCOMPARE(Variable("QT_QPA_PLATFORM"), platformsAsked);
    choice.Started();
#endif
}

namespace {

QStringList Passed;

void KeepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    Passed << text;
}

} // namespace

// Guards against what Qt says while it opens the window (a platform it could not use, a font
// it fell back from) being held back for good: it is passed on once a platform works.
void TestStartup::whatQtSaysWhileTheWindowOpensIsPassedOn()
{
    Passed.clear();
    const QtMessageHandler before = qInstallMessageHandler(KeepMessage);
    {
        TPlatformChoice choice;
        qWarning("the platform said something");
        QCOMPARE(Passed, QStringList{});
        choice.Started();
        QCOMPARE(Passed, QStringList{QStringLiteral("the platform said something")});
        qWarning("and then more");
    }
    qInstallMessageHandler(before);
    QCOMPARE(Passed, (QStringList{QStringLiteral("the platform said something"),
                                  QStringLiteral("and then more")}));
}

void TestStartup::programsTheGameStartsGetThePlayersOwnSetting_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("none set") << QByteArray();
    QTest::newRow("the player's Wayland") << QByteArray("wayland");
#ifndef Q_OS_WIN
    // Windows keeps no empty variable: setting one to nothing takes it away.
    QTest::newRow("set empty") << QByteArray("");
#endif
}

// Guards against a browser started with the game's own platform list (X11 first on a Wayland
// desktop) instead of choosing for itself.
void TestStartup::programsTheGameStartsGetThePlayersOwnSetting()
{
    QFETCH(QByteArray, platform);
    SetVariable("WAYLAND_DISPLAY", "wayland-0");
    SetVariable("XDG_SESSION_TYPE", "wayland");
    SetVariable("DISPLAY", ":0");
    SetVariable("XDG_RUNTIME_DIR", "/run/user/1000");
    SetVariable("QT_QPA_PLATFORM", platform);
#ifdef Q_OS_WIN
    // Windows has one platform, and the game asks for none of its own.
    const QByteArray asked = platform;
#else
    const QByteArray asked = PlatformsToTry();
#endif

    TPlatformChoice choice;
    QCOMPARE(Variable("QT_QPA_PLATFORM"), asked);
    choice.Started();
    QCOMPARE(Variable("QT_QPA_PLATFORM"), platform);
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !platform.isNull());
}

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
