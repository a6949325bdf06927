// The built program on a real desktop: its own X server with a window manager, driven through
// the server as a player drives it, its windows measured by the server itself.
#include "rules/geometry.h"
#include "childprocess.h"
#include "rules/flow.h"
#include "ui/mainwindow.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr int StartTimeoutMs = 60000;
constexpr int StepTimeoutMs = 20000;
constexpr int ExitTimeoutMs = 30000;
constexpr int PollMs = 100;

const QString MainTitle = QStringLiteral("Tessaro");
const QString AboutTitle = QStringLiteral("About Tessaro");
const QString MessageTitle = QStringLiteral("Message from Tessaro");
const QString NameTitle = QStringLiteral("Enter Your Name!");
constexpr QSize NameDialogOuterSize(397, 83);

// The window a test looks at besides the main window.
enum class TOpening { None, AboutBox, NameDialog };

// Where things sit in the main window's client area.
constexpr QPoint BoardPanelOrigin{2, 30};
constexpr int TileMargin = 4;
constexpr QPoint BannerOrigin = BoardPanelOrigin + QPoint{78, 107};

// Level 1 is solved by the one press on the centre tile.
constexpr int SolvingTile = 60;

// A screen pixel shows a banner pixel when each colour channel is this close.
constexpr int ColourTolerance = 4;
// The banner shows when most of its opaque pixels are on the screen; before the press few are.
constexpr double BannerShownShare = 0.9;
constexpr double BannerAbsentShare = 0.1;

QPoint TileCentre(int index)
{
    return BoardPanelOrigin + QPoint(TileMargin + TileSize * TileColumn(index) + TileSize / 2,
                                     TileMargin + TileSize * TileRow(index) + TileSize / 2);
}

QPoint CentredIn(const QRect &area, const QSize &window)
{
    return area.topLeft()
        + QPoint((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
}

// The share of the banner's opaque pixels that the screenshot shows at `origin`. The banner's
// bottom-left colour is the see-through one, as the game draws it.
double BannerShare(const QImage &screenshot, const QImage &banner, QPoint origin)
{
    const QRgb clear = banner.pixel(0, banner.height() - 1);
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= ColourTolerance
            && std::abs(qGreen(a) - qGreen(b)) <= ColourTolerance
            && std::abs(qBlue(a) - qBlue(b)) <= ColourTolerance;
    };
    int opaque = 0;
    int shown = 0;
    for (int y = 0; y < banner.height(); ++y) {
        for (int x = 0; x < banner.width(); ++x) {
            const QRgb colour = banner.pixel(x, y);
            if (colour == clear)
                continue;
            ++opaque;
            const QPoint at = origin + QPoint(x, y);
            if (screenshot.rect().contains(at) && near(screenshot.pixel(at), colour))
                ++shown;
        }
    }
    return opaque == 0 ? 0.0 : double(shown) / opaque;
}

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using TReply = std::unique_ptr<Reply, FreeReply>;

// The X server's own account of its windows.
class XServer
{
public:
    explicit XServer(const QByteArray &display)
        : FConnection(xcb_connect(display.constData(), nullptr))
    {
    }
    ~XServer() { xcb_disconnect(FConnection); }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool Connected() const { return !xcb_connection_has_error(FConnection); }

    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root; }

    // A window manager announces itself on the root window once it manages windows.
    bool WindowManagerRuns()
    {
        const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            FConnection,
            xcb_get_property(FConnection, 0, Root(), Atom("_NET_SUPPORTING_WM_CHECK"),
                             XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        return reply && xcb_get_property_value_length(reply.get()) == 4;
    }

    // The client area in screen coordinates.
    std::optional<QRect> ClientGeometry(xcb_window_t window)
    {
        const TReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, window), nullptr));
        const TReply<xcb_translate_coordinates_reply_t> corner(xcb_translate_coordinates_reply(
            FConnection, xcb_translate_coordinates(FConnection, window, Root(), 0, 0), nullptr));
        if (!geometry || !corner)
            return std::nullopt;
        return QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height);
    }

    // The window with everything the window manager put around it: the top-level window of the
    // screen that holds it, borders included.
    std::optional<QRect> OuterGeometry(xcb_window_t window)
    {
        xcb_window_t outer = window;
        for (;;) {
            const TReply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(FConnection, xcb_query_tree(FConnection, outer), nullptr));
            if (!tree)
                return std::nullopt;
            if (tree->parent == tree->root)
                break;
            outer = tree->parent;
        }
        const TReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, outer), nullptr));
        if (!geometry)
            return std::nullopt;
        const int border = geometry->border_width;
        return QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                     geometry->height + 2 * border);
    }

    // What the window manager lets the player do with the window, by the atoms' names.
    QStringList AllowedActions(xcb_window_t window)
    {
        const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            FConnection,
            xcb_get_property(FConnection, 0, window, Atom("_NET_WM_ALLOWED_ACTIONS"),
                             XCB_ATOM_ATOM, 0, 64),
            nullptr));
        QStringList names;
        if (!reply || reply->format != 32)
            return names;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i) {
            const TReply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(
                FConnection, xcb_get_atom_name(FConnection, atoms[i]), nullptr));
            if (name)
                names << QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                             xcb_get_atom_name_name_length(name.get()));
        }
        return names;
    }

private:
    xcb_atom_t Atom(const char *name)
    {
        const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            FConnection, xcb_intern_atom(FConnection, 0, uint16_t(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t *FConnection;
};

} // namespace

class TestRealProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void mainWindowOpensCentredOnTheDesktopByItsFrame();
    void aboutBoxOpensCentredOnTheScreenThenOverTheMainWindow();
    void nameDialogOpensOverTheMainWindowAtItsOuterSize();
    void eachWindowOffersOnlyItsOwnActions_data();
    void eachWindowOffersOnlyItsOwnActions();
    void pressOnTheSolvingTileThroughTheServerShowsTheCompletionBanner();
    void closingTheGameAsAPlayerDoesEndsItWithExitCodeZero_data();
    void closingTheGameAsAPlayerDoesEndsItWithExitCodeZero();

private:
    void StartServer();
    void StartWindowManager();
    void StartGame();
    QString WaitForWindow(const QString &title);
    QString OpenNameDialog();
    void WaitForNoWindow(const QString &title);
    void Keys(const QString &window, const QStringList &keys);
    QRect OuterGeometry(const QString &window);
    std::optional<QImage> Screenshot();

    std::unique_ptr<ChildProcess> FServer;
    std::unique_ptr<ChildProcess> FWindowManager;
    std::unique_ptr<ChildProcess> FGame;
    std::unique_ptr<XServer> FX;
    QTemporaryDir FWindowManagerHome;
    QByteArray FDisplay;
    QProcessEnvironment FEnvironment;
    QString FWindow;
};

void TestRealProgram::initTestCase()
{
    StartServer();
    if (QTest::currentTestFailed())
        return;
    StartWindowManager();
}

// Every test meets a game just started, its main window on the screen.
void TestRealProgram::init()
{
    StartGame();
    if (QTest::currentTestFailed())
        return;
    FWindow = WaitForWindow(MainTitle);
}

void TestRealProgram::cleanup()
{
    FGame.reset();
    FWindow.clear();
}

// The game goes before the window manager, and both before their X server.
void TestRealProgram::cleanupTestCase()
{
    FGame.reset();
    FX.reset();
    FWindowManager.reset();
    FServer.reset();
}

// Xvfb picks a free display itself and writes its number once it takes connections. It must not
// reset when its last client leaves: the tools come and go before and after the game.
void TestRealProgram::StartServer()
{
    FServer = std::make_unique<ChildProcess>();
    QProcess &server = FServer->Process;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(ScreenWidth).arg(ScreenHeight),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QVERIFY2(server.waitForStarted(StepTimeoutMs),
             qPrintable(QStringLiteral("Xvfb did not start (install it with scripts/install-deps.sh): ")
                        + server.errorString()));
    QElapsedTimer waited;
    waited.start();
    while (!server.canReadLine() && server.state() == QProcess::Running
           && waited.elapsed() < StepTimeoutMs)
        server.waitForReadyRead(PollMs);
    QVERIFY2(server.canReadLine(), "Xvfb did not report a display number");
    FDisplay = ':' + server.readLine().trimmed();

    FEnvironment = QProcessEnvironment::systemEnvironment();
    FEnvironment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(FDisplay));
    FX = std::make_unique<XServer>(FDisplay);
    QVERIFY2(FX->Connected(), FDisplay.constData());
}

// Openbox with its stock settings, whatever the machine's user has made of them: Alt+F4 closes
// the active window.
void TestRealProgram::StartWindowManager()
{
    QVERIFY(FWindowManagerHome.isValid());
    QProcessEnvironment environment = FEnvironment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FWindowManagerHome.path());
    FWindowManager = std::make_unique<ChildProcess>();
    FWindowManager->Process.setProcessEnvironment(environment);
    FWindowManager->Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FWindowManager->Process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(FWindowManager->Process.waitForStarted(StepTimeoutMs),
             qPrintable(QStringLiteral("openbox did not start (install it with scripts/install-deps.sh): ")
                        + FWindowManager->Process.errorString()));
    QElapsedTimer waited;
    waited.start();
    while (!FX->WindowManagerRuns() && FWindowManager->Process.state() == QProcess::Running
           && waited.elapsed() < StartTimeoutMs)
        QTest::qWait(PollMs);
    QVERIFY2(FX->WindowManagerRuns(), "openbox did not take over the screen");
}

// The game as a player starts it: the platform is left to the game, and the sanitizers' leak
// check stays on (CTest's settings, with the suppressions for the system libraries).
void TestRealProgram::StartGame()
{
    QProcessEnvironment environment = FEnvironment;
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    FGame = std::make_unique<ChildProcess>();
    FGame->Process.setProcessEnvironment(environment);
    FGame->Process.setProcessChannelMode(QProcess::ForwardedChannels);
    FGame->Process.start(QStringLiteral(TESSARO_EXECUTABLE), {});
    QVERIFY2(FGame->Process.waitForStarted(StepTimeoutMs),
             qPrintable(FGame->Process.errorString()));
}

// The one window on the screen with this title, once the server shows it.
QString TestRealProgram::WaitForWindow(const QString &title)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StartTimeoutMs && FGame->Process.state() == QProcess::Running) {
        const ToolRun search = RunTool(FEnvironment, QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"),
                                        QLatin1Char('^') + QRegularExpression::escape(title)
                                            + QLatin1Char('$')});
        if (!search.Failure.isEmpty()) {
            QTest::qFail(qPrintable(search.Failure), __FILE__, __LINE__);
            return {};
        }
        const QList<QByteArray> windows = search.Output.trimmed().split('\n');
        if (search.ExitCode == 0 && !windows.first().isEmpty()) {
            if (windows.size() != 1) {
                QTest::qFail(qPrintable(title + QStringLiteral(" shows more than once")),
                             __FILE__, __LINE__);
                return {};
            }
            return QString::fromLatin1(windows.first());
        }
        QTest::qWait(PollMs);
    }
    QTest::qFail(qPrintable(FGame->Process.state() == QProcess::Running
                                ? title + QStringLiteral(" did not show")
                                : QStringLiteral("the game ended before ") + title + QStringLiteral(" showed")),
                 __FILE__, __LINE__);
    return {};
}

void TestRealProgram::WaitForNoWindow(const QString &title)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StepTimeoutMs) {
        const ToolRun search = RunTool(FEnvironment, QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"),
                                        QLatin1Char('^') + QRegularExpression::escape(title)
                                            + QLatin1Char('$')});
        if (search.Failure.isEmpty() && search.ExitCode != 0)
            return;
        QTest::qWait(PollMs);
    }
    QTest::qFail(qPrintable(title + QStringLiteral(" is still open")), __FILE__, __LINE__);
}

// Keys typed by the player into this window: the window manager makes it the active window first.
void TestRealProgram::Keys(const QString &window, const QStringList &keys)
{
    const ToolRun activate = RunTool(FEnvironment, QStringLiteral("xdotool"),
                                     {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                      window});
    QVERIFY2(activate.Failure.isEmpty(), qPrintable(activate.Failure));
    QCOMPARE(activate.ExitCode, 0);
    const ToolRun typed = RunTool(FEnvironment, QStringLiteral("xdotool"),
                                  QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                              QStringLiteral("50")}
                                      + keys);
    QVERIFY2(typed.Failure.isEmpty(), qPrintable(typed.Failure));
    QCOMPARE(typed.ExitCode, 0);
}

// Where the window and its frame lie, read once, as soon as the server shows the window: the
// test does not wait for it to move into place.
QRect TestRealProgram::OuterGeometry(const QString &window)
{
    const std::optional<QRect> outer = FX->OuterGeometry(window.toUInt());
    if (!outer)
        QTest::qFail("the X server does not know the window", __FILE__, __LINE__);
    return outer.value_or(QRect());
}

std::optional<QImage> TestRealProgram::Screenshot()
{
    const ToolRun shot = RunTool(FEnvironment, QStringLiteral("import"),
                                 {QStringLiteral("-window"), FWindow, QStringLiteral("png:-")});
    if (!shot.Failure.isEmpty() || shot.ExitCode != 0) {
        qWarning("import failed: %s", qPrintable(shot.Failure));
        return std::nullopt;
    }
    const QImage image = QImage::fromData(shot.Output, "PNG");
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Guards against a window centred by its client area, so that its frame hangs off the centre.
void TestRealProgram::mainWindowOpensCentredOnTheDesktopByItsFrame()
{
    const std::optional<QRect> client = FX->ClientGeometry(FWindow.toUInt());
    QVERIFY(client);
    QCOMPARE(client->size(), QSize(ClientWidth, ClientHeight));
    const QRect outer = OuterGeometry(FWindow);
    QVERIFY2(outer.size() != client->size(), "the window manager put no frame around the window");
    QCOMPARE(outer.topLeft(), CentredIn(QRect(0, 0, ScreenWidth, ScreenHeight), outer.size()));
}

// Guards against a box placed by its client size, one whose later openings forget its frame,
// and a first opening that is not centred on the screen.
void TestRealProgram::aboutBoxOpensCentredOnTheScreenThenOverTheMainWindow()
{
    const QRect mainWindow = OuterGeometry(FWindow);
    for (int opening = 1; opening <= 2; ++opening) {
        Keys(FWindow, {QStringLiteral("alt+h"), QStringLiteral("Down"), QStringLiteral("Return")});
        const QString box = WaitForWindow(AboutTitle);
        QVERIFY(!box.isEmpty());
        const QRect outer = OuterGeometry(box);
        const QPoint expected = opening == 1
            ? CentredIn(QRect(0, 0, ScreenWidth, ScreenHeight), outer.size())
            : DialogPlace(mainWindow, outer.size());
        QVERIFY2(outer.topLeft() == expected,
                 qPrintable(QStringLiteral("opening %1: at %2, %3 instead of %4, %5")
                                .arg(opening).arg(outer.x()).arg(outer.y())
                                .arg(expected.x()).arg(expected.y())));
        Keys(box, {QStringLiteral("Return")});
        WaitForNoWindow(AboutTitle);
    }
}

// Four restarts end the first game of the day, which always beats today's best: the name is
// asked for once the message is answered.
QString TestRealProgram::OpenNameDialog()
{
    Keys(FWindow, QStringList(4, QStringLiteral("ctrl+r")));
    if (QTest::currentTestFailed())
        return {};
    const QString message = WaitForWindow(MessageTitle);
    if (message.isEmpty())
        return {};
    Keys(message, {QStringLiteral("Return")});
    if (QTest::currentTestFailed())
        return {};
    return WaitForWindow(NameTitle);
}

// Guards against a name dialog sized by its client area, or placed by it.
void TestRealProgram::nameDialogOpensOverTheMainWindowAtItsOuterSize()
{
    const QRect mainWindow = OuterGeometry(FWindow);
    const QString dialog = OpenNameDialog();
    QVERIFY(!dialog.isEmpty());
    QCOMPARE(OuterGeometry(dialog),
             QRect(DialogPlace(mainWindow, NameDialogOuterSize), NameDialogOuterSize));
    Keys(dialog, {QStringLiteral("Return")});
    WaitForNoWindow(NameTitle);
}

void TestRealProgram::eachWindowOffersOnlyItsOwnActions_data()
{
    const QString close = QStringLiteral("_NET_WM_ACTION_CLOSE");
    const QString minimise = QStringLiteral("_NET_WM_ACTION_MINIMIZE");
    const QString resize = QStringLiteral("_NET_WM_ACTION_RESIZE");
    const QStringList maximise{QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"),
                               QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")};

    QTest::addColumn<TOpening>("opening");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("withheld");
    // What the window has no button for, but openbox offers on every dialog (minimise) and on
    // every window the player may resize (maximise), whatever the program asks for.
    QTest::addColumn<QStringList>("keptByTheWindowManager");

    QTest::newRow("main window") << TOpening::None << MainTitle << QStringList{close, minimise}
                                 << maximise + QStringList{resize} << QStringList{};
    QTest::newRow("About box") << TOpening::AboutBox << AboutTitle << QStringList{close}
                               << maximise + QStringList{resize} << QStringList{minimise};
    QTest::newRow("name dialog") << TOpening::NameDialog << NameTitle
                                 << QStringList{close, resize} << QStringList{}
                                 << maximise + QStringList{minimise};
}

// Guards against a fixed window that the window manager lets the player maximise or resize, and a
// window without its close box (or the main window without its minimise box). The window
// manager's own word is read: the actions it allows are the buttons it gives the window.
void TestRealProgram::eachWindowOffersOnlyItsOwnActions()
{
    QFETCH(TOpening, opening);
    QFETCH(QString, title);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, withheld);
    QFETCH(QStringList, keptByTheWindowManager);

    QString window = FWindow;
    if (opening == TOpening::AboutBox) {
        Keys(FWindow, {QStringLiteral("alt+h"), QStringLiteral("Down"), QStringLiteral("Return")});
        window = WaitForWindow(title);
    } else if (opening == TOpening::NameDialog) {
        window = OpenNameDialog();
    }
    QVERIFY(!window.isEmpty());

    // The window manager writes them before it shows the window.
    const QStringList actions = FX->AllowedActions(window.toUInt());
    const auto present = [&actions](const QStringList &wanted) {
        QStringList found;
        for (const QString &action : wanted)
            if (actions.contains(action))
                found << action;
        return found;
    };
    QCOMPARE(present(offered), offered);
    QVERIFY2(present(withheld).isEmpty(), qPrintable(present(withheld).join(u' ')));
    if (!keptByTheWindowManager.isEmpty()) {
        QEXPECT_FAIL("", "openbox gives every dialog a minimise box and every resizable window "
                         "a maximise box", Continue);
        QVERIFY(present(keptByTheWindowManager).isEmpty());
    }
}

// Guards against a press through the window system not reaching the tile, or a banner that the
// real window never paints.
void TestRealProgram::pressOnTheSolvingTileThroughTheServerShowsTheCompletionBanner()
{
    const QImage banner = QImage(QStringLiteral(":/ui/art/level_complete.bmp"))
                              .convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!banner.isNull(), "the completion banner's picture is not in the program");

    const std::optional<QImage> before = Screenshot();
    QVERIFY(before);
    QCOMPARE(before->size(), QSize(ClientWidth, ClientHeight));
    const double shareBefore = BannerShare(*before, banner, BannerOrigin);
    QVERIFY2(shareBefore < BannerAbsentShare, qPrintable(QString::number(shareBefore)));

    const QPoint tile = TileCentre(SolvingTile);
    const ToolRun press = RunTool(FEnvironment, QStringLiteral("xdotool"),
                                  {QStringLiteral("mousemove"), QStringLiteral("--window"), FWindow,
                                   QString::number(tile.x()), QString::number(tile.y()),
                                   QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY2(press.Failure.isEmpty(), qPrintable(press.Failure));
    QCOMPARE(press.ExitCode, 0);

    double shareAfter = 0.0;
    QElapsedTimer waited;
    waited.start();
    while (shareAfter < BannerShownShare && waited.elapsed() < StepTimeoutMs) {
        QTest::qWait(PollMs);
        const std::optional<QImage> after = Screenshot();
        QVERIFY(after);
        shareAfter = BannerShare(*after, banner, BannerOrigin);
    }
    QVERIFY2(shareAfter >= BannerShownShare, qPrintable(QString::number(shareAfter)));
}

void TestRealProgram::closingTheGameAsAPlayerDoesEndsItWithExitCodeZero_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Alt+F4 to the window manager") << QStringList{QStringLiteral("alt+F4")};
    QTest::newRow("Game, Exit") << QStringList{QStringLiteral("alt+g"), QStringLiteral("x")};
}

// Guards against a close that leaves the program running, and a program that fails (a leak or
// sanitizer report, a crash) on its way out.
void TestRealProgram::closingTheGameAsAPlayerDoesEndsItWithExitCodeZero()
{
    QFETCH(QStringList, keys);
    Keys(FWindow, keys);
    QVERIFY2(FGame->Process.waitForFinished(ExitTimeoutMs), "the program still runs");
    QCOMPARE(FGame->Process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(FGame->Process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestRealProgram)
#include "tst_realprogram.moc"
