// A text of several lines that stand as far apart as the windows were laid out with, whatever
// the font engine makes of its face's line.
#pragma once

#include <QLabel>

class TSetLines : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
