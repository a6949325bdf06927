// The keyboard's frame on the board: drawn around the tile the cursor is on.
#pragma once

#include <QWidget>

// Black, yellow and black bands: one of them stands out on every tile set's faces, light or
// dark, and on the blocker. Presses go through it to the tile underneath.
class TCursorFrame : public QWidget
{
public:
    explicit TCursorFrame(QWidget *board);

protected:
    void paintEvent(QPaintEvent *event) override;
};
