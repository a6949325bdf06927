// One tile of the board: shows the face its state calls for and hands every press on with its
// board index. The tile holds no rule of the game.
#pragma once

#include "ui/widgets/image.h"

#include <functional>

constexpr int TileSize = 48; // pixels, square, at the designed size

class TBlock : public TImage
{
    Q_OBJECT

public:
    // The press handler receives the tile's board index in place of the pointer's x.
    using TMouseEvent = std::function<void(TBlock *Sender, Qt::MouseButton Button,
                                           Qt::KeyboardModifiers Shift, int X, int Y)>;

    explicit TBlock(QWidget *owner = nullptr);

    bool State() const { return FState; }
    bool Blocker() const { return FBlocker; }
    const QPixmap *Picture1() const { return FPicture1; }
    const QPixmap *Picture2() const { return FPicture2; }
    const QPixmap *Picture3() const { return FPicture3; }
    int BlockNumber() const { return FBlockNumber; }

    // Stores the state and shows the face for it, even when the state is unchanged, so that
    // SetState(State()) re-shows a tile after its pictures changed.
    void SetState(bool value);
    // Takes effect on the face at the next SetState.
    void SetBlocker(bool value);
    // The tile refers to the pictures, it doesn't own them; a new one shows at the next SetState.
    void SetPicture1(const QPixmap *picture);
    void SetPicture2(const QPixmap *picture);
    void SetPicture3(const QPixmap *picture);
    void SetBlockNumber(int number);

    TMouseEvent OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // The second press of a double click is a press too.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int y);
    void ShowFace();

    const QPixmap *FPicture1 = nullptr; // lit face
    const QPixmap *FPicture2 = nullptr; // background face, the darker one
    const QPixmap *FPicture3 = nullptr; // blocker face
    int FBlockNumber = 0;
    bool FPicture1Assigned = false;
    bool FPicture2Assigned = false;
    bool FState = false;
    bool FBlocker = false;
};
