// Which windowing platform the game asks Qt for, from the session it starts in.
#include "ui/startup.h"

#include <QTest>

namespace {

// The variables the choice reads; a null value is an unset variable.
const char *const SessionVariables[] = {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY",
                                        "QT_QPA_PLATFORM"};

// Keeps unset apart from set-but-empty: a null value removes the variable, while QByteArray("") is
// not null and so is written as an empty string.
void SetVariable(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// The inverse of SetVariable: an unset variable comes back as a null array, so what is read here
// can be handed back there unchanged.
QByteArray Variable(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void waylandSessionsWithX11AskForX11UnlessThePlayerChose_data();
    void waylandSessionsWithX11AskForX11UnlessThePlayerChose();

private:
    // Values in the order of SessionVariables, null where the variable was unset; cleanupTestCase
    // pairs the two by index.
    QList<QByteArray> FSaved;
};

void TestStartup::initTestCase()
{
    for (const char *name : SessionVariables)
        FSaved << Variable(name);
}

// Puts the session's own values back after the last row, removing again those that were unset at
// the start.
void TestStartup::cleanupTestCase()
{
    for (int i = 0; i < FSaved.size(); ++i)
        SetVariable(SessionVariables[i], FSaved[i]);
}

void TestStartup::waylandSessionsWithX11AskForX11UnlessThePlayerChose_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("platformAsked");

    // Null, so SetVariable removes the variable; as platformAsked it means that no platform is
    // asked for.
    const QByteArray unset;
    QTest::newRow("Wayland with XWayland") << QByteArray("wayland-0") << QByteArray("wayland")
                                           << QByteArray(":0") << unset << QByteArray("xcb");
    QTest::newRow("Wayland told by the session type alone")
        << unset << QByteArray("wayland") << QByteArray(":1") << unset << QByteArray("xcb");
    QTest::newRow("Wayland without X11") << QByteArray("wayland-0") << QByteArray("wayland")
                                         << unset << unset << unset;
    // With the session type unset, only WAYLAND_DISPLAY tells of Wayland here, and a DISPLAY that
    // is set but empty counts as no X11.
    QTest::newRow("Wayland with an empty DISPLAY") << QByteArray("wayland-0") << unset
                                                   << QByteArray("") << unset << unset;
    QTest::newRow("the player's choice stands")
        << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
        << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("an X11 session is left to Qt")
        << unset << QByteArray("x11") << QByteArray(":0") << unset << unset;
}

// Guards against a game that overrides the player's platform, asks for X11 where there is none,
// or leaves Qt to put it on Wayland where nothing it places would hold.
void TestStartup::waylandSessionsWithX11AskForX11UnlessThePlayerChose()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, platformAsked);
    // All four are set for each row, so neither the real session nor a platform left by the row
    // before reaches the choice.
    SetVariable("WAYLAND_DISPLAY", waylandDisplay);
    SetVariable("XDG_SESSION_TYPE", sessionType);
    SetVariable("DISPLAY", display);
    SetVariable("QT_QPA_PLATFORM", platform);

    const bool asked = ChooseX11OnWayland();
    QCOMPARE(Variable("QT_QPA_PLATFORM"), platformAsked);
    // True only when the call itself filled in the platform: null before and "xcb" after gives
    // true, while the player's "wayland" kept as "wayland" gives false.
    QCOMPARE(asked, platform.isNull() && !platformAsked.isNull());
    if (asked) {
        ForgetX11Choice();
        QCOMPARE(Variable("QT_QPA_PLATFORM"), QByteArray());
    }
}

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
