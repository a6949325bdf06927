// The game on a dark desktop: every text reads on its background, links included, and on the
// designed light colours the links keep their blue.
#include "support/play.h"

#include "ui/platform/application.h"
#include "ui/widgets/contrast.h"
#include "ui/widgets/linklabel.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <map>

namespace {

// A dark desktop palette as players set one, its link colour too dark to read on it.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? QColor(140, 140, 140) : text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, group == QPalette::Disabled ? QColor(140, 140, 140) : text);
        dark.setColor(group, QPalette::Button, QColor(60, 60, 64));
        dark.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? QColor(140, 140, 140) : text);
        dark.setColor(group, QPalette::Light, QColor(90, 90, 96));
        dark.setColor(group, QPalette::Midlight, QColor(70, 70, 74));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 42));
        dark.setColor(group, QPalette::Dark, QColor(20, 20, 22));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::Link, QColor(30, 80, 170));
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, text);
    }
    return dark;
}

// The contrast of a control's text in a screenshot of its window: its background is the
// colour most of its pixels have, its text the pixel that stands out most from it.
double ShownContrast(const QImage &window, QRect area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[window.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = 0;
    for (const auto &[colour, count] : counts)
        if (count > most)
            std::tie(background, most) = std::tie(colour, count);
    double best = 1;
    for (const auto &[colour, count] : counts)
        best = std::max(best, ContrastRatio(QColor(colour), QColor(background)));
    return best;
}

// Every visible text of a window, read from its screenshot; a failure names the control.
void CheckEveryTextReads(QWidget *window, const QString &phase)
{
    const QPixmap shot = window->grab();
    QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    int checked = 0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(control);
        const auto *button = qobject_cast<QPushButton *>(control);
        const bool hasText = (label && !label->text().trimmed().isEmpty()) || (button && !button->text().isEmpty())
                             || qobject_cast<QMenuBar *>(control);
        if (!hasText || !control->isVisibleTo(window) || control->visibleRegion().isEmpty())
            continue;
        const QRect shown = control->visibleRegion().boundingRect();
        const QRect area(control->mapTo(window, shown.topLeft()) * ratio, shown.size() * ratio);
        const double contrast = ShownContrast(image, area.intersected(image.rect()));
        QVERIFY2(contrast >= ReadableContrast,
                 qPrintable(QStringLiteral("%1: %2 \"%3\" has contrast %4")
                                .arg(phase, control->objectName(), label ? label->text() : button ? button->text() : QString())
                                .arg(contrast)));
        ++checked;
    }
    QVERIFY2(checked > 0, qPrintable(phase));
}

} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void linkColour_data();
    void linkColour();
    void everyTextReadsOnADarkPalette();
    void almostReadableLinkColourIsDrawnLighter();
    void linksKeepTheirBlueOnTheDesignedColours();
    void cleanup();
};

void TestDarkPalette::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("equal colours") << QColor(90, 30, 200) << QColor(90, 30, 200) << 1.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.592;
    QTest::newRow("the palest grey that reads on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.542;
    QTest::newRow("blue on a dark grey") << QColor(0, 0, 255) << QColor(45, 45, 48) << 1.598;
}

// Guards against a wrong luminance (gamma not undone, wrong weights) that would pass unreadable
// text or fail readable text.
void TestDarkPalette::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.005, qPrintable(QString::number(ContrastRatio(a, b))));
}

void TestDarkPalette::linkColour_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("paletteLink");
    QTest::addColumn<QColor>("expected"); // invalid: a lighter blue
    QTest::newRow("designed face") << QColor(212, 208, 200) << QColor(0, 0, 255) << QColor(0, 0, 255);
    QTest::newRow("light desktop, its own link colour") << QColor(239, 239, 239) << QColor(160, 0, 120)
                                                        << QColor(0, 0, 255);
    QTest::newRow("dark desktop, readable link colour") << QColor(45, 45, 48) << QColor(120, 180, 255)
                                                        << QColor(120, 180, 255);
    QTest::newRow("dark desktop, dark link colour") << QColor(45, 45, 48) << QColor(30, 80, 170) << QColor();
    QTest::newRow("black, no link colour") << QColor(Qt::black) << QColor() << QColor();
    // GNOME's blue on the dark grey reads at about 3.6:1: close, but not enough.
    QTest::newRow("dark desktop, link colour almost readable") << QColor(45, 45, 48)
                                                               << QColor(53, 132, 228) << QColor();
}

// Guards against a link that loses its designed blue where blue reads, or stays unreadable on a
// dark background.
void TestDarkPalette::linkColour()
{
    QFETCH(QColor, background);
    QFETCH(QColor, paletteLink);
    QFETCH(QColor, expected);
    const QColor link = ReadableLinkColour(background, paletteLink);
    QVERIFY(ContrastRatio(link, background) >= ReadableContrast);
    if (expected.isValid()) {
        QCOMPARE(link, expected);
        return;
    }
    QCOMPARE(link.blue(), 255); // still a blue, only lighter
    QVERIFY(link.red() == link.green() && link.red() > 0);
}

// Guards against text drawn in a fixed colour, or in a colour taken before the desktop's
// palette was known, vanishing on a dark desktop: the play screen, the instructions, a solved
// level, the game over, the credits and the About box, each from a screenshot.
void TestDarkPalette::everyTextReadsOnADarkPalette()
{
    QApplication::setPalette(DarkPalette());
    GameWindows windows;
    ModalAnswerer answerer;
    TForm1 &form = windows.Form;
    QTest::qWait(0);
    CheckEveryTextReads(&form, QStringLiteral("in play"));

    form.Howtoplay1->trigger();
    CheckEveryTextReads(&form, QStringLiteral("instructions"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);

    form.Panel3->show();
    CheckEveryTextReads(&form, QStringLiteral("credits"));
    form.Panel3->hide();

    PressTile(form, 60);
    QVERIFY(form.ButNextLevel->isVisible());
    CheckEveryTextReads(&form, QStringLiteral("level solved"));
    QTest::mouseClick(form.ButNextLevel, Qt::LeftButton);

    LoseToTodaysBest(form, answerer);
    QTRY_VERIFY(form.Panel2->isVisible());
    CheckEveryTextReads(&form, QStringLiteral("game over"));

    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    CheckEveryTextReads(AboutBox, QStringLiteral("About box"));
    AboutBox->hide();
}

// Guards against a link left in the desktop's own link colour where it reads only at about 3.6:1
// on the dark panel behind it: the instructions' link is drawn in the lighter blue.
void TestDarkPalette::almostReadableLinkColourIsDrawnLighter()
{
    QPalette dark = DarkPalette();
    const QColor almost(53, 132, 228);
    dark.setColor(QPalette::Link, almost);
    QApplication::setPalette(dark);
    GameWindows windows;
    TForm1 &form = windows.Form;
    form.Howtoplay1->trigger();
    QVERIFY(form.Label17->isVisible());
    const QImage shown = form.grab().toImage();
    const QRect area(form.Label17->mapTo(&form, QPoint()), form.Label17->size());
    const QColor background = shown.pixelColor(area.topLeft() + QPoint(0, area.height() / 2));
    QVERIFY2(qAbs(ContrastRatio(almost, background) - 3.6) < 0.1,
             qPrintable(QString::number(ContrastRatio(almost, background))));
    bool lighterBlue = false, desktopBlue = false;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            lighterBlue |= pixel.blue() == 255 && pixel.red() == pixel.green() && pixel.red() > 0;
            desktopBlue |= pixel == almost;
        }
    QVERIFY(lighterBlue);
    QVERIFY(!desktopBlue);
}

// Guards against a link recoloured where its designed blue reads.
void TestDarkPalette::linksKeepTheirBlueOnTheDesignedColours()
{
    GameWindows windows;
    windows.Form.Howtoplay1->trigger();
    windows.Form.Panel3->show();
    AboutBox->show();
    QList<TLinkLabel *> links = windows.Form.findChildren<TLinkLabel *>();
    links += AboutBox->findChildren<TLinkLabel *>();
    QCOMPARE(links.size(), 4);
    for (const TLinkLabel *link : links)
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    AboutBox->hide();
}

void TestDarkPalette::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    TestDarkPalette test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_darkpalette.moc"
