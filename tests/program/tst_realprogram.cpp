// The built program on a real desktop: its own X server with a window manager, driven through
// the server as a player drives it, its windows measured by the server itself. Also on small
// desktops with panels, at twice the scale, under a window manager that tells a window its frame
// late or wrongly, with no display at all and with no browser.
#include "rules/geometry.h"
#include "support/xdesktop.h"
#include "rules/flow.h"
#include "ui/dialogs/dialogplace.h"
#include "ui/window/mainwindow.h"
#include "ui/platform/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
constexpr QSize DefaultScreen(ScreenWidth, ScreenHeight);
constexpr int StepTimeoutMs = 20000;
constexpr int ExitTimeoutMs = 30000;
constexpr int PollMs = 100;

const QString MainTitle = QStringLiteral("Tessaro");
const QString AboutTitle = QStringLiteral("About Tessaro");
const QString MessageTitle = QStringLiteral("Message from Tessaro");
const QString NameTitle = QStringLiteral("Enter Your Name!");
constexpr QSize NameDialogOuterSize(397, 83);
constexpr int AboutBoxWidth = 252;
constexpr int AboutBoxHeight = 221;

// The window a test looks at besides the main window.
enum class TOpening { None, AboutBox, NameDialog };

// What runs the desktop: openbox, or the test's own window manager that answers the question of
// a window's frame late or wrongly.
enum class TWindowManager { Openbox, LateFrame, WrongFrame };

// In a message box, the text begins right of the icon, above the row with the button.
constexpr int TextLeft = 80;
constexpr int ButtonRowHeight = 40;
// How long a click that selects text may take to reach the game on a busy machine.
constexpr int SelectionWaitMs = 3000;

// Where things sit in the main window's client area.
constexpr QPoint BoardPanelOrigin{2, 30};
constexpr int TileMargin = 4;
constexpr QPoint BannerOrigin = BoardPanelOrigin + QPoint{78, 107};
// The side picture's foot, the link to the maker's page: the side panel stands beside the board.
constexpr QPoint MakerLink = BoardPanelOrigin + QPoint{542 + 4 + 72, 492 + 20};

// Level 1 is solved by the one press on the centre tile.
constexpr int SolvingTile = 60;

// A tile has turned when the middle of its face is this much brighter or darker, of 255.
constexpr int TurnedBrightness = 20;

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

// A designed place whose corner would lie above or left of the desktop's free area, moved onto it.
QPoint OnTheDesktop(QPoint designed, const QRect &area)
{
    return {std::max(designed.x(), area.left()), std::max(designed.y(), area.top())};
}

// The player can take hold of the title bar: the frame's corner and the whole title bar's height
// lie in the desktop's free area.
bool TitleBarReachable(const QRect &outer, int titleHeight, const QRect &area)
{
    return area.contains(outer.topLeft()) && outer.top() + titleHeight <= area.bottom() + 1;
}

// The mean brightness of the middle of a rectangle of the screenshot, where a tile shows its face.
int Brightness(const QImage &screenshot, const QRect &tile)
{
    const QRect middle = tile.adjusted(tile.width() / 4, tile.height() / 4, -tile.width() / 4,
                                       -tile.height() / 4);
    qint64 sum = 0;
    int count = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x, ++count)
            sum += qGray(screenshot.pixel(x, y));
    return count == 0 ? 0 : int(sum / count);
}

// A designed rectangle of the main window where its client area is `client` in the screen's
// pixels: the game zooms out as a whole.
QRect OnTheScreen(const QRect &designed, QSize client)
{
    const qreal sx = qreal(client.width()) / ClientWidth;
    const qreal sy = qreal(client.height()) / ClientHeight;
    return QRectF(designed.x() * sx, designed.y() * sy, designed.width() * sx,
                  designed.height() * sy)
        .toRect();
}

QRect TileRect(int index)
{
    return {TileCentre(index) - QPoint(TileSize / 2, TileSize / 2), QSize(TileSize, TileSize)};
}

QString Described(const QPoint &point)
{
    return QStringLiteral("%1, %2").arg(point.x()).arg(point.y());
}

QString Described(const QRect &rect)
{
    return QStringLiteral("%1 x %2 at %3").arg(rect.width()).arg(rect.height()).arg(Described(rect.topLeft()));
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
    void nameDialogShrinksWithTheGameInsideItsFrame_data();
    void nameDialogShrinksWithTheGameInsideItsFrame();
    void eachWindowOffersOnlyItsOwnActions_data();
    void eachWindowOffersOnlyItsOwnActions();
    void pressOnTheSolvingTileThroughTheServerShowsTheCompletionBanner();
    void closingTheGameAsAPlayerDoesEndsItWithExitCodeZero_data();
    void closingTheGameAsAPlayerDoesEndsItWithExitCodeZero();
    void everyWindowKeepsItsTitleBarOnSmallDesktops_data();
    void everyWindowKeepsItsTitleBarOnSmallDesktops();
    void theWholeGameShowsAndPlaysOnEveryDesktop_data();
    void theWholeGameShowsAndPlaysOnEveryDesktop();
    void windowsFindTheirPlacesWhenTheFrameIsToldLateOrWrongly_data();
    void windowsFindTheirPlacesWhenTheFrameIsToldLateOrWrongly();
    void withoutAWorkingDisplayTheGameSaysSoInOneLine_data();
    void withoutAWorkingDisplayTheGameSaysSoInOneLine();
    void theBrowserGetsThePageAndChoosesItsOwnPlatform();
    void withoutABrowserAMessageGivesTheAddress_data();
    void withoutABrowserAMessageGivesTheAddress();

private:
    using TEnvironmentChange = std::function<void(QProcessEnvironment &)>;

    void StartDesktop(QSize screen, TWindowManager windowManager);
    void StopDesktop();
    bool OpenGame(const TEnvironmentChange &change = {});
    QRect OpenGameOnADesktop(QSize screen, TPanel panel, double scale);
    void StartGame(const TEnvironmentChange &change,
                   QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels,
                   const QStringList &arguments = {});
    void ComparePlace(const QString &what, const QRect &outer, QPoint expected, int slack);
    QString WaitForWindow(const QString &title);
    void ChooseFromMenu(const QString &menuKey, const QStringList &itemKeys);
    QString OpenAboutBox();
    QString OpenNameDialog();
    void WaitForNoWindow(const QString &title);
    void Keys(const QString &window, const QStringList &keys);
    void Click(const QString &window, QPoint at);
    QRect OuterGeometry(const QString &window);
    QRect OuterGeometrySettled(const QString &window, const std::function<QPoint(QSize)> &place);
    QRect SettledInside(const QString &window, const QRect &area);
    void PressEachCornerWhereItShows(QSize client);
    int TitleHeight(const QString &window);
    std::optional<QImage> Screenshot();
    std::optional<QImage> SettledScreenshot();

    XDesktop FDesktop;
    std::unique_ptr<ChildProcess> FGame;
    QString FWindow;
    // The desktop most tests run on: the default screen under openbox.
    bool FDefaultDesktop = false;
};

void TestRealProgram::initTestCase()
{
    StartDesktop(DefaultScreen, TWindowManager::Openbox);
}

// A test that set up a desktop of its own leaves the next one the usual desktop.
void TestRealProgram::init()
{
    if (!FDefaultDesktop)
        StartDesktop(DefaultScreen, TWindowManager::Openbox);
}

void TestRealProgram::cleanup()
{
    FGame.reset();
    FWindow.clear();
}

void TestRealProgram::cleanupTestCase()
{
    StopDesktop();
}

// The game goes before the window manager, and both before their X server.
void TestRealProgram::StopDesktop()
{
    FGame.reset();
    FDesktop.Stop();
    FDefaultDesktop = false;
}

// Openbox, or the test's own window manager that tells a window its frame late or wrongly.
void TestRealProgram::StartDesktop(QSize screen, TWindowManager windowManager)
{
    StopDesktop();
    const TWindowManagerCommand command = windowManager == TWindowManager::Openbox
        ? TWindowManagerCommand::Openbox()
        : TWindowManagerCommand{QStringLiteral(TESSARO_FRAMING_WM),
                                {windowManager == TWindowManager::LateFrame ? QStringLiteral("late")
                                                                            : QStringLiteral("wrong")}};
    const QString failure = FDesktop.Start(screen, command);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    FDefaultDesktop = screen == DefaultScreen && windowManager == TWindowManager::Openbox;
}

// The game started at `scale` (QT_SCALE_FACTOR) on a screen under openbox with a panel along one
// edge, or none: the desktop's free area, once the window manager has worked it out.
QRect TestRealProgram::OpenGameOnADesktop(QSize screen, TPanel panel, double scale)
{
    QRect desktop(QPoint(0, 0), screen);
    StartDesktop(screen, TWindowManager::Openbox);
    if (QTest::currentTestFailed())
        return desktop;
    if (panel == TPanel::Top)
        desktop.setTop(PanelHeight);
    else if (panel == TPanel::Bottom)
        desktop.setBottom(screen.height() - 1 - PanelHeight);
    if (panel != TPanel::None) {
        if (!FDesktop.Windows().AddPanel(panel, screen)) {
            QTest::qFail("openbox did not take the panel on", __FILE__, __LINE__);
            return desktop;
        }
        if (!QTest::qWaitFor([&] { return FDesktop.Windows().WorkArea() == desktop; }, StepTimeoutMs)) {
            QTest::qFail("openbox did not keep the panel's strip free", __FILE__, __LINE__);
            return desktop;
        }
    }
    OpenGame([scale](QProcessEnvironment &environment) {
        if (scale != 1.0)
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    });
    return desktop;
}

// The game started and its main window on the screen.
bool TestRealProgram::OpenGame(const TEnvironmentChange &change)
{
    StartGame(change);
    if (QTest::currentTestFailed())
        return false;
    FWindow = WaitForWindow(MainTitle);
    return !FWindow.isEmpty();
}

// The game as a player starts it: the platform is left to the game, and the sanitizers' leak
// check stays on (CTest's settings, with the suppressions for the system libraries).
void TestRealProgram::StartGame(const TEnvironmentChange &change, QProcess::ProcessChannelMode channels,
                                const QStringList &arguments)
{
    QProcessEnvironment environment = FDesktop.Environment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (change)
        change(environment);
    FGame = std::make_unique<ChildProcess>();
    FGame->Process.setProcessEnvironment(environment);
    FGame->Process.setProcessChannelMode(channels);
    FGame->Process.start(QStringLiteral(TESSARO_EXECUTABLE), arguments);
    QVERIFY2(FGame->Process.waitForStarted(StepTimeoutMs),
             qPrintable(FGame->Process.errorString()));
}

// The one window on the screen with this title, once the server shows it.
QString TestRealProgram::WaitForWindow(const QString &title)
{
    QString failure;
    const QString window = FDesktop.WaitForWindow(FGame->Process, title, failure);
    if (window.isEmpty())
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
    return window;
}

void TestRealProgram::WaitForNoWindow(const QString &title)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StepTimeoutMs) {
        const ToolRun search = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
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
    const ToolRun activate = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
                                     {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                      window});
    QVERIFY2(activate.Failure.isEmpty(), qPrintable(activate.Failure));
    QCOMPARE(activate.ExitCode, 0);
    const ToolRun typed = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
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
    const std::optional<QRect> outer = FDesktop.Windows().OuterGeometry(window.toUInt());
    if (!outer)
        QTest::qFail("the X server does not know the window", __FILE__, __LINE__);
    return outer.value_or(QRect());
}

// Where the window and its frame lie once they stand where `place` puts a window of their size,
// or as they stand when they never get there.
QRect TestRealProgram::OuterGeometrySettled(const QString &window,
                                            const std::function<QPoint(QSize)> &place)
{
    QRect outer = OuterGeometry(window);
    QElapsedTimer waited;
    waited.start();
    while (outer.topLeft() != place(outer.size()) && waited.elapsed() < StepTimeoutMs) {
        QTest::qWait(PollMs);
        outer = OuterGeometry(window);
    }
    return outer;
}

// The height of the frame above the client area: the title bar.
int TestRealProgram::TitleHeight(const QString &window)
{
    const std::optional<QRect> client = FDesktop.Windows().ClientGeometry(window.toUInt());
    return client ? client->top() - OuterGeometry(window).top() : 0;
}

// Where a window lies against where it should, in the screen's pixels, up to `slack` of them.
void TestRealProgram::ComparePlace(const QString &what, const QRect &outer, QPoint expected, int slack)
{
    const QPoint off = outer.topLeft() - expected;
    QVERIFY2(std::abs(off.x()) <= slack && std::abs(off.y()) <= slack,
             qPrintable(QStringLiteral("%1 at %2 instead of %3").arg(what, Described(outer.topLeft()),
                                                                     Described(expected))));
}

// A press of the left button at this point of the window's client area.
void TestRealProgram::Click(const QString &window, QPoint at)
{
    const ToolRun press = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
                                  {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                   QString::number(at.x()), QString::number(at.y()),
                                   QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY2(press.Failure.isEmpty(), qPrintable(press.Failure));
    QCOMPARE(press.ExitCode, 0);
}

// Opens a menu of the main window and types the keys that choose an item. On a busy machine the
// menu may open after the next key has gone by, so the item is chosen once the menu shows; the
// menu has the keyboard then.
void TestRealProgram::ChooseFromMenu(const QString &menuKey, const QStringList &itemKeys)
{
    Keys(FWindow, {menuKey});
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(QTest::qWaitFor([this] { return FDesktop.Windows().PopupShows(); }, StepTimeoutMs),
             qPrintable(QStringLiteral("the menu of %1 did not open").arg(menuKey)));
    const ToolRun typed = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
                                  QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                              QStringLiteral("50")}
                                      + itemKeys);
    QVERIFY2(typed.Failure.isEmpty(), qPrintable(typed.Failure));
    QCOMPARE(typed.ExitCode, 0);
}

// Help, About.
QString TestRealProgram::OpenAboutBox()
{
    ChooseFromMenu(QStringLiteral("alt+h"), {QStringLiteral("Down"), QStringLiteral("Return")});
    if (QTest::currentTestFailed())
        return {};
    return WaitForWindow(AboutTitle);
}

std::optional<QImage> TestRealProgram::Screenshot()
{
    const ToolRun shot = RunTool(FDesktop.Environment(), QStringLiteral("import"),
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

// The window once it has finished painting: two screenshots in a row alike. On a busy machine the
// first one may catch tiles not yet drawn, which then seem to turn at the first press.
std::optional<QImage> TestRealProgram::SettledScreenshot()
{
    std::optional<QImage> last = Screenshot();
    QElapsedTimer waited;
    waited.start();
    while (last && waited.elapsed() < StepTimeoutMs) {
        QTest::qWait(PollMs);
        const std::optional<QImage> next = Screenshot();
        if (!next || *next == *last)
            return next;
        last = next;
    }
    return last;
}

// Guards against a window centred by its client area, so that its frame hangs off the centre.
void TestRealProgram::mainWindowOpensCentredOnTheDesktopByItsFrame()
{
    QVERIFY(OpenGame());
    const std::optional<QRect> client = FDesktop.Windows().ClientGeometry(FWindow.toUInt());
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
    QVERIFY(OpenGame());
    const QRect mainWindow = OuterGeometry(FWindow);
    for (int opening = 1; opening <= 2; ++opening) {
        const QString box = OpenAboutBox();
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
    QVERIFY(OpenGame());
    const QRect mainWindow = OuterGeometry(FWindow);
    const QString dialog = OpenNameDialog();
    QVERIFY(!dialog.isEmpty());
    QCOMPARE(OuterGeometry(dialog),
             QRect(DialogPlace(mainWindow, NameDialogOuterSize), NameDialogOuterSize));
    Keys(dialog, {QStringLiteral("Return")});
    WaitForNoWindow(NameTitle);
}

void TestRealProgram::nameDialogShrinksWithTheGameInsideItsFrame_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("320 x 240") << QSize(320, 240);
    QTest::newRow("480 x 360") << QSize(480, 360);
    QTest::newRow("640 x 480") << QSize(640, 480);
}

// Guards against a name dialog zoomed with its frame: openbox's frame keeps its size, so on a
// small screen it takes the whole dialog and leaves neither the field nor OK.
void TestRealProgram::nameDialogShrinksWithTheGameInsideItsFrame()
{
    QFETCH(QSize, screen);
    OpenGameOnADesktop(screen, TPanel::None, 1.0);
    if (QTest::currentTestFailed())
        return;
    const std::optional<QRect> mainWindow = FDesktop.Windows().ClientGeometry(FWindow.toUInt());
    QVERIFY(mainWindow);
    const qreal zoom = qreal(mainWindow->width()) / ClientWidth;
    QVERIFY2(zoom < 0.8, qPrintable(QString::number(zoom)));
    const QString dialog = OpenNameDialog();
    QVERIFY(!dialog.isEmpty());
    const std::optional<QRect> client = FDesktop.Windows().ClientGeometry(dialog.toUInt());
    QVERIFY(client);
    const QSize frame = OuterGeometry(dialog).size() - client->size();
    const QSizeF expected = QSizeF(NameDialogOuterSize - frame) * zoom;
    QVERIFY2(std::abs(client->width() - expected.width()) <= 1 && std::abs(client->height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2 inside a frame of %3 x %4 at zoom %5")
                            .arg(client->width()).arg(client->height())
                            .arg(frame.width()).arg(frame.height()).arg(zoom)));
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
    QVERIFY(OpenGame());

    QString window = FWindow;
    if (opening == TOpening::AboutBox) {
        window = OpenAboutBox();
    } else if (opening == TOpening::NameDialog) {
        window = OpenNameDialog();
    }
    QVERIFY(!window.isEmpty());

    // The window manager writes them before it shows the window.
    const QStringList actions = FDesktop.Windows().AllowedActions(window.toUInt());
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
    QVERIFY(OpenGame());
    const QImage banner = QImage(QStringLiteral(":/ui/art/level_complete.bmp"))
                              .convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!banner.isNull(), "the completion banner's picture is not in the program");

    const std::optional<QImage> before = Screenshot();
    QVERIFY(before);
    QCOMPARE(before->size(), QSize(ClientWidth, ClientHeight));
    const double shareBefore = BannerShare(*before, banner, BannerOrigin);
    QVERIFY2(shareBefore < BannerAbsentShare, qPrintable(QString::number(shareBefore)));

    Click(FWindow, TileCentre(SolvingTile));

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
    QVERIFY(OpenGame());
    QFETCH(QStringList, keys);
    // More than one key: a menu, then its item.
    if (keys.size() > 1)
        ChooseFromMenu(keys.first(), keys.mid(1));
    else
        Keys(FWindow, keys);
    QVERIFY2(FGame->Process.waitForFinished(ExitTimeoutMs), "the program still runs");
    QCOMPARE(FGame->Process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(FGame->Process.exitCode(), 0);
}

void TestRealProgram::everyWindowKeepsItsTitleBarOnSmallDesktops_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<TPanel>("panel");
    QTest::addColumn<int>("scale");
    for (const QSize screen : {QSize(1024, 600), QSize(800, 600)}) {
        const QByteArray size = QByteArray::number(screen.width()) + " x " + QByteArray::number(screen.height());
        QTest::addRow("%s", size.constData()) << screen << TPanel::None << 1;
        QTest::addRow("%s, a panel at the bottom", size.constData()) << screen << TPanel::Bottom << 1;
        QTest::addRow("%s, a panel at the top", size.constData()) << screen << TPanel::Top << 1;
    }
    QTest::newRow("1280 x 1024 at twice the scale") << DefaultScreen << TPanel::None << 2;
}

// Guards against a window centred where it does not fit, so that its title bar lies above the
// screen or behind a panel and the player can't even move it; against dialogs that follow such a
// window; and against a frame measured in the screen's pixels placing windows at twice the scale.
void TestRealProgram::everyWindowKeepsItsTitleBarOnSmallDesktops()
{
    QFETCH(QSize, screen);
    QFETCH(TPanel, panel);
    QFETCH(int, scale);
    const QRect desktop = OpenGameOnADesktop(screen, panel, scale);
    if (QTest::currentTestFailed())
        return;

    // The game reckons in its own pixels, `scale` of the screen's each way: a frame of an odd
    // width and the halving of sizes then move a window by up to three of the screen's pixels.
    const int slack = scale == 1 ? 0 : 2 * scale - 1;
    const auto own = [scale](const QRect &r) {
        return QRect(r.x() / scale, r.y() / scale, r.width() / scale, r.height() / scale);
    };
    const QRect ownDesktop = own(desktop);
    const auto check = [&](const QString &what, const QString &window, const QRect &outer, QPoint designed) {
        ComparePlace(what, outer, OnTheDesktop(designed, ownDesktop) * scale, slack);
        QVERIFY2(TitleBarReachable(outer, TitleHeight(window), desktop),
                 qPrintable(what + QStringLiteral(": the title bar is out of reach")));
    };

    const QRect mainWindow = OuterGeometry(FWindow);
    check(QStringLiteral("the main window"), FWindow, mainWindow,
          CentredIn(ownDesktop, own(mainWindow).size()));
    if (QTest::currentTestFailed())
        return;
    for (int opening = 1; opening <= 2; ++opening) {
        const QString box = OpenAboutBox();
        QVERIFY(!box.isEmpty());
        const QRect outer = OuterGeometry(box);
        check(QStringLiteral("the About box, opening %1").arg(opening), box, outer,
              opening == 1 ? CentredIn(QRect(QPoint(0, 0), screen / scale), own(outer).size())
                           : DialogPlace(own(mainWindow), own(outer).size()));
        if (QTest::currentTestFailed())
            return;
        Keys(box, {QStringLiteral("Return")});
        WaitForNoWindow(AboutTitle);
    }
    const QString dialog = OpenNameDialog();
    QVERIFY(!dialog.isEmpty());
    const QRect outer = OuterGeometry(dialog);
    check(QStringLiteral("the name dialog"), dialog, outer, DialogPlace(own(mainWindow), own(outer).size()));
    if (QTest::currentTestFailed())
        return;
    Keys(dialog, {QStringLiteral("Return")});
    WaitForNoWindow(NameTitle);
}

void TestRealProgram::theWholeGameShowsAndPlaysOnEveryDesktop_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<TPanel>("panel");
    QTest::addColumn<double>("scale");
    QTest::newRow("1024 x 600") << QSize(1024, 600) << TPanel::None << 1.0;
    QTest::newRow("1024 x 600, a panel at the top") << QSize(1024, 600) << TPanel::Top << 1.0;
    QTest::newRow("1024 x 600, a panel at the bottom") << QSize(1024, 600) << TPanel::Bottom << 1.0;
    QTest::newRow("1366 x 768 at 1.25, a panel at the bottom") << QSize(1366, 768) << TPanel::Bottom << 1.25;
    QTest::newRow("1280 x 1024 at 2, a panel at the bottom") << DefaultScreen << TPanel::Bottom << 2.0;
    QTest::newRow("1920 x 1080 at 2, a panel at the top") << QSize(1920, 1080) << TPanel::Top << 2.0;
    QTest::newRow("640 x 480") << QSize(640, 480) << TPanel::None << 1.0;
    QTest::newRow("1280 x 1024, where the window fits") << DefaultScreen << TPanel::None << 1.0;
}

// Guards against a window that runs off a small or scaled screen, its status line or its last
// row of tiles out of sight and out of reach; against a zoom that draws the board in one place and
// takes the clicks in another; and against a zoom where the designed window fits.
void TestRealProgram::theWholeGameShowsAndPlaysOnEveryDesktop()
{
    QFETCH(QSize, screen);
    QFETCH(TPanel, panel);
    QFETCH(double, scale);
    const QRect desktop = OpenGameOnADesktop(screen, panel, scale);
    if (QTest::currentTestFailed())
        return;

    const QRect outer = SettledInside(FWindow, desktop);
    QVERIFY2(desktop.contains(outer),
             qPrintable(QStringLiteral("the frame %1 is not inside the free area %2")
                            .arg(Described(outer), Described(desktop))));
    const std::optional<QRect> client = FDesktop.Windows().ClientGeometry(FWindow.toUInt());
    QVERIFY(client);
    const QSize designed = (QSizeF(ClientWidth, ClientHeight) * scale).toSize();
    const QSize framed = designed + (outer.size() - client->size());
    if (framed.width() <= desktop.width() && framed.height() <= desktop.height()) {
        QCOMPARE(client->size(), designed);
    } else {
        // Zoomed out as a whole, and only as far as the free area needs.
        const qreal across = qreal(client->width()) / designed.width();
        const qreal down = qreal(client->height()) / designed.height();
        QVERIFY2(std::abs(across - down) < 0.01,
                 qPrintable(QStringLiteral("zoomed %1 across, %2 down").arg(across).arg(down)));
        const int slack = int(std::ceil(4 * scale));
        QVERIFY2(outer.width() >= desktop.width() - slack || outer.height() >= desktop.height() - slack,
                 qPrintable(QStringLiteral("zoomed out to %1, more than the free area %2 needs")
                                .arg(Described(outer), Described(desktop))));
    }
    qInfo("client area %s, frame %s, free area %s", qPrintable(Described(*client)),
          qPrintable(Described(outer)), qPrintable(Described(desktop)));

    PressEachCornerWhereItShows(client->size());
    if (QTest::currentTestFailed())
        return;

    // The dialogs follow: the About box opens inside the free area, zoomed as the window is.
    const QString box = OpenAboutBox();
    QVERIFY(!box.isEmpty());
    QVERIFY2(desktop.contains(SettledInside(box, desktop)), "the About box is not inside the free area");
    const std::optional<QRect> boxClient = FDesktop.Windows().ClientGeometry(box.toUInt());
    QVERIFY(boxClient);
    const QSize boxZoomed = OnTheScreen(QRect(0, 0, AboutBoxWidth, AboutBoxHeight), client->size()).size();
    QVERIFY2(std::abs(boxClient->width() - boxZoomed.width()) <= 2
                 && std::abs(boxClient->height() - boxZoomed.height()) <= 2,
             qPrintable(QStringLiteral("the About box is %1").arg(Described(*boxClient))));
    Keys(box, {QStringLiteral("Return")});
    WaitForNoWindow(AboutTitle);
}

// Each corner tile pressed where the screen shows it: it and its two neighbours turn, the far
// corner stays as it was, and the status line counts the move, so it is on the screen too.
void TestRealProgram::PressEachCornerWhereItShows(QSize client)
{
    const auto tile = [client](int index) { return OnTheScreen(TileRect(index), client); };
    const QRect movesPanel =
        OnTheScreen(QRect(ClientWidth / 3, ClientHeight - 20, ClientWidth / 3, 16), client);
    const std::optional<QImage> first = SettledScreenshot();
    QVERIFY(first);
    QCOMPARE(first->size(), client);
    QImage before = *first;
    const int last = BoardSize - 1;
    for (const int corner : {TileIndex(0, 0), TileIndex(0, last), TileIndex(last, 0), TileIndex(last, last)}) {
        const int row = TileRow(corner);
        const int column = TileColumn(corner);
        const int across = TileIndex(row, column == 0 ? 1 : column - 1);
        const int down = TileIndex(row == 0 ? 1 : row - 1, column);
        const int far = TileIndex(last - row, last - column);
        const auto turned = [&](const QImage &after, int index) {
            return std::abs(Brightness(after, tile(index)) - Brightness(before, tile(index)))
                > TurnedBrightness;
        };
        const auto counted = [&](const QImage &after) {
            return after.copy(movesPanel) != before.copy(movesPanel);
        };
        Click(FWindow, tile(corner).center());
        QImage after;
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(PollMs);
            const std::optional<QImage> shot = Screenshot();
            QVERIFY(shot);
            after = *shot;
        } while (!(turned(after, corner) && turned(after, across) && turned(after, down) && counted(after))
                 && waited.elapsed() < StepTimeoutMs);
        const QString which = QStringLiteral("tile %1").arg(corner);
        QVERIFY2(turned(after, corner), qPrintable(which + QStringLiteral(" did not turn")));
        QVERIFY2(turned(after, across) && turned(after, down),
                 qPrintable(which + QStringLiteral(": its neighbours did not turn")));
        QVERIFY2(!turned(after, far), qPrintable(which + QStringLiteral(": the far corner turned")));
        QVERIFY2(counted(after), qPrintable(which + QStringLiteral(": the status line did not count it")));
        before = after;
    }
    // What the player saw, kept for a look where the caller asks for it.
    const QString shots = qEnvironmentVariable("TESSARO_SCREENSHOTS");
    if (!shots.isEmpty())
        before.save(QDir(shots).filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png")));
}

// Where the window and its frame lie once they stand inside `area`, or as they stand when they
// never get there: a window may be placed again once it shows.
QRect TestRealProgram::SettledInside(const QString &window, const QRect &area)
{
    QRect outer = OuterGeometry(window);
    QElapsedTimer waited;
    waited.start();
    while (!area.contains(outer) && waited.elapsed() < StepTimeoutMs) {
        QTest::qWait(PollMs);
        outer = OuterGeometry(window);
    }
    return outer;
}

void TestRealProgram::windowsFindTheirPlacesWhenTheFrameIsToldLateOrWrongly_data()
{
    QTest::addColumn<TWindowManager>("windowManager");
    QTest::newRow("told late") << TWindowManager::LateFrame;
    QTest::newRow("told wrongly") << TWindowManager::WrongFrame;
}

// Guards against windows left where a frame that was never put on would have them, against a
// window placed again by an earlier placement's watch over its frame (the About box first goes
// over the main window, then is centred on the screen), and against a dialog left at the size
// that frame gave it. Openbox answers at once and right, so only here is a window placed again.
void TestRealProgram::windowsFindTheirPlacesWhenTheFrameIsToldLateOrWrongly()
{
    QFETCH(TWindowManager, windowManager);
    StartDesktop(DefaultScreen, windowManager);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(OpenGame());
    const QRect screen(QPoint(0, 0), DefaultScreen);

    const QRect mainWindow = OuterGeometrySettled(FWindow, [&](QSize outer) { return CentredIn(screen, outer); });
    QCOMPARE(mainWindow.topLeft(), CentredIn(screen, mainWindow.size()));
    const std::optional<QRect> client = FDesktop.Windows().ClientGeometry(FWindow.toUInt());
    QVERIFY(client);
    QCOMPARE(client->size(), QSize(ClientWidth, ClientHeight));
    QVERIFY2(mainWindow.size() != client->size(), "the window manager put no frame around the window");

    for (int opening = 1; opening <= 2; ++opening) {
        const QString box = OpenAboutBox();
        QVERIFY(!box.isEmpty());
        const auto place = [&](QSize outer) {
            return opening == 1 ? CentredIn(screen, outer) : DialogPlace(mainWindow, outer);
        };
        const QRect outer = OuterGeometrySettled(box, place);
        QVERIFY2(outer.topLeft() == place(outer.size()),
                 qPrintable(QStringLiteral("opening %1: at %2 instead of %3")
                                .arg(opening)
                                .arg(Described(outer.topLeft()), Described(place(outer.size())))));
        Keys(box, {QStringLiteral("Return")});
        WaitForNoWindow(AboutTitle);
    }

    const QString dialog = OpenNameDialog();
    QVERIFY(!dialog.isEmpty());
    const QRect outer = OuterGeometrySettled(dialog, [&](QSize size) { return DialogPlace(mainWindow, size); });
    QCOMPARE(outer, QRect(DialogPlace(mainWindow, NameDialogOuterSize), NameDialogOuterSize));
    Keys(dialog, {QStringLiteral("Return")});
    WaitForNoWindow(NameTitle);
}

void TestRealProgram::withoutAWorkingDisplayTheGameSaysSoInOneLine_data()
{
    // "unset", "missing" (a display no server answers) or "running" (the test's own).
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    // The game's command line; "missing" stands for a display no server answers.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    // What the one line names of where the game looked. "at socket" stands for the Wayland
    // socket's path, which the game is then given in WAYLAND_DISPLAY with no runtime folder.
    QTest::addColumn<QString>("tried");
    const QStringList none;
    QTest::newRow("Wayland asked for with no compositor, DISPLAY unset")
        << "unset" << "wayland" << none << false << "Wayland at wayland-tessaro-test";
    QTest::newRow("DISPLAY unset") << "unset" << "" << none << false << "X11 with DISPLAY unset";
    QTest::newRow("DISPLAY naming a server that is not there")
        << "missing" << "" << none << false << "X11 at missing";
    QTest::newRow("Wayland asked for with no compositor, X11 running")
        << "running" << "wayland" << none << true << "";
    QTest::newRow("X11 asked for with a blank around its name, X11 running")
        << "running" << "xcb " << none << true << "";
    QTest::newRow("-display naming a server that is not there, DISPLAY running")
        << "running" << "" << QStringList{"-display", "missing"} << false << "X11 at missing";
    QTest::newRow("-platform asking for Wayland with no compositor, X11 running")
        << "running" << "" << QStringList{"-platform", " wayland"} << false
        << "(tried Wayland at wayland-tessaro-test)";
    // As su, sudo and a bare service leave it: no runtime folder, the socket named by its path.
    QTest::newRow("Wayland's socket by its path with no compositor, DISPLAY unset")
        << "unset" << "" << none << false << "(tried Wayland at socket, X11 with DISPLAY unset)";
}

// Guards against a game that aborts with Qt's advice to reinstall it when only the display is
// missing, prints a screenful, or gives up on the player's platform when another one works.
void TestRealProgram::withoutAWorkingDisplayTheGameSaysSoInOneLine()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    QFETCH(QString, tried);
    // A Wayland session's own folder, with no compositor's socket in it.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QString missing;
    for (int number = 4000; missing.isEmpty() && number < 4100; ++number)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            missing = QStringLiteral(":%1").arg(number);
    QVERIFY(!missing.isEmpty());

    const bool socketByPath = tried.contains(QStringLiteral("at socket"));
    const QString socket = runtime.filePath(QStringLiteral("wayland-tessaro-test"));
    StartGame([&](QProcessEnvironment &environment) {
        if (socketByPath) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        } else {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-tessaro-test"));
        }
        environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (display == u"unset")
            environment.remove(QStringLiteral("DISPLAY"));
        else if (display == u"missing")
            environment.insert(QStringLiteral("DISPLAY"), missing);
    }, QProcess::SeparateChannels, arguments.replaceInStrings(QStringLiteral("missing"), missing));
    QVERIFY(!QTest::currentTestFailed());
    if (starts) {
        FWindow = WaitForWindow(MainTitle);
        QVERIFY(!FWindow.isEmpty());
        return;
    }
    QVERIFY2(FGame->Process.waitForFinished(ExitTimeoutMs), "the game still runs");
    const QString said = QString::fromLocal8Bit(FGame->Process.readAllStandardError());
    QCOMPARE(FGame->Process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(FGame->Process.exitCode(), 1);
    const QStringList lines = said.trimmed().split(u'\n');
    QVERIFY2(lines.size() == 1 && said.endsWith(u'\n'), qPrintable(said));
    QVERIFY2(lines[0].startsWith(QStringLiteral("Tessaro could not open its window (tried ")), qPrintable(said));
    const QString named = QString(tried).replace(QStringLiteral("missing"), missing)
                              .replace(QStringLiteral("at socket"), QStringLiteral("at ") + socket);
    QVERIFY2(lines[0].contains(named), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("einstall")), qPrintable(said));
}

// Guards against a browser started with the platform the game chose for itself (X11 first on a
// Wayland desktop), so that it cannot choose its own, and against the wrong page.
void TestRealProgram::theBrowserGetsThePageAndChoosesItsOwnPlatform()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The desktop's way to open a page, which writes down what it was given.
    const QString opener = folder.filePath(QStringLiteral("xdg-open"));
    QFile script(opener);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nexport -p > '%1/environment'\nprintf '%s\\n' \"$@\" > '%1/page'\n")
                     .arg(folder.path())
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(OpenGame([&](QProcessEnvironment &environment) {
        environment.insert(QStringLiteral("PATH"), folder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-tessaro-test"));
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    }));
    Click(FWindow, MakerLink);
    const auto written = [&folder](const char *name) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(written("page").endsWith('\n'), StepTimeoutMs);
    QCOMPARE(QString::fromUtf8(written("page")), WebPage() + u'\n');
    const QByteArray exported = written("environment");
    QVERIFY2(exported.contains("WAYLAND_DISPLAY"), "the browser did not get the player's environment");
    const qsizetype platform = exported.indexOf("QT_QPA_PLATFORM");
    QVERIFY2(platform < 0, exported.mid(platform, exported.indexOf('\n', platform) - platform).constData());
    WaitForNoWindow(MessageTitle);
}

void TestRealProgram::withoutABrowserAMessageGivesTheAddress_data()
{
    QTest::addColumn<QString>("browser");
    QTest::newRow("nothing on the PATH") << "";
    QTest::newRow("BROWSER naming a program that is not there") << "/nonexistent/tessaro-browser";
}

// Guards against a click on a link that does nothing the player can see when no browser can be
// started, and a message without the address to copy.
void TestRealProgram::withoutABrowserAMessageGivesTheAddress()
{
    QFETCH(QString, browser);
    QTemporaryDir nothing;
    QVERIFY(nothing.isValid());
    QVERIFY(OpenGame([&](QProcessEnvironment &environment) {
        environment.insert(QStringLiteral("PATH"), nothing.path());
        environment.remove(QStringLiteral("DEFAULT_BROWSER"));
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        if (browser.isEmpty())
            environment.remove(QStringLiteral("BROWSER"));
        else
            environment.insert(QStringLiteral("BROWSER"), browser);
    }));
    Click(FWindow, MakerLink);
    const QString box = WaitForWindow(MessageTitle);
    QVERIFY(!box.isEmpty());
    // The player selects the line with the address by a triple click and copies it. The lines
    // are tried from the top, left of the button.
    const std::optional<QRect> client = FDesktop.Windows().ClientGeometry(box.toUInt());
    QVERIFY(client);
    std::optional<QString> selected;
    for (int y = 4; y < client->height() - ButtonRowHeight && selected != WebPage(); y += 6) {
        FDesktop.Windows().ClaimSelection("PRIMARY");
        const ToolRun select = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
                                       {QStringLiteral("mousemove"), QStringLiteral("--window"), box,
                                        QString::number(TextLeft), QString::number(y),
                                        QStringLiteral("click"), QStringLiteral("--repeat"),
                                        QStringLiteral("3"), QStringLiteral("--delay"),
                                        QStringLiteral("80"), QStringLiteral("1")});
        QVERIFY2(select.Failure.isEmpty(), qPrintable(select.Failure));
        // A click beside the text selects nothing.
        const bool taken = QTest::qWaitFor([this] { return !FDesktop.Windows().HoldsSelection("PRIMARY"); }, SelectionWaitMs);
        selected = taken ? FDesktop.Windows().SelectionText("PRIMARY", StepTimeoutMs) : std::nullopt;
    }
    QCOMPARE(selected, std::optional<QString>(WebPage()));
    FDesktop.Windows().ClaimSelection("CLIPBOARD");
    Keys(box, {QStringLiteral("ctrl+c")});
    QTRY_VERIFY_WITH_TIMEOUT(!FDesktop.Windows().HoldsSelection("CLIPBOARD"), StepTimeoutMs);
    QCOMPARE(FDesktop.Windows().SelectionText("CLIPBOARD", StepTimeoutMs), std::optional<QString>(WebPage()));
    Keys(box, {QStringLiteral("Return")});
    WaitForNoWindow(MessageTitle);
}

QTEST_GUILESS_MAIN(TestRealProgram)
#include "tst_realprogram.moc"
