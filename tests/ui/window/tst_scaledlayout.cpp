// The instructions and the About box on a screen scaled to 100, 150 and 200 % (QT_SCALE_FACTOR, as
// the desktop's scaling sets it): the text above the example and the text above the maker's line
// end as far above them as at the designed size, scaled; the About box's address shows whole on
// its line, and its invitation, narrowed to fit, fills its line. The designed size is the same
// program drawing the same panel unscaled, in a process of its own.
#include "support/fixture.h"

#include "ui/platform/application.h"

#include <QLabel>
#include <QProcess>
#include <QTextLayout>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// A process started with this argument prints the gaps it draws and ends.
constexpr char MeasureArgument[] = "--print-gaps";

// How far a pixel's lightness lies from the panel's background before it counts as ink.
constexpr int InkContrast = 96;

struct TGaps
{
    qreal AboveExample = 0; // from the foot of the instructions' letters to the example's top
    qreal AboveMaker = 0;   // from the foot of the closing lines' letters to the top of the maker's line
};

// The rows of `shot` (device pixels) from `top` to `bottom` of the designed pixels that hold ink
// between the left and right of `place`, first and last.
std::optional<std::pair<int, int>> InkRows(const QImage &shot, QRgb background, const QRect &place, int top, int bottom)
{
    const qreal ratio = shot.devicePixelRatio();
    std::optional<std::pair<int, int>> rows;
    for (int y = int(std::floor(top * ratio)); y < int(std::ceil(bottom * ratio)) && y < shot.height(); ++y)
        for (int x = int(std::floor(place.left() * ratio)); x < int(std::ceil((place.right() + 1) * ratio)); ++x)
            if (std::abs(qGray(shot.pixel(x, y)) - qGray(background)) >= InkContrast) {
                rows = rows ? std::pair(rows->first, y) : std::pair(y, y);
                break;
            }
    return rows;
}

// The gaps as this process draws them, in designed pixels.
std::optional<TGaps> DrawnGaps(TForm1 &form)
{
    const QImage shot = form.Panel4->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRgb background = shot.pixel(int(4 * ratio), int(4 * ratio));
    const auto instructions = InkRows(shot, background, form.RichEdit1->geometry(), form.RichEdit1->y(), form.Image14->y());
    const auto closing = InkRows(shot, background, form.RichEdit2->geometry(), form.RichEdit2->y(), form.Label16->y());
    const QRect makerLine = form.Label16->geometry().united(form.Label18->geometry());
    const auto maker = InkRows(shot, background, makerLine, makerLine.top(), makerLine.bottom() + 1);
    if (!instructions || !closing || !maker)
        return std::nullopt;
    return TGaps{(form.Image14->y() * ratio - (instructions->second + 1)) / ratio,
                 (maker->first - (closing->second + 1)) / ratio};
}

// Ctrl+I on the real window, as the player opens the instructions.
std::optional<TGaps> GapsOfTheInstructions()
{
    GameWindows windows;
    if (!QTest::qWaitForWindowActive(&windows.Form))
        return std::nullopt;
    QTest::keyClick(&windows.Form, Qt::Key_I, Qt::ControlModifier);
    if (!windows.Form.Panel4->isVisible())
        return std::nullopt;
    return DrawnGaps(windows.Form);
}

} // namespace

class TestScaledLayout : public QObject
{
    Q_OBJECT

private slots:
    void instructionsKeepTheirDesignedGaps();
    void aboutBoxShowsItsAddressOnOneLine();
    void aboutBoxInvitationFillsItsLine();
};

// Guards against the instructions' lines set closer on a scaled screen than at the designed size
// (a face's typographic line is shorter than the one the panel was laid out with), which leaves a
// band of empty panel above the example pictures and above the maker's line.
void TestScaledLayout::instructionsKeepTheirDesignedGaps()
{
    if (qApp->devicePixelRatio() == 1)
        QSKIP("unscaled, the panel is its own reference");
    const std::optional<TGaps> scaled = GapsOfTheInstructions();
    QVERIFY2(scaled, "the instructions did not show their text, example and maker's line");

    QProcess designed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    designed.setProcessEnvironment(environment);
    designed.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(MeasureArgument)});
    QVERIFY(designed.waitForFinished(120000));
    const QStringList printed = QString::fromLatin1(designed.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    QVERIFY2(printed.size() == 2, qPrintable(QStringLiteral("the unscaled panel printed \"%1\"").arg(printed.join(u' '))));
    const TGaps reference{printed[0].toDouble(), printed[1].toDouble()};

    // A designed pixel is the most that the letters' soft edges and the baseline's rounding move.
    const QString report = QStringLiteral("at %1 times: %2 pixels above the example and %3 above the maker's line; "
                                          "unscaled %4 and %5")
                               .arg(qApp->devicePixelRatio())
                               .arg(scaled->AboveExample).arg(scaled->AboveMaker)
                               .arg(reference.AboveExample).arg(reference.AboveMaker);
    qInfo("%s", qPrintable(report));
    QVERIFY2(std::abs(scaled->AboveExample - reference.AboveExample) <= 1, qPrintable(report));
    QVERIFY2(std::abs(scaled->AboveMaker - reference.AboveMaker) <= 1, qPrintable(report));
}

// Guards against a width measured to the pixel below the letters' own, which a scaled screen's
// font engine gives in parts of a pixel: the address's label, made as wide as the address
// measures, broke it after "https://" and cut off its second line.
void TestScaledLayout::aboutBoxShowsItsAddressOnOneLine()
{
    GameWindows windows;
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    const QLabel *address = AboutBox->Label5;
    QTextLayout layout(address->text(), address->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(address->contentsRect().width());
        lines << address->text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    AboutBox->hide();
    QVERIFY2(lines.size() == 1, qPrintable(QStringLiteral("the address shows as \"%1\" in %2 pixels")
                                               .arg(lines.join(QStringLiteral("\" / \""))).arg(address->contentsRect().width())));
}

// Guards against Windows' own font engine, which narrows by whole pixels of its letters' width at
// the designed size: the invitation, a little too wide for its line, was narrowed in one
// step to nine tenths of it, and read squeezed. Narrowed, it fills its line within a few pixels.
void TestScaledLayout::aboutBoxInvitationFillsItsLine()
{
#ifndef Q_OS_WIN
    QSKIP("the Linux game keeps the narrowing its windows were checked with");
#endif
    constexpr qreal LeastFilled = 0.93;
    GameWindows windows;
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    const QLabel *invitation = AboutBox->Label4;
    const qreal drawn = QFontMetricsF(invitation->font()).horizontalAdvance(invitation->text());
    const int room = invitation->contentsRect().width();
    AboutBox->hide();
    QVERIFY2(drawn <= room, qPrintable(QStringLiteral("the invitation takes %1 of its %2 pixels").arg(drawn).arg(room)));
    QVERIFY2(drawn >= LeastFilled * room || invitation->font().stretch() == QFont::AnyStretch,
             qPrintable(QStringLiteral("the invitation, narrowed to %1 at %2 pixels, takes only %3 of its %4 pixels")
                            .arg(invitation->font().stretch()).arg(invitation->font().pixelSize()).arg(drawn).arg(room)));
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    if (QCoreApplication::arguments().contains(QString::fromLatin1(MeasureArgument))) {
        const std::optional<TGaps> gaps = GapsOfTheInstructions();
        if (gaps)
            std::printf("%g %g\n", gaps->AboveExample, gaps->AboveMaker);
        return gaps ? 0 : 1;
    }
    TestScaledLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledlayout.moc"
