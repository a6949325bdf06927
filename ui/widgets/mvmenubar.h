// A tool-bar strip that shows an unattached menu model as a row of drop-down menu titles.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QToolBar>
#include <optional>
#include <vector>

class QMenu;
class QMenuBar;

// The title the arrow keys go to from title `from`, stepping by `step` (+1 right, -1 left)
// over the titles that can open, wrapping at either end; `from` when no other title can open.
int NextMenuTitle(const std::vector<bool> &canOpen, int from, int step);

// The model's top-level items become titles; each title drops down its item's sub-menu. The
// bar shares the model's own actions, so captions, visibility, enabled and checked states stay
// live. The bar never owns the model. Alt+letter and Alt reach the titles only while the
// bar's window is the active window. What a screen reader hears of the entries is
// ui/access/menuaccessible.h's.
class MVMenuBar : public QToolBar
{
    Q_OBJECT

public:
    explicit MVMenuBar(QWidget *owner = nullptr);

    QMenu *Menu() const;
    void SetMenu(QMenu *Value);

    // Titles made for the current menu, hidden ones included.
    int ButtonCount() const;
    // Where title i sits, in bar coordinates; empty for a hidden title or a bad index.
    QRect ButtonRect(int i) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void RemoveButtons();
    void AddButtons();
    void LeaveMenuMode();
    bool StepOpenMenu(int key);
    void FitTitles();

    QPointer<QMenu> FMenu;
    QMenuBar *FTitles;
    // The margins the style gives the strip, before a low strip brings them in.
    std::optional<QMargins> FStyleMargins;
};
