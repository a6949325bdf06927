// How the window's words reach a screen reader: said at once wherever its focus is, a control
// told to have the focus, and the board's tiles telling their changes. What is said, and when,
// is the window's to decide.
#pragma once

#include "rules/pressrule.h"

#include <QString>

#include <array>
#include <vector>

class QWidget;
class TBlock;

// A screen reader speaks this at once, and nothing changes on screen. It is said as a
// notification of `widget`'s window, so the screen reader's focus stays where it is.
void Announce(QWidget *widget, const QString &text);

// A screen reader moves its focus to `widget` and reads it, as when the keys come to a control.
void TellFocus(QWidget *widget);

// What a screen reader has heard of each tile. A tile tells it that it changed only when it
// stands otherwise than when it last told: a tile that becomes or stops being a blocker also
// tells that it became unavailable or available. While the board is quiet no tile tells
// anything; once it speaks again, every tile that has changed since tells it.
class TTileNews
{
public:
    void Tell(const std::array<TBlock *, TileCount> &tiles, const std::vector<int> &changed,
              bool quiet);

private:
    void TellOne(TBlock *tile);

    std::array<TileFlags, TileCount> FHeard{};
    bool FQuiet = false;
};
