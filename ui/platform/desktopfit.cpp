// Zooming the whole game out on a desktop too small for its designed windows.
#include "ui/platform/desktopfit.h"

#include "ui/platform/windowframe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// No window manager puts a frame wider or taller than this around a window, so a free area this
// much larger than the window takes it as designed without asking for the frame.
constexpr QMargins RoomiestFrame(32, 96, 32, 32);

// A zoomed window keeps a pixel free each way, for a frame that is measured in the game's pixels
// but drawn in the screen's, which may be smaller.
constexpr int RoundingRoom = 2;

// Below this the game is no longer playable, and it stops zooming out.
constexpr qreal SmallestZoom = 0.25;

qreal Zoom = 1.0;

// The frame the window manager will put around a window of these flags, asked on a window that
// never shows.
QMargins FrameFor(QSize client, Qt::WindowFlags flags)
{
    QWidget probe(nullptr, flags);
    probe.setFixedSize(client);
    return FrameMargins(&probe);
}

} // namespace

qreal FitZoom(QSize client, const QMargins &frame, const QRect &area)
{
    const QSize free = area.size().shrunkBy(frame);
    if (client.isEmpty() || (free.width() >= client.width() && free.height() >= client.height()))
        return 1.0;
    const QSize room = free - QSize(RoundingRoom, RoundingRoom);
    const qreal zoom = std::min(qreal(room.width()) / client.width(),
                                qreal(room.height()) / client.height());
    return std::max(zoom, SmallestZoom);
}

void ZoomOutToFitTheDesktop(QSize client, Qt::WindowFlags flags)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize roomiest = client.grownBy(RoomiestFrame);
    if (area.width() >= roomiest.width() && area.height() >= roomiest.height())
        return;
    QMargins frame = FrameFor(client, flags);
    // A Wayland compositor tells neither its panels nor a window's frame before the window shows
    // (the screen's free area is the whole screen): the game keeps room for the largest of them.
    if (frame.isNull() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        frame = RoomiestFrame;
    SetDesktopZoom(FitZoom(client, frame, area));
}

qreal DesktopZoom()
{
    return Zoom;
}

void SetDesktopZoom(qreal zoom)
{
    Zoom = zoom;
}

int Zoomed(int designed)
{
    return int(std::lround(designed * Zoom));
}

QPoint Zoomed(QPoint designed)
{
    return {Zoomed(designed.x()), Zoomed(designed.y())};
}

QSize Zoomed(QSize designed)
{
    return {Zoomed(designed.width()), Zoomed(designed.height())};
}

QRect Zoomed(const QRect &designed)
{
    const QPoint topLeft = Zoomed(designed.topLeft());
    const QPoint end = Zoomed(designed.topLeft() + QPoint(designed.width(), designed.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}
