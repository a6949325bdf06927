// What the keyboard and a screen reader ask of the board, and the one way they press a tile. The
// board's view answers, so that neither has to know the window.
#pragma once

#include "rules/pressrule.h"

#include <array>

class QWidget;
class TBlock;

// The overlays that can lie over the board's tiles.
constexpr int OverlayCount = 5;

class TBoardHost
{
public:
    virtual ~TBoardHost() = default;

    // The board as the game has it: the tiles, the cursor, the accessibility tree and speech all
    // tell this one.
    virtual const BoardFlags &ShownBoard() const = 0;
    // The tiles in board-index order; null once the window has let them go.
    virtual const std::array<TBlock *, TileCount> &BoardTiles() const = 0;
    // The panel the tiles lie in.
    virtual QWidget *BoardArea() const = 0;
    // What lies over the tiles, from the bottom of the stack to the top.
    virtual std::array<QWidget *, OverlayCount> BoardOverlays() const = 0;
    // The board takes presses: a level is being played and nothing covers it.
    virtual bool BoardOpen() const = 0;
    // What takes the keys while the board is covered; null while nothing there takes them.
    virtual QWidget *CoverControl() const = 0;
    // The tile the keyboard's frame is on, or NoTile while the frame is not on the board.
    virtual int CursorTile() const = 0;
    // The keyboard's frame goes round tile `index`, or off the board for NoTile.
    virtual void ShowCursorFrame(int index) = 0;
    // The one way a tile is pressed, whoever presses it: the mouse, the keyboard or a screen
    // reader.
    virtual void PressTile(int index) = 0;
};
