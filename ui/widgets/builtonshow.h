// Widgets whose contents are made the first time they are shown.
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

// Until a widget is shown nobody sees its contents, and making them (measuring text, decoding
// pictures) would hold up the game's start. The contents are made before the widget turns
// visible, so that they show with it.
template <class Control>
class TBuiltOnShow : public Control
{
public:
    TBuiltOnShow(QWidget *parent, std::function<void()> build)
        : Control(parent), FBuild(std::move(build))
    {
    }

    void setVisible(bool visible) override
    {
        if (visible && FBuild)
            std::exchange(FBuild, nullptr)();
        Control::setVisible(visible);
    }

private:
    std::function<void()> FBuild;
};
