// The status line at the foot of the main window: the level, the moves and the lives.
#pragma once

#include <array>

class QFrame;
class QLabel;
class QWidget;

class TStatusLine
{
public:
    QFrame *StatusBar1 = nullptr;
    std::array<QLabel *, 3> StatusPanels{}; // level, moves, lives

protected:
    void BuildStatusLine(QWidget *window);
    // Each status panel is a third of the window's outer width.
    void SizeStatusPanels(QWidget *window);
    void ShowStatus(int level, int moves, int lives);
};
