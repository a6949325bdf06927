// A top-level window's frame, and placing a window by its outer corner and outer size.
#include "ui/platform/windowframe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

// How long a window manager that promises to tell a hidden window's frame may take to answer;
// one that is slower has the window placed again once it shows.
constexpr int FrameAnswerMs = 1000;
constexpr int FramePollMs = 2;

// How much of a title bar the player needs to take hold of it.
constexpr int TitleGrip = 64;

constexpr char OuterSizeProperty[] = "tessaroOuterSize";
constexpr char OuterSizeZoomProperty[] = "tessaroOuterSizeZoom";
constexpr char FrameWatchName[] = "tessaroFrameWatch";

#if QT_CONFIG(xcb)

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using TReply = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t *X11Connection()
{
    if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
    return nullptr;
}

xcb_atom_t Atom(xcb_connection_t *x, const char *name)
{
    const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The frame a window manager has written on a window: left, right, top, bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t *x, xcb_window_t window)
{
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, Atom(x, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32
        || xcb_get_property_value_length(reply.get()) != 4 * sizeof(uint32_t))
        return std::nullopt;
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

bool WindowManagerSupports(xcb_connection_t *x, xcb_window_t root, xcb_atom_t feature)
{
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto *features = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(features, features + count, feature) != features + count;
}

// A window manager frames a window only when it is mapped, but most tell beforehand which frame
// it will get: asked, they write it on the window.
std::optional<QMargins> AskWindowManager(xcb_connection_t *x, xcb_window_t window)
{
    const TReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (!geometry || request == XCB_ATOM_NONE || !WindowManagerSupports(x, geometry->root, request))
        return std::nullopt;

    // What an earlier framing left there may no longer hold.
    xcb_delete_property(x, window, Atom(x, "_NET_FRAME_EXTENTS"));
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(x, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x);

    QElapsedTimer waited;
    waited.start();
    do {
        if (const std::optional<QMargins> frame = FrameExtents(x, window))
            return frame;
        QThread::msleep(FramePollMs);
    } while (waited.elapsed() < FrameAnswerMs);
    return std::nullopt;
}

#endif // QT_CONFIG(xcb)

// The free area of the screen that holds `corner`, or of the one nearest to it.
std::optional<QRect> DesktopAreaAround(QPoint corner)
{
    const QScreen *nearest = nullptr;
    qint64 nearestDistance = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const qint64 dx = std::max({area.left() - corner.x(), corner.x() - area.right(), 0});
        const qint64 dy = std::max({area.top() - corner.y(), corner.y() - area.bottom(), 0});
        if (!nearest || dx * dx + dy * dy < nearestDistance) {
            nearest = screen;
            nearestDistance = dx * dx + dy * dy;
        }
    }
    if (!nearest)
        return std::nullopt;
    return nearest->availableGeometry();
}

// The client area that a window given an outer size gets inside `frame`.
QSize ClientInside(const QWidget *window, QSize outer, const QMargins &frame)
{
    const QSize designed = outer.shrunkBy(frame);
    const qreal zoom = window->property(OuterSizeZoomProperty).toReal();
    return {int(std::lround(designed.width() * zoom)), int(std::lround(designed.height() * zoom))};
}

void Place(QWidget *window, const TPlacement &place, const QMargins &frame)
{
    const QVariant outer = window->property(OuterSizeProperty);
    if (outer.isValid())
        window->resize(ClientInside(window, outer.toSize(), frame));
    const QSize outerSize = window->size().grownBy(frame);
    QPoint corner = place(outerSize);
    if (const std::optional<QRect> area = DesktopAreaAround(corner))
        corner = KeptReachable(corner, outerSize, frame.top(), *area);
    // The client area's own place: window managers keep it where it is asked to be.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

// Once the window is on the screen its frame is the window manager's last word: should it differ
// from the one foreseen, the window is placed again, once.
class TFrameWatch : public QObject
{
public:
    TFrameWatch(QWidget *window, TPlacement place, QMargins foreseen)
        : QObject(window), FWindow(window), FPlace(std::move(place)), FForeseen(foreseen)
    {
        setObjectName(QString::fromLatin1(FrameWatchName));
        window->windowHandle()->installEventFilter(this);
    }

    ~TFrameWatch() override
    {
        if (QWindow *handle = FWindow->windowHandle())
            handle->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || !FWindow->windowHandle()->isExposed())
            return false;
        FWindow->windowHandle()->removeEventFilter(this);
        const QMargins frame = FrameMargins(FWindow);
        if (frame != FForeseen)
            Place(FWindow, FPlace, frame);
        FWindow->setProperty(OuterSizeProperty, QVariant());
        deleteLater();
        return false;
    }

private:
    QWidget *FWindow;
    TPlacement FPlace;
    QMargins FForeseen;
};

// A window shown without being placed still gets its outer size, as soon as its native window
// exists and can tell its frame.
class TOuterSizeKeeper : public QObject
{
public:
    explicit TOuterSizeKeeper(QWidget *window)
        : QObject(window), FWindow(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QVariant outer = FWindow->property(OuterSizeProperty);
        if (!outer.isValid())
            deleteLater();
        else if (event->type() == QEvent::WinIdChange && FWindow->windowHandle())
            FWindow->resize(ClientInside(FWindow, outer.toSize(), FrameMargins(FWindow)));
        return false;
    }

private:
    QWidget *FWindow;
};

} // namespace

QMargins FrameMargins(QWidget *window)
{
    const WId id = window->winId();
    QWindow *handle = window->windowHandle();
#if QT_CONFIG(xcb)
    if (xcb_connection_t *x = X11Connection()) {
        const std::optional<QMargins> frame =
            window->isVisible() ? FrameExtents(x, xcb_window_t(id)) : AskWindowManager(x, xcb_window_t(id));
        if (frame)
            return *frame / handle->devicePixelRatio();
    }
#else
    Q_UNUSED(id);
#endif
    return handle->frameMargins();
}

QSize OuterSize(QWidget *window)
{
    return window->size().grownBy(FrameMargins(window));
}

QRect OuterGeometry(QWidget *window)
{
    return window->geometry().marginsAdded(FrameMargins(window));
}

void SetOuterSize(QWidget *window, QSize outer, qreal zoom)
{
    window->setProperty(OuterSizeProperty, outer);
    window->setProperty(OuterSizeZoomProperty, zoom);
    window->resize(outer * zoom);
    new TOuterSizeKeeper(window);
}

void PlaceByFrame(QWidget *window, TPlacement place)
{
    delete window->findChild<QObject *>(QString::fromLatin1(FrameWatchName),
                                        Qt::FindDirectChildrenOnly);
    const QMargins frame = FrameMargins(window);
    Place(window, place, frame);
    new TFrameWatch(window, std::move(place), frame);
}

QPoint KeptReachable(QPoint corner, QSize outer, int titleHeight, const QRect &area)
{
    // The last corners from which a grip of the title bar still shows; the left and top edges
    // win where the area is too small even for that.
    const int lastLeft = std::max(area.left(), area.right() + 1 - std::min(outer.width(), TitleGrip));
    const int lastTop = std::max(area.top(), area.bottom() + 1 - std::max(titleHeight, 1));
    return {std::clamp(corner.x(), area.left(), lastLeft), std::clamp(corner.y(), area.top(), lastTop)};
}

void PlaceOnDesktopCentre(QWidget *window)
{
    const QScreen *desktop = QGuiApplication::primaryScreen();
    if (!desktop)
        return;
    PlaceByFrame(window, [area = desktop->availableGeometry()](QSize outer) {
        return area.topLeft()
            + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    });
}
