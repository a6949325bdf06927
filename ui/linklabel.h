// A label that reads as a link (blue, underlined, a pointing hand) and reports a click, the keys
// that reach and follow a link, and the line of labels around one that names the maker.
#pragma once

#include <QLabel>
#include <functional>
#include <initializer_list>

class QKeyEvent;
class QPaintEvent;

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

class TLinkLabel : public QLabel
{
    Q_OBJECT

public:
    // The link is drawn in the given font, underlined, in blue where blue reads on its
    // background and in a colour that does on a dark one.
    TLinkLabel(const QString &text, const QFont &font, QWidget *parent);

signals:
    void Click();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Recolour();
    bool FRecolouring = false;
};

// Labels that read as one line keep their designed places while their texts fit; a text that
// outgrows its label widens it and moves the labels after it along, so no word is cut off. A
// line that would then reach past `rightEdge` is drawn narrower as a whole, down to the
// smallest font that FittingFont allows.
void FitInLine(std::initializer_list<QLabel *> labels, int rightEdge);
