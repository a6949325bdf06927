// A top-level window's frame: what the window manager adds around the client area, and placing
// a window by its outer corner and outer size.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// The frame around `window`'s client area. A shown window's frame is the one it wears; a hidden
// window's is the one the window manager says it will put around it. Without a window manager
// there is none.
QMargins FrameMargins(QWidget *window);

// A window's size with its frame.
QSize OuterSize(QWidget *window);

// Where a shown window lies on the screen with its frame.
QRect OuterGeometry(QWidget *window);

// Gives `window` this designed outer size the next time it is placed: its client area is what
// the frame leaves of it, at `zoom`. The frame is the window manager's and keeps its size at any
// zoom, so only the client area shrinks with the game. Later placements keep whatever size the
// player gave it.
void SetOuterSize(QWidget *window, QSize outer, qreal zoom = 1.0);

// Where a window goes: its outer top-left corner for its outer size.
using TPlacement = std::function<QPoint(QSize outer)>;

// Places `window` so that its frame's corner lands where `place` says, kept where the player can
// reach its title bar (see KeptReachable). A window manager that frames the window other than it
// said places it again once the window is on the screen.
void PlaceByFrame(QWidget *window, TPlacement place);

// Where a window goes whose frame's corner was meant for `corner`, on a desktop whose free area
// (a screen less its panels) is `area`: there, while the corner lies in the area far enough from
// its right and bottom edges to show the title bar; otherwise moved the least way that does.
// A window that does not fit keeps its title bar on the desktop and hangs off the far edges.
QPoint KeptReachable(QPoint corner, QSize outer, int titleHeight, const QRect &area);

// Centred on the desktop: the primary screen less its panels.
void PlaceOnDesktopCentre(QWidget *window);
