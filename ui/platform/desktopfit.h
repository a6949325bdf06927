// Zooming the whole game out on a desktop too small for its designed windows.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// How far a window of this client size, in this frame, zooms out to lie whole in the desktop's
// free area `area`: 1 where it fits as designed, less where it does not. The frame is the window
// manager's and does not zoom with the game.
qreal FitZoom(QSize client, const QMargins &frame, const QRect &area);

// Decides the game's zoom from the primary screen's free area, for a window of `client` size
// with these flags, the largest of the game's windows. It runs once, before the first window is
// made: the windows are built at the zoom they start with.
void ZoomOutToFitTheDesktop(QSize client, Qt::WindowFlags flags);

// The game's zoom: 1, or less on a desktop too small for the designed windows.
qreal DesktopZoom();
void SetDesktopZoom(qreal zoom);

// A designed length, place or size at the game's zoom. A rectangle is zoomed by its edges, so
// that rectangles side by side stay side by side.
int Zoomed(int designed);
QPoint Zoomed(QPoint designed);
QSize Zoomed(QSize designed);
QRect Zoomed(const QRect &designed);
