// The game zoomed out, as on a desktop too small for its window: every control keeps its designed
// place at the smaller size, every text shows whole, a press lands on the tile that shows there,
// and the pictures are the ones with twice the pixels, drawn smaller.
#include "support/fit.h"
#include "support/fixture.h"
#include "support/play.h"

#include "ui/platform/application.h"
#include "ui/platform/desktopfit.h"
#include "ui/widgets/menustyle.h"

#include <cmath>

namespace {

// The zoom of the smallest screen the game is played on: 640 x 480.
constexpr qreal SmallScreenZoom = 456.0 / 591;

// How far two pictures of one size are apart, as the mean difference in lightness per pixel.
double Distance(const QImage &a, const QImage &b)
{
    const QImage p = a.convertToFormat(QImage::Format_RGB32), q = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            sum += std::abs(qGray(p.pixel(x, y)) - qGray(q.pixel(x, y)));
    return sum / (p.width() * p.height());
}

// The client size of the password dialog ("Form2") or the name dialog ("Form3") as the game
// opens it at `zoom`, and what of it runs out of the dialog.
void OpenDialog(qreal zoom, const QString &dialog, QSize &size, QStringList &faults)
{
    SetDesktopZoom(zoom);
    GameWindows windows;
    ModalAnswerer answerer;
    answerer.Look = [&](QWidget *modal) {
        if (modal->objectName() != dialog)
            return;
        size = modal->size();
        faults = fit::OutOfPlace(modal) + fit::CutTexts(modal);
    };
    if (dialog == QLatin1String("Form3")) {
        LoseToTodaysBest(windows.Form, answerer);
    } else {
        answerer.Queue(Answer::Yes());
        answerer.Queue(Answer::Close());
        windows.Form.WhostheWimp1->trigger();
    }
    QTRY_VERIFY(size.isValid());
}

void Keep(QWidget *window, const char *name)
{
    const QString shots = qEnvironmentVariable("TESSARO_SCREENSHOTS");
    if (!shots.isEmpty())
        window->grab().save(shots + QStringLiteral("/zoomed-%1.png").arg(QLatin1String(name)));
}

} // namespace

class TestZoomedOut : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zoomIsOneWhereTheWindowFitsAndJustEnoughWhereNot_data();
    void zoomIsOneWhereTheWindowFitsAndJustEnoughWhereNot();
    void designedLengthsZoomToTheNearestPixel_data();
    void designedLengthsZoomToTheNearestPixel();
    void everyControlKeepsItsPlaceAndItsTextWhole_data();
    void everyControlKeepsItsPlaceAndItsTextWhole();
    void aPressLandsOnTheTileThatShowsThere();
    void eachDialogShrinksAsTheGameDoes_data();
    void eachDialogShrinksAsTheGameDoes();
    void tilesShowThePicturesWithTwiceThePixelsDrawnSmaller();
};

void TestZoomedOut::init()
{
    SetDesktopZoom(SmallScreenZoom);
}

void TestZoomedOut::cleanup()
{
    SetDesktopZoom(1.0);
}

void TestZoomedOut::zoomIsOneWhereTheWindowFitsAndJustEnoughWhereNot_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("fits");
    const QMargins frame(1, 20, 1, 1);
    const QSize framed = QSize(ClientWidth, ClientHeight).grownBy(frame);
    QTest::newRow("room to spare") << QRect(0, 0, 1280, 1024) << true;
    QTest::newRow("to the pixel") << QRect(QPoint(0, 24), framed) << true;
    QTest::newRow("a pixel short across") << QRect(QPoint(0, 0), framed - QSize(1, 0)) << false;
    QTest::newRow("a pixel short down") << QRect(QPoint(0, 0), framed - QSize(0, 1)) << false;
    QTest::newRow("1024 x 600, a panel") << QRect(0, 24, 1024, 576) << false;
    QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << false;
}

// Guards against a zoom where the designed window fits, which would blur a window that was
// pixel for pixel, and against one that zooms out further than the free area needs, or not far
// enough for the frame to fit with a pixel to spare each way.
void TestZoomedOut::zoomIsOneWhereTheWindowFitsAndJustEnoughWhereNot()
{
    QFETCH(QRect, area);
    QFETCH(bool, fits);
    const QMargins frame(1, 20, 1, 1);
    const QSize client(ClientWidth, ClientHeight);
    const qreal zoom = FitZoom(client, frame, area);
    if (fits) {
        QCOMPARE(zoom, 1.0);
        return;
    }
    QVERIFY(zoom < 1.0);
    const QSize zoomed = (QSizeF(client) * zoom).toSize().grownBy(frame);
    QVERIFY2(zoomed.width() <= area.width() && zoomed.height() <= area.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(zoomed.width()).arg(zoomed.height())));
    QVERIFY2(zoomed.width() >= area.width() - 4 || zoomed.height() >= area.height() - 4,
             qPrintable(QStringLiteral("%1 x %2").arg(zoomed.width()).arg(zoomed.height())));
    // A pixel stays free each way, for a frame drawn in the screen's pixels.
    QVERIFY2(zoomed.width() <= area.width() - 2 && zoomed.height() <= area.height() - 2,
             qPrintable(QStringLiteral("%1 x %2").arg(zoomed.width()).arg(zoomed.height())));
}

void TestZoomedOut::designedLengthsZoomToTheNearestPixel_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QRect>("zoomed");
    QTest::newRow("as designed") << 1.0 << QRect(3, 5, 48, 48) << QRect(3, 5, 48, 48);
    QTest::newRow("halves round up") << 0.5 << QRect(3, 5, 48, 48) << QRect(2, 3, 24, 24);
    QTest::newRow("three quarters") << 0.75 << QRect(5, 7, 48, 41) << QRect(4, 5, 36, 31);
    // Side by side, the tiles' edges meet: each is zoomed, not each width.
    QTest::newRow("the second tile of a row") << SmallScreenZoom << QRect(48, 0, 48, 48)
                                              << QRect(37, 0, 37, 37);
}

// Guards against lengths cut down to the pixel below, which leave a zoomed window's controls a
// pixel short and out of their places.
void TestZoomedOut::designedLengthsZoomToTheNearestPixel()
{
    QFETCH(qreal, zoom);
    QFETCH(QRect, designed);
    QFETCH(QRect, zoomed);
    SetDesktopZoom(zoom);
    QCOMPARE(Zoomed(designed), zoomed);
    QCOMPARE(Zoomed(designed.size()), zoomed.size());
}

void TestZoomedOut::everyControlKeepsItsPlaceAndItsTextWhole_data()
{
    QTest::addColumn<QString>("shown");
    for (const char *shown : {"board", "instructions", "today's best game", "credits", "About box"})
        QTest::newRow(shown) << QString::fromLatin1(shown);
}

// Guards against a place, a size or a font left at its designed value among the zoomed ones:
// a control then hangs out of its panel, or its text out of its label.
void TestZoomedOut::everyControlKeepsItsPlaceAndItsTextWhole()
{
    QFETCH(QString, shown);
    GameWindows windows;
    ModalAnswerer answerer;
    TForm1 &form = windows.Form;
    QCOMPARE(form.size(), Zoomed(QSize(ClientWidth, ClientHeight)));
    QWidget *window = &form;
    if (shown == QLatin1String("instructions"))
        PressCtrl(form, Qt::Key_I);
    else if (shown == QLatin1String("today's best game"))
        LoseToTodaysBest(form, answerer);
    else if (shown == QLatin1String("credits"))
        ReachTheCredits(form);
    else if (shown == QLatin1String("About box")) {
        window = AboutBox;
        AboutBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        QCOMPARE(AboutBox->size(), Zoomed(QSize(252, 221)));
    }
    Keep(window, qPrintable(shown));
    const QStringList faults = fit::OutOfPlace(window) + fit::CutTexts(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    AboutBox->hide();
}

// Guards against tiles drawn at one zoom and laid out at another: the point in the middle of
// where each tile is designed, zoomed, is that tile.
void TestZoomedOut::aPressLandsOnTheTileThatShowsThere()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    for (int k = 0; k < TileCount; ++k) {
        const QPoint designed(BoardLeft + TileSize * TileColumn(k) + TileSize / 2,
                              BoardTop + TileSize * TileRow(k) + TileSize / 2);
        QCOMPARE(form.childAt(Zoomed(designed)), form.Blocks[k]);
    }
    const int corner = TileCount - 1;
    const bool before = form.Blocks[corner]->State();
    QTest::mouseClick(form.Blocks[corner], Qt::LeftButton);
    QCOMPARE(form.Blocks[corner]->State(), !before);
    QCOMPARE(form.Game.State().Moves, 1);
}

void TestZoomedOut::eachDialogShrinksAsTheGameDoes_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<qreal>("zoom");
    const QMargins frame(1, 20, 1, 1);
    for (const QSize screen : {QSize(320, 240), QSize(400, 300), QSize(480, 360), QSize(640, 480)}) {
        const qreal zoom = FitZoom(QSize(ClientWidth, ClientHeight), frame, QRect(QPoint(0, 0), screen));
        for (const char *dialog : {"Form2", "Form3"})
            QTest::addRow("%s at %d x %d", dialog, screen.width(), screen.height())
                << QString::fromLatin1(dialog) << zoom;
    }
}

// Guards against a dialog zoomed with its frame, which does not zoom: the frame then takes more
// of the dialog the smaller the screen, until nothing of the field and OK is left.
void TestZoomedOut::eachDialogShrinksAsTheGameDoes()
{
    QFETCH(QString, dialog);
    QFETCH(qreal, zoom);
    QSize designed, zoomed;
    QStringList faults;
    OpenDialog(1.0, dialog, designed, faults);
    QVERIFY(!QTest::currentTestFailed());
    OpenDialog(zoom, dialog, zoomed, faults);
    QVERIFY(!QTest::currentTestFailed());
    const QSizeF expected = QSizeF(designed) * zoom;
    QVERIFY2(std::abs(zoomed.width() - expected.width()) <= 1 && std::abs(zoomed.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2 at zoom %3, where %4 x %5 is designed")
                            .arg(zoomed.width()).arg(zoomed.height()).arg(zoom)
                            .arg(designed.width()).arg(designed.height())));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Guards against the normal pictures shrunk, which loses more of their detail than the ones with
// twice the pixels shrunk to the same size.
void TestZoomedOut::tilesShowThePicturesWithTwiceThePixelsDrawnSmaller()
{
    GameWindows windows;
    TBlock *tile = windows.Form.Blocks[0];
    QVERIFY(!tile->State());
    const QImage shown = tile->grab().toImage();
    QCOMPARE(shown.size(), tile->size());
    const auto shrunk = [&](const QString &path) {
        return QImage(path).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double fromSharp = Distance(shown, shrunk(QStringLiteral(":/ui/art/2x/plasma_back.png")));
    const double fromNormal = Distance(shown, shrunk(QStringLiteral(":/ui/art/plasma_back.bmp")));
    QVERIFY2(fromSharp < fromNormal,
             qPrintable(QStringLiteral("%1 from the sharp picture, %2 from the normal one").arg(fromSharp).arg(fromNormal)));
}

// The real application object and the game's own style, as the program has them.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    QApplication::setStyle(new TMenuStyle);
    TestZoomedOut test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoomedout.moc"
