// The yardstick for the game's start-up: a bare Qt window of the game's size showing 121 pictures.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr int WindowWidth = 699;
constexpr int WindowHeight = 591;
constexpr int GridSize = 11;
constexpr int PictureSide = 48;
// The grid ends at 6 + 11 * 48 = 534 pixels both ways, inside the 699 by 591 window.
constexpr int GridMargin = 6;

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(WindowWidth, WindowHeight);

    // A new pixmap's content is undefined until it is filled.
    QPixmap picture(PictureSide, PictureSide);
    picture.fill(Qt::darkMagenta);
    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            // The window owns the labels and deletes them; created before show(), they appear with
            // it.
            auto *label = new QLabel(&window);
            label->setPixmap(picture);
            label->setGeometry(GridMargin + PictureSide * column, GridMargin + PictureSide * row,
                               PictureSide, PictureSide);
        }
    }
    window.show();
    // Returns once the window is closed, since Qt by default quits with the last one.
    return application.exec();
}
