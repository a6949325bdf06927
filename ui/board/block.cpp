// One tile of the board: its face and its press dispatch.
#include "ui/board/block.h"

#include <QMouseEvent>

namespace {

QPixmap PictureOrEmpty(const QPixmap *picture)
{
    return picture ? *picture : QPixmap();
}

} // namespace

// The face fills the tile, which the game's zoom may have made a pixel wider or narrower than the
// face's picture.
TBlock::TBlock(QWidget *owner)
    : TImage(owner)
{
    SetStretch(true);
}

void TBlock::SetState(bool value)
{
    FState = value;
    ShowFace();
}

// A blocker always wears the blocker face, even an empty one. A lit or background face that was
// never given leaves the tile showing what it showed before.
void TBlock::ShowFace()
{
    if (FBlocker)
        SetPicture(PictureOrEmpty(FPicture3));
    else if (FState && FPicture1Assigned)
        SetPicture(PictureOrEmpty(FPicture1));
    else if (!FState && FPicture2Assigned)
        SetPicture(PictureOrEmpty(FPicture2));
}

void TBlock::SetBlocker(bool value)
{
    FBlocker = value;
}

void TBlock::SetPicture1(const QPixmap *picture)
{
    if (picture == FPicture1)
        return;
    FPicture1 = picture;
    FPicture1Assigned = true;
}

void TBlock::SetPicture2(const QPixmap *picture)
{
    if (picture == FPicture2)
        return;
    FPicture2 = picture;
    FPicture2Assigned = true;
}

void TBlock::SetPicture3(const QPixmap *picture)
{
    if (picture == FPicture3)
        return;
    FPicture3 = picture;
}

void TBlock::SetBlockNumber(int number)
{
    FBlockNumber = number;
}

void TBlock::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    MouseDown(event->button(), event->modifiers(), qRound(event->position().y()));
}

void TBlock::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    MouseDown(event->button(), event->modifiers(), qRound(event->position().y()));
}

void TBlock::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, FBlockNumber, y);
}
