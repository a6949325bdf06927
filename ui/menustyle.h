// How the tool-bar menu looks whatever the desktop's style: marks only on checked entries, and
// the title the keyboard is on shown as such.
#pragma once

#include <QProxyStyle>

class TMenuStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

// The one instance, kept by the application object.
QStyle *MenuStyle();
