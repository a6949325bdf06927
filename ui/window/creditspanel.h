// The credits panel that covers the board once the last level is solved: two banners and the
// people who made the game. Its contents are made the first time it shows.
#pragma once

#include <functional>

class QFrame;
class QLabel;
class QWidget;
class TImage;

class TCreditsPanel
{
public:
    QFrame *Panel3 = nullptr;
    TImage *Image12 = nullptr, *Image13 = nullptr; // the banners at the top and the foot
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
        *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
        *Label13 = nullptr, *Label14 = nullptr;

protected:
    // A click on the web address (Label12) goes to `addressClicked`.
    void BuildCreditsPanel(QWidget *window, std::function<void()> addressClicked);

private:
    void BuildCredits(const std::function<void()> &addressClicked);
};
