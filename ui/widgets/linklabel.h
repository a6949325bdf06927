// A label that reads as a link (blue, underlined, a pointing hand) and reports a click, and the
// line of labels around one that names the maker. The keys that reach a link are MakeLink's.
#pragma once

#include "ui/widgets/setlines.h"

#include <QLabel>
#include <initializer_list>

class TLinkLabel : public TSetLines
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
