// Small pictures for the instructions and the About box: the press example and the window.
#include "miniatures.h"

#include "artkit.h"
#include "tiles.h"

#include <QPainter>

#include <cstdlib>

namespace artgen {

namespace {

constexpr int ExampleArms = 5;      // tiles across and down the cross
constexpr int AfterExtraRows = 3;   // the after picture is this much taller
// The painters below use fixed coordinates that fit this size, such as a strip ending at x 76 and
// a status bar ending at y 67, so a new size means moving them too.
constexpr QSize AboutSize(80, 70);
constexpr int AboutTile = 4;
constexpr int AboutBoard = 11;

// The cross of the example; `centreLit` and `neighboursLit` give the states before or after.
QImage DrawExample(int height, bool centreLit, bool neighboursLit, int scale)
{
    const int width = ExampleArms * ExampleTile;
    QImage picture = NewCanvas(width, height, Qt::black, scale);
    // The faces are drawn at full pixel size and then given the ratio, so the painter can work in
    // unscaled units: at scale 2 a 28-pixel face still covers 14 units.
    QImage lit = DrawTile(TileSet::Plasma, true, ExampleTile * scale);
    QImage dark = DrawTile(TileSet::Plasma, false, ExampleTile * scale);
    lit.setDevicePixelRatio(scale);
    dark.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    const int middle = ExampleArms / 2;
    // One pass draws both arms, using step as the column in the middle row and as the row in the
    // middle column. Tiles at distance 2 stay lit in both pictures, and the centre is drawn once,
    // with the row.
    for (int step = 0; step < ExampleArms; ++step) {
        const int distance = std::abs(step - middle);
        const bool isLit = distance == 0 ? centreLit : distance == 1 ? neighboursLit : true;
        painter.drawImage(step * ExampleTile, middle * ExampleTile, isLit ? lit : dark);
        if (distance != 0)
            painter.drawImage(middle * ExampleTile, step * ExampleTile, isLit ? lit : dark);
    }
    return picture;
}

// A raised or sunken box in the grey window style.
void PaintBox(QPainter &painter, QRect box, QColor face, bool raised)
{
    // The second pair of lines overwrites the top-right and bottom-left corner pixels, so those
    // take its colour. QRect corners are inclusive, which keeps the lines inside the box.
    painter.fillRect(box, face);
    const QColor light(255, 255, 255), shadow(128, 128, 128);
    painter.setPen(raised ? light : shadow);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(raised ? shadow : light);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

void PaintTitleAndToolBar(QPainter &painter)
{
    for (int x = 2; x < AboutSize.width() - 2; ++x)
        painter.fillRect(x, 2, 1, 7, Mix(QColor(16, 36, 120), QColor(90, 150, 230), x / 80.0));
    painter.fillRect(4, 4, 3, 3, QColor(240, 80, 210));
    painter.fillRect(9, 5, 20, 1, QColor(235, 240, 255));
    for (int button = 0; button < 3; ++button)
        PaintBox(painter, QRect(60 + button * 6, 3, 5, 5), QColor(192, 192, 192), true);
    for (int tool = 0; tool < 5; ++tool)
        PaintBox(painter, QRect(3 + tool * 7, 10, 6, 5), QColor(200, 200, 200), true);
    painter.fillRect(38, 10, 1, 5, QColor(128, 128, 128));
}

bool AboutTileLit(int row, int column)
{
    // Counting steps along rows and columns gives diamond rings: (5, 7) is 2 away and lit, (4, 7)
    // is 3 away and dark. The blockers at (1, 1) and its mirrors are 8 away, outside both rings.
    const int fromCentre = std::abs(row - 5) + std::abs(column - 5);
    return fromCentre == 2 || fromCentre == 4 || (row == 5 && column == 5);
}

void PaintBoard(QPainter &painter)
{
    const QRect frame(3, 17, AboutBoard * AboutTile + 2, AboutBoard * AboutTile + 2);
    painter.fillRect(frame, QColor(24, 12, 40));
    for (int row = 0; row < AboutBoard; ++row) {
        for (int column = 0; column < AboutBoard; ++column) {
            const QRect tile(frame.left() + 1 + column * AboutTile, frame.top() + 1 + row * AboutTile, AboutTile,
                             AboutTile);
            const bool blocker = (row == 1 || row == 9) && (column == 1 || column == 9);
            const bool lit = AboutTileLit(row, column);
            const QColor face = blocker ? QColor(140, 144, 150) : lit ? QColor(236, 90, 214) : QColor(50, 30, 82);
            // The darker shade fills the 4 x 4 tile and the face then covers its top-left 3 x 3,
            // leaving a seam at the right and bottom. In the other order the face would be hidden.
            painter.fillRect(tile, Scaled(face, 0.7));
            painter.fillRect(tile.adjusted(0, 0, -1, -1), face);
            if (lit && !blocker)
                painter.fillRect(tile.left(), tile.top(), 2, 1, QColor(255, 200, 250));
        }
    }
}

void PaintSideAndStatus(QPainter &painter)
{
    const QRect strip(51, 17, 26, 46);
    painter.fillRect(strip, QColor(30, 18, 66));
    const QColor letters[] = {QColor(236, 90, 214), QColor(70, 200, 255), QColor(120, 230, 70),
                              QColor(255, 220, 40), QColor(236, 70, 110)};
    // Even letters sit 7 pixels in and odd ones 12, which makes the zigzag. Seven letters share
    // five colours, so the last two reuse the first two.
    for (int letter = 0; letter < 7; ++letter) {
        const int x = strip.left() + (letter % 2 == 0 ? 7 : 12);
        painter.fillRect(x, strip.top() + 2 + letter * 5, 7, 4, letters[letter % 5]);
        painter.fillRect(x + 2, strip.top() + 3 + letter * 5, 3, 2, QColor(255, 250, 230));
    }
    painter.fillRect(strip.left() + 3, strip.bottom() - 4, 20, 3, QColor(200, 150, 50));
    PaintBox(painter, QRect(3, 64, 74, 4), QColor(212, 208, 200), false);
    painter.fillRect(5, 66, 14, 1, QColor(60, 60, 60));
    painter.fillRect(44, 66, 10, 1, QColor(60, 60, 60));
}

} // namespace

QImage DrawExampleBefore(int scale)
{
    // The press flips the centre and its four neighbours, so this call and DrawExampleAfter pass
    // opposite states.
    return DrawExample(ExampleArms * ExampleTile, false, true, scale);
}

QImage DrawExampleAfter(int scale)
{
    return DrawExample(ExampleArms * ExampleTile + AfterExtraRows, true, false, scale);
}

QImage DrawAboutWindow(int scale)
{
    QImage picture = NewCanvas(AboutSize.width(), AboutSize.height(), QColor(192, 192, 192), scale);
    QPainter painter(&picture);
    painter.setPen(QColor(64, 64, 64));
    // The outline covers one pixel more than the width and height given to drawRect, hence the - 1
    // to stay on the canvas.
    painter.drawRect(0, 0, AboutSize.width() - 1, AboutSize.height() - 1);
    painter.setPen(Qt::white);
    painter.drawLine(1, 1, AboutSize.width() - 2, 1);
    painter.drawLine(1, 1, 1, AboutSize.height() - 2);
    PaintTitleAndToolBar(painter);
    PaintBoard(painter);
    PaintSideAndStatus(painter);
    return picture;
}

} // namespace artgen
