// What makes a control a link for the keyboard and a screen reader.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QPaintEvent;
class QWidget;

// What makes a control a link for the keyboard: Tab comes to it, Enter or Space follows it as a
// click does, and a dotted frame shows where the keys are while it has them. A mouse never gives
// it the focus, so a mouse player sees it exactly as before.
class TLinkKeys : public QObject
{
    Q_OBJECT

public:
    TLinkKeys(QWidget *link, std::function<void()> follow);

    // Does what a click on the link does.
    void Follow() const { FFollow(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyPress(const QKeyEvent &key);
    void Paint(QPaintEvent *event);

    QWidget *FLink;
    std::function<void()> FFollow;
};

// Makes `link` a link for the keyboard and a screen reader; `follow` does what its click does.
void MakeLink(QWidget *link, std::function<void()> follow);

// The link a screen reader finds on `widget`, or null when it is none.
const TLinkKeys *LinkOf(const QWidget *widget);

// What a screen reader learned of `widget` is forgotten: the next question about it is answered
// anew, by what the widget has since become (a link, a named picture).
void ForgetAccessible(QWidget *widget);

class TLinkLabel;

// A link label for the keyboard and a screen reader: following it is its click.
void MakeLink(TLinkLabel *link);
