// How the game's menus look whatever the desktop's style: marks only on checked entries, and
// the title the keyboard is on shown as such.
#pragma once

#include <QProxyStyle>

// Wraps the desktop's style (or `base`) and changes only how menu entries and titles are drawn,
// and how the menu bar's extension arrow is read.
class TMenuStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
