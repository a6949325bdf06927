// An X desktop of a test's own: Xvfb on a display it picks itself, a window manager if the test
// wants one (openbox, or a program of the test's own), and the server's own account of its
// windows. Whatever the desktop started ends with it, the window manager before its server.
#pragma once

#include "support/childprocess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

// How long one step on the desktop may take, and how often it is looked at meanwhile. A busy
// machine starts a server or a program slowly.
constexpr int XStartTimeoutMs = 60000;
constexpr int XStepTimeoutMs = 20000;
constexpr int XPollMs = 100;

// A desktop panel along one edge, which the window manager keeps free of windows.
enum class TPanel { None, Bottom, Top };
constexpr int PanelHeight = 24;

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using TReply = std::unique_ptr<Reply, FreeReply>;

// The X server's own account of its windows, through a connection of the test's own.
class XWindows
{
public:
    explicit XWindows(const QByteArray &display)
        : FConnection(xcb_connect(display.constData(), nullptr))
    {
    }
    ~XWindows() { xcb_disconnect(FConnection); }
    XWindows(const XWindows &) = delete;
    XWindows &operator=(const XWindows &) = delete;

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

    // The desktop's free area, as the window manager works it out from its panels.
    QRect WorkArea()
    {
        const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            FConnection,
            xcb_get_property(FConnection, 0, Root(), Atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
            return {};
        const auto *area = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    }

    // A dock along one edge of the screen that asks the window manager to keep its strip free, as
    // desktop panels do. It stays while the connection does. False when the window manager does
    // not take it on, or puts it elsewhere than along its edge.
    bool AddPanel(TPanel edge, QSize screen)
    {
        const xcb_window_t panel = xcb_generate_id(FConnection);
        const int top = edge == TPanel::Top ? 0 : screen.height() - PanelHeight;
        const uint32_t grey = 0x404040;
        xcb_create_window(FConnection, XCB_COPY_FROM_PARENT, panel, Root(), 0, int16_t(top),
                          uint16_t(screen.width()), PanelHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &grey);
        // A panel says where it stands, or the window manager places it as it places any window.
        constexpr uint32_t UserPosition = 1, UserSize = 2;
        std::array<uint32_t, 18> sizeHints{};
        sizeHints[0] = UserPosition | UserSize;
        sizeHints[1] = 0;
        sizeHints[2] = uint32_t(top);
        sizeHints[3] = uint32_t(screen.width());
        sizeHints[4] = PanelHeight;
        xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, uint32_t(sizeHints.size()), sizeHints.data());
        const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, panel, Atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
        // Left, right, top, bottom, then where along each edge the strip runs.
        const uint32_t last = uint32_t(screen.width() - 1);
        const std::vector<uint32_t> strut = edge == TPanel::Top
            ? std::vector<uint32_t>{0, 0, PanelHeight, 0, 0, 0, 0, 0, 0, last, 0, 0}
            : std::vector<uint32_t>{0, 0, 0, PanelHeight, 0, 0, 0, 0, 0, 0, 0, last};
        xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, panel, Atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, uint32_t(strut.size()), strut.data());
        xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, panel, Atom("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut.data());
        // A window manager that is still starting may miss a window shown at that moment: it is
        // shown again until the window manager lists it among its windows.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < XStepTimeoutMs) {
            xcb_map_window(FConnection, panel);
            xcb_flush(FConnection);
            for (int poll = 0; poll < 10; ++poll) {
                if (Managed(panel))
                    return StandsAt(panel, QRect(0, top, screen.width(), PanelHeight));
                QTest::qWait(XPollMs);
            }
            xcb_unmap_window(FConnection, panel);
        }
        return false;
    }

    // Whether the window stands in this place, or comes to before long.
    bool StandsAt(xcb_window_t window, const QRect &place)
    {
        QElapsedTimer waited;
        waited.start();
        while (OuterGeometry(window) != place) {
            if (waited.elapsed() >= XStepTimeoutMs)
                return false;
            QTest::qWait(XPollMs);
        }
        return true;
    }

    bool Managed(xcb_window_t window)
    {
        const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            FConnection,
            xcb_get_property(FConnection, 0, Root(), Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
            nullptr));
        if (!reply || reply->format != 32)
            return false;
        const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_window_t));
        return std::find(windows, windows + count, window) != windows + count;
    }

    // Makes the test the owner of a selection, so that a program that takes it over afterwards
    // shows it has selected or copied something.
    void ClaimSelection(const char *selection)
    {
        if (!FOwner) {
            FOwner = xcb_generate_id(FConnection);
            xcb_create_window(FConnection, XCB_COPY_FROM_PARENT, FOwner, Root(), 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        }
        xcb_set_selection_owner(FConnection, FOwner, Atom(selection), XCB_CURRENT_TIME);
        xcb_flush(FConnection);
    }

    bool HoldsSelection(const char *selection)
    {
        const TReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            FConnection, xcb_get_selection_owner(FConnection, Atom(selection)), nullptr));
        return owner && owner->owner == FOwner;
    }

    // The text of a selection (PRIMARY, what was selected last, or CLIPBOARD, what was copied
    // last), as a program that pastes it gets it.
    std::optional<QString> SelectionText(const char *selection, int timeoutMs)
    {
        const xcb_window_t requestor = xcb_generate_id(FConnection);
        xcb_create_window(FConnection, XCB_COPY_FROM_PARENT, requestor, Root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t property = Atom("TESSARO_TEST_PASTE");
        xcb_convert_selection(FConnection, requestor, Atom(selection), Atom("UTF8_STRING"), property,
                              XCB_CURRENT_TIME);
        xcb_flush(FConnection);
        std::optional<QString> text;
        QElapsedTimer waited;
        waited.start();
        bool answered = false;
        while (!answered && waited.elapsed() < timeoutMs) {
            const std::unique_ptr<xcb_generic_event_t, FreeReply> event(xcb_poll_for_event(FConnection));
            if (!event) {
                QTest::qWait(XPollMs);
                continue;
            }
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            answered = notify->requestor == requestor;
            if (!answered || notify->property == XCB_ATOM_NONE)
                continue;
            const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                FConnection, xcb_get_property(FConnection, 1, requestor, property, XCB_ATOM_ANY, 0, 65536),
                nullptr));
            if (reply)
                text = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                         xcb_get_property_value_length(reply.get()));
        }
        xcb_destroy_window(FConnection, requestor);
        xcb_flush(FConnection);
        return text;
    }

    // Whether a pop-up (a menu) shows: the window manager leaves such windows alone. Openbox keeps
    // one of its own mapped off the screen, which shows nothing.
    bool PopupShows()
    {
        const TReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(FConnection, xcb_query_tree(FConnection, Root()), nullptr));
        if (!tree)
            return false;
        const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data;
        const QRect screen(0, 0, root->width_in_pixels, root->height_in_pixels);
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const TReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                FConnection, xcb_get_window_attributes(FConnection, children[i]), nullptr));
            if (!attributes || !attributes->override_redirect
                || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            const std::optional<QRect> place = OuterGeometry(children[i]);
            if (place && screen.intersects(*place))
                return true;
        }
        return false;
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
    xcb_window_t FOwner = 0;
};

// The window manager a desktop runs: none, or a program and its arguments.
struct TWindowManagerCommand
{
    QString Program;
    QStringList Arguments;

    static TWindowManagerCommand None() { return {}; }
    // Openbox with its stock settings, whatever the machine's user has made of them: Alt+F4
    // closes the active window.
    static TWindowManagerCommand Openbox() { return {QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}}; }
};

class XDesktop
{
public:
    XDesktop() = default;
    XDesktop(const XDesktop &) = delete;
    XDesktop &operator=(const XDesktop &) = delete;
    ~XDesktop() { Stop(); }

    // Starts the server with a screen of this size, then the window manager, and waits until it
    // manages the screen. Empty once the desktop is up, else what went wrong.
    QString Start(QSize screen, const TWindowManagerCommand &windowManager = TWindowManagerCommand::None())
    {
        Stop();
        const QString server = StartServer(screen);
        if (!server.isEmpty() || windowManager.Program.isEmpty())
            return server;
        return StartWindowManager(windowManager);
    }

    // The connection goes first, then the window manager, then the server.
    void Stop()
    {
        FWindows.reset();
        FWindowManager.reset();
        FServer.reset();
    }

    bool Running() const { return FServer != nullptr; }

    // The environment of a program on this desktop: the test's own, with DISPLAY naming the server.
    const QProcessEnvironment &Environment() const { return FEnvironment; }
    const QByteArray &Display() const { return FDisplay; }
    XWindows &Windows() { return *FWindows; }

    // The one window on the screen with this title, once the server shows it while `program` runs;
    // only the program's own windows when `ownWindowsOnly`. Empty, with `failure` saying why, if it
    // does not show, or shows more than once.
    QString WaitForWindow(const QProcess &program, const QString &title, QString &failure,
                          bool ownWindowsOnly = false) const
    {
        QStringList search{QStringLiteral("search")};
        if (ownWindowsOnly)
            search << QStringLiteral("--all") << QStringLiteral("--pid") << QString::number(program.processId());
        search << QStringLiteral("--onlyvisible") << QStringLiteral("--name")
               << QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < XStartTimeoutMs && program.state() == QProcess::Running) {
            const ToolRun found = RunTool(FEnvironment, QStringLiteral("xdotool"), search);
            if (!found.Failure.isEmpty()) {
                failure = found.Failure;
                return {};
            }
            const QList<QByteArray> windows = found.Output.trimmed().split('\n');
            if (found.ExitCode == 0 && !windows.first().isEmpty()) {
                if (windows.size() == 1)
                    return QString::fromLatin1(windows.first());
                failure = title + QStringLiteral(" shows more than once: ") + QString::fromLatin1(found.Output.trimmed());
                return {};
            }
            QTest::qWait(XPollMs);
        }
        failure = program.state() == QProcess::Running
                      ? title + QStringLiteral(" did not show")
                      : QStringLiteral("the program ended before ") + title + QStringLiteral(" showed");
        return {};
    }

private:
    // Xvfb picks a free display itself and writes its number once it takes connections. It must
    // not reset when its last client leaves: the tools come and go before and after the game.
    QString StartServer(QSize screen)
    {
        FServer = std::make_unique<ChildProcess>();
        QProcess &server = FServer->Process;
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!server.waitForStarted(XStartTimeoutMs))
            return QStringLiteral("Xvfb did not start (install it with scripts/install-deps.sh): ")
                   + server.errorString();
        QElapsedTimer waited;
        waited.start();
        while (!server.canReadLine() && server.state() == QProcess::Running
               && waited.elapsed() < XStartTimeoutMs)
            server.waitForReadyRead(XPollMs);
        if (!server.canReadLine())
            return QStringLiteral("Xvfb did not report a display number");
        FDisplay = ':' + server.readLine().trimmed();
        FEnvironment = QProcessEnvironment::systemEnvironment();
        // The desktop's programs speak English, the language the tests read them in, whatever the
        // machine's.
        for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            FEnvironment.remove(QLatin1String(variable));
        FEnvironment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        FEnvironment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(FDisplay));
        FWindows = std::make_unique<XWindows>(FDisplay);
        if (!FWindows->Connected())
            return QStringLiteral("no connection to the X server at ") + QString::fromLatin1(FDisplay);
        return {};
    }

    // The window manager keeps its settings in a folder of the desktop's own.
    QString StartWindowManager(const TWindowManagerCommand &command)
    {
        if (!FWindowManagerHome.isValid())
            return QStringLiteral("no folder for the window manager's settings");
        QProcessEnvironment environment = FEnvironment;
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FWindowManagerHome.path());
        FWindowManager = std::make_unique<ChildProcess>();
        QProcess &windowManager = FWindowManager->Process;
        windowManager.setProcessEnvironment(environment);
        windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        windowManager.start(command.Program, command.Arguments);
        if (!windowManager.waitForStarted(XStepTimeoutMs))
            return QStringLiteral("the window manager did not start (install openbox with "
                                  "scripts/install-deps.sh): ")
                   + windowManager.errorString();
        QElapsedTimer waited;
        waited.start();
        while (!FWindows->WindowManagerRuns() && windowManager.state() == QProcess::Running
               && waited.elapsed() < XStartTimeoutMs)
            QTest::qWait(XPollMs);
        if (!FWindows->WindowManagerRuns())
            return QStringLiteral("the window manager did not take over the screen");
        return {};
    }

    std::unique_ptr<ChildProcess> FServer;
    std::unique_ptr<ChildProcess> FWindowManager;
    std::unique_ptr<XWindows> FWindows;
    QTemporaryDir FWindowManagerHome;
    QByteArray FDisplay;
    QProcessEnvironment FEnvironment;
};
