// The window's panels: a one-pixel bevel, raised or sunken, on the window's own background.
#pragma once

#include <QFrame>

inline QFrame *StylePanel(QFrame *panel, QFrame::Shadow shadow)
{
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    return panel;
}

inline QFrame *NewPanel(QWidget *parent, QFrame::Shadow shadow)
{
    return StylePanel(new QFrame(parent), shadow);
}
