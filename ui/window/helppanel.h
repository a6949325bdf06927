// The instructions panel that covers the board: what the game is, an example, the maker's link
// and its Close Help button. Its contents are made the first time it shows.
#pragma once

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TImage;

class THelpPanel
{
public:
    QFrame *Panel4 = nullptr;
    TImage *Image14 = nullptr, *Image15 = nullptr; // the example, before and after
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr,
        *RichEdit1 = nullptr, *RichEdit2 = nullptr;
    QPushButton *Button2 = nullptr; // Close Help

protected:
    // A click on the maker's name (Label17) goes to `makerClicked`, one on Close Help to
    // `closeClicked`.
    void BuildHelpPanel(QWidget *window, std::function<void()> makerClicked,
                        std::function<void()> closeClicked);

private:
    void BuildInstructions(const std::function<void()> &makerClicked,
                           const std::function<void()> &closeClicked);
};
