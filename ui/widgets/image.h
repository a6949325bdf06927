// A picture control: shows one picture at its top-left corner, centred or stretched, and can leave
// out its background colour so that what lies under it shows through.
#pragma once

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *owner = nullptr);

    // The control keeps its own copy of what it shows.
    const QPixmap &Picture() const { return FPicture; }
    void SetPicture(const QPixmap &picture);

    // The picture's background colour, read from its bottom-left pixel, is left out.
    void SetTransparent(bool transparent);
    void SetCenter(bool center);
    void SetStretch(bool stretch);
    // The control takes the size of its picture, in the screen's independent pixels.
    void SetAutoSize(bool autoSize);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Refresh();

    QPixmap FPicture;
    QPixmap FPainted; // the picture as painted, background left out when transparent
    bool FTransparent = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FAutoSize = false;
};
