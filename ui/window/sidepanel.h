// The side panel beside the board: the side picture, whose foot is a link to the maker's page.
#pragma once

#include <functional>

class QFrame;
class QWidget;
class TImage;

class TSidePanel
{
public:
    QFrame *Panel1 = nullptr;
    TImage *Image3 = nullptr;  // the side picture
    TImage *Image16 = nullptr; // click area at the foot of the side picture

protected:
    // A click on the foot of the picture, or following it as a link, goes to `footClicked`.
    void BuildSidePanel(QWidget *window, std::function<void()> footClicked);
};
