// The built program in a real X server: a press sent through the server shows the completion
// banner, and closing the window ends the program with exit code 0.
#include "board/geometry.h"
#include "ui/mainwindow.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <cstdlib>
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

// A child process that is ended when the test lets go of it, however the test ends.
class ChildProcess
{
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    ~ChildProcess()
    {
        if (Process.state() == QProcess::NotRunning)
            return;
        Process.terminate();
        if (!Process.waitForFinished(3000)) {
            Process.kill();
            Process.waitForFinished(3000);
        }
    }

    QProcess Process;
};

// What a finished command-line tool gave back; Failure says why it did not run to its end.
struct ToolRun
{
    QString Failure;
    int ExitCode = -1;
    QByteArray Output;

    static ToolRun Failed(const QString &why) { return {why, -1, {}}; }
};

ToolRun RunTool(const QProcessEnvironment &environment, const QString &program,
                const QStringList &arguments, int timeoutMs = StepTimeoutMs)
{
    ChildProcess tool;
    tool.Process.setProcessEnvironment(environment);
    tool.Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.Process.start(program, arguments);
    if (!tool.Process.waitForStarted(StepTimeoutMs))
        return ToolRun::Failed(
            QStringLiteral("%1 did not start (install it with scripts/install-deps.sh): %2")
                .arg(program, tool.Process.errorString()));
    if (!tool.Process.waitForFinished(timeoutMs))
        return ToolRun::Failed(QStringLiteral("%1 %2 did not finish in %3 ms")
                                   .arg(program, arguments.join(u' '))
                                   .arg(timeoutMs));
    if (tool.Process.exitStatus() != QProcess::NormalExit)
        return ToolRun::Failed(QStringLiteral("%1 crashed").arg(program));
    return {{}, tool.Process.exitCode(), tool.Process.readAllStandardOutput()};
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

// Sends the window the close request a window manager sends when its close button is clicked.
bool AskWindowToClose(const QByteArray &display, xcb_window_t window)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const auto atom = [connection](const char *name) {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, qstrlen(name), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    bool sent = false;
    if (!xcb_connection_has_error(connection)) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = atom("WM_PROTOCOLS");
        request.data.data32[0] = atom("WM_DELETE_WINDOW");
        request.data.data32[1] = XCB_CURRENT_TIME;
        if (request.type != XCB_ATOM_NONE && request.data.data32[0] != XCB_ATOM_NONE) {
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&request));
            sent = xcb_flush(connection) > 0;
        }
    }
    xcb_disconnect(connection);
    return sent;
}

} // namespace

class TestRealProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pressOnTheSolvingTileThroughTheServerShowsTheCompletionBanner();
    void closingTheWindowEndsTheProgramWithExitCodeZero();

private:
    void StartServer();
    void StartGame();
    void WaitForGameWindow();
    std::optional<QImage> Screenshot();

    std::unique_ptr<ChildProcess> FServer;
    std::unique_ptr<ChildProcess> FGame;
    QByteArray FDisplay;
    QProcessEnvironment FEnvironment;
    QString FWindow;
};

void TestRealProgram::initTestCase()
{
    StartServer();
    if (QTest::currentTestFailed())
        return;
    StartGame();
    if (QTest::currentTestFailed())
        return;
    WaitForGameWindow();
}

// The game goes before its X server, whatever became of the tests.
void TestRealProgram::cleanupTestCase()
{
    FGame.reset();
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
    const ToolRun geometry = RunTool(FEnvironment, QStringLiteral("xdotool"),
                                     {QStringLiteral("getdisplaygeometry")});
    QVERIFY2(geometry.Failure.isEmpty(), qPrintable(geometry.Failure));
    QCOMPARE(geometry.Output.trimmed(), QStringLiteral("%1 %2").arg(ScreenWidth).arg(ScreenHeight).toLatin1());
}

// The game talks to the X server; the sanitizers' leak report is left out, since the window
// system's libraries keep memory until the process ends.
void TestRealProgram::StartGame()
{
    QProcessEnvironment environment = FEnvironment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    FGame = std::make_unique<ChildProcess>();
    FGame->Process.setProcessEnvironment(environment);
    FGame->Process.setProcessChannelMode(QProcess::ForwardedChannels);
    FGame->Process.start(QStringLiteral(TESSARO_EXECUTABLE), {});
    QVERIFY2(FGame->Process.waitForStarted(StepTimeoutMs),
             qPrintable(FGame->Process.errorString()));
}

void TestRealProgram::WaitForGameWindow()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StartTimeoutMs && FGame->Process.state() == QProcess::Running) {
        const ToolRun search = RunTool(FEnvironment, QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("^Tessaro$")});
        QVERIFY2(search.Failure.isEmpty(), qPrintable(search.Failure));
        const QList<QByteArray> windows = search.Output.trimmed().split('\n');
        if (search.ExitCode == 0 && !windows.first().isEmpty()) {
            QCOMPARE(windows.size(), 1);
            FWindow = QString::fromLatin1(windows.first());
            return;
        }
        QTest::qWait(PollMs);
    }
    QVERIFY2(FGame->Process.state() == QProcess::Running, "the game ended before its window showed");
    QFAIL("the game's window did not show");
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

// Guards against a window whose closing leaves the program running, or a program that fails
// (a sanitizer report, a crash) on its way out.
void TestRealProgram::closingTheWindowEndsTheProgramWithExitCodeZero()
{
    QVERIFY(!FWindow.isEmpty());
    QVERIFY(AskWindowToClose(FDisplay, FWindow.toUInt()));
    QVERIFY2(FGame->Process.waitForFinished(ExitTimeoutMs), "the program still runs");
    QCOMPARE(FGame->Process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(FGame->Process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestRealProgram)
#include "tst_realprogram.moc"
