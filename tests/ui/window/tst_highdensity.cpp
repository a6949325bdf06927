// The game on a high-density screen (twice the pixels each way): the board keeps its size, and
// its pictures are the ones drawn with twice the pixels, sharper than the normal ones enlarged.
#include "support/fixture.h"

#include "ui/platform/application.h"

#include <QAction>
#include <cmath>

namespace {

// The energy of the steps in lightness from pixel to pixel, summed over the picture. An edge
// spread over two pixels scores half of the same edge taken in one, so a blurred picture scores
// low and a sharp one high.
double EdgeContrast(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    auto light = [&rgb](int x, int y) { return double(qGray(rgb.pixel(x, y))); };
    double sum = 0;
    for (int y = 0; y + 1 < rgb.height(); ++y)
        for (int x = 0; x + 1 < rgb.width(); ++x)
            sum += std::pow(light(x + 1, y) - light(x, y), 2) + std::pow(light(x, y + 1) - light(x, y), 2);
    return sum;
}

// The share of pixels where two pictures of one size differ.
double ShareDiffering(const QImage &a, const QImage &b)
{
    const QImage p = a.convertToFormat(QImage::Format_RGB32), q = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb s = p.pixel(x, y), t = q.pixel(x, y);
            differing += s != t;
        }
    return double(differing) / (p.width() * p.height());
}

int FirstTile(const TForm1 &form, bool lit)
{
    for (int k = 0; k < TileCount; ++k)
        if (!form.Blocks[k]->Blocker() && form.Blocks[k]->State() == lit)
            return k;
    return -1;
}

} // namespace

class TestHighDensity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutKeepsItsSize();
    void tileIsSharperThanItsPictureEnlarged_data();
    void tileIsSharperThanItsPictureEnlarged();
};

void TestHighDensity::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

// Guards against pictures taken at their pixel size, which would double the board on screen.
void TestHighDensity::layoutKeepsItsSize()
{
    GameWindows windows;
    QCOMPARE(windows.Form.size(), QSize(699, 591));
    for (const TBlock *block : windows.Form.Blocks)
        QCOMPARE(block->size(), QSize(48, 48));
    QCOMPARE(windows.Form.Image3->Picture().deviceIndependentSize(), QSizeF(155, 536));
}

void TestHighDensity::tileIsSharperThanItsPictureEnlarged_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("set");
    const char *const sets[] = {"techno", "chemical", "plasma", "smiley", "diamonds"};
    for (int choice = 0; choice < 5; ++choice)
        QTest::newRow(sets[choice]) << choice << QString::fromLatin1(sets[choice]);
}

// Guards against a high-density screen showing the normal pictures enlarged (blocky when
// doubled, blurred when scaled smoothly): the set's faces on screen must be other pictures,
// each with sharper edges than its smooth enlargement. A face's smooth shading has nothing
// sharper to show, so the share of changed pixels is taken over the lit and dark faces together.
void TestHighDensity::tileIsSharperThanItsPictureEnlarged()
{
    QFETCH(int, choice);
    QFETCH(QString, set);
    GameWindows windows;
    TForm1 &form = windows.Form;
    const QList<QAction *> choices{form.TechnoButtons1, form.ChemicalRock1, form.PlasmaStone1, form.SmileyFaces1,
                                   form.Diamonds1};
    choices.at(choice)->trigger();

    double differing = 0;
    for (const bool lit : {true, false}) {
        const int tile = FirstTile(form, lit);
        QVERIFY(tile >= 0);
        const QImage shown = form.Blocks[tile]->grab().toImage();
        QCOMPARE(shown.size(), QSize(96, 96));
        const QImage normal(QStringLiteral(":/ui/art/%1_%2.bmp").arg(set, lit ? "lit" : "back"));
        QCOMPARE(normal.size(), QSize(48, 48));
        differing += ShareDiffering(shown, normal.scaled(96, 96)) / 2;
        const QImage smooth = normal.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double sharpness = EdgeContrast(shown) / EdgeContrast(smooth);
        QVERIFY2(sharpness >= 1.5, qPrintable(QStringLiteral("%1 face: edge contrast only %2 times the smooth "
                                                             "enlargement's").arg(lit ? "lit" : "dark").arg(sharpness)));
    }
    QVERIFY2(differing > 0.5, qPrintable(QStringLiteral("only %1 of the pixels differ from the doubled faces")
                                             .arg(differing)));
}

// Twice the pixels each way, as on a high-density screen.
int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    TApplication application(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
