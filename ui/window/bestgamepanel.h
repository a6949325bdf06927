// Today's best game: the panel that covers the board after a game over, with its captions,
// figures, rules and its New Game button.
#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QString;
class QWidget;

class TBestGamePanel
{
public:
    QFrame *Panel2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
        *lbLevel = nullptr, *lbMoves = nullptr, *lbName = nullptr;
    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr;
    QPushButton *Button1 = nullptr; // New Game

protected:
    void BuildBestGamePanel(QWidget *window);
    // The figures stay as they were until the record's player is named.
    void ShowTodaysBest(int level, int moves, const QString &name);

private:
    void FitCaptions();
};
