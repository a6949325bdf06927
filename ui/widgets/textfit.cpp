// Fonts that fit: narrowing a text's font until each of its lines fits its place.
#include "ui/widgets/textfit.h"

#include "ui/platform/desktopfit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

constexpr int NormalStretch = 100;
constexpr int StretchStep = 2;
#ifdef Q_OS_WIN
// A narrowed text that falls short of its place by more than this share, in hundredths, was
// narrowed in a coarser step than asked.
constexpr int CoarseNarrowing = 5;
#endif

int WidestLine(const QFont &font, const QStringList &lines, TLines measure)
{
    int widest = 0;
    for (QString line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
        widest = qMax(widest, measure == TLines::Wrapped ? WrappedLineWidth(font, line) : LineWidth(font, line));
    }
    return widest;
}

} // namespace

// At the designed size every text keeps the width the windows were laid out by. Zoomed out, the
// fonts come in sizes between the designed ones, and on a scaled screen the letters take parts of
// a pixel: there the parts add up to a wrap, and a label cut to the pixel below wraps its text.
int LineWidth(const QFont &font, const QString &line)
{
    if (DesktopZoom() == 1.0 && qApp->devicePixelRatio() == 1.0)
        return QFontMetrics(font).horizontalAdvance(line);
    return WrappedLineWidth(font, line);
}

// A line breaks where its letters' own widths pass its room, parts of a pixel and all: a narrowed
// font has them at any size.
int WrappedLineWidth(const QFont &font, const QString &line)
{
    // The last letter may reach past its advance (its right bearing is less than none), and a
    // line that wraps gives it that room too.
    const QFontMetricsF metrics(font);
    const qreal overhang = line.isEmpty() ? 0.0 : std::max(0.0, -metrics.rightBearing(line.back()));
    return int(std::ceil(metrics.horizontalAdvance(line) + overhang));
}

int PixelsOf(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QString WithoutMnemonicMark(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

namespace {

// The line's own ascent and descent, as the fonts of its letters give them.
QTextLine LaidLine(QTextLayout &layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line;
}

// From a stretch that fits, the stretches above it while they still fit: where letters widen in
// steps, as Windows draws them, a wider stretch than the proportional one may fit.
std::pair<QFont, int> WidestFitFrom(QFont fits, int taken, const QStringList &lines, int width, TLines measure)
{
    QFont wider = fits;
    for (int stretch = fits.stretch() + StretchStep; stretch < NormalStretch; stretch += StretchStep) {
        wider.setStretch(stretch);
        const int widerTaken = WidestLine(wider, lines, measure);
        if (widerTaken > width)
            break;
        fits = wider;
        taken = widerTaken;
    }
    return {fits, taken};
}

// The widest stretch of `font` whose lines fit `width`, and the pixels its widest line takes;
// nothing where none fits. The search starts at `first` and goes down while nothing fits.
std::optional<std::pair<QFont, int>> StretchThatFits(const QFont &font, const QStringList &lines, int width,
                                                     TLines measure, int first)
{
    QFont narrowed = font;
    for (int stretch = first; stretch >= NarrowestStretch; stretch -= StretchStep) {
        narrowed.setStretch(stretch);
        const int taken = WidestLine(narrowed, lines, measure);
        if (taken <= width)
            return stretch == first ? WidestFitFrom(narrowed, taken, lines, width, measure)
                                    : std::pair(narrowed, taken);
    }
    return std::nullopt;
}

int FirstStretch(int widest, int width)
{
    return qBound(NarrowestStretch, NormalStretch * width / std::max(widest, 1), NormalStretch - StretchStep);
}

#ifdef Q_OS_WIN
// Windows' own font engine, which draws at the designed size, narrows a font by whole pixels of
// its average letter's width, and jumps from a stretch too wide to one far narrower than the
// place: the font a pixel smaller, narrowed less or not at all, then fills the place better, and
// reads less squeezed.
std::optional<std::pair<QFont, int>> WiderOneSizeSmaller(const QFont &font, const QStringList &lines, int width,
                                                         TLines measure, int taken)
{
    QFont smaller = font;
    smaller.setStretch(QFont::AnyStretch);
    smaller.setPixelSize(PixelsOf(font) - 1);
    if (smaller.pixelSize() < Zoomed(SmallestFontPixels))
        return std::nullopt;
    const int whole = WidestLine(smaller, lines, measure);
    std::optional<std::pair<QFont, int>> fit = whole <= width
        ? std::optional(std::pair(smaller, whole))
        : StretchThatFits(smaller, lines, width, measure, FirstStretch(whole, width));
    if (fit && fit->second > taken)
        return fit;
    return std::nullopt;
}
#endif

// Text narrows about in proportion to its stretch, so the first try is the proportional one;
// every stretch tried costs a font of its own, which is what makes start-up slow.
QFont FittingAcross(const QFont &font, const QStringList &lines, int width, TLines measure)
{
    const int widest = WidestLine(font, lines, measure);
    if (widest <= width)
        return font;
    const int first = FirstStretch(widest, width);
    if (const auto fit = StretchThatFits(font, lines, width, measure, first)) {
#ifdef Q_OS_WIN
        if (fit->second * NormalStretch < width * (NormalStretch - CoarseNarrowing))
            if (const auto smaller = WiderOneSizeSmaller(font, lines, width, measure, fit->second))
                return smaller->first;
#endif
        return fit->first;
    }
    // No stretch fits: the narrowest tried is made smaller.
    QFont narrowed = font;
    narrowed.setStretch(first - (first - NarrowestStretch) / StretchStep * StretchStep);
    // The smallest font is smaller still in a game zoomed out.
    if (narrowed.pixelSize() <= 0)
        narrowed.setPixelSize(QFontInfo(font).pixelSize());
    while (narrowed.pixelSize() > Zoomed(SmallestFontPixels)) {
        narrowed.setPixelSize(narrowed.pixelSize() - 1);
        if (WidestLine(narrowed, lines, measure) <= width)
            break;
    }
    return narrowed;
}

} // namespace

std::optional<TLineSet> DesignedLines(const QFont &font)
{
    // Where the OS/2 table keeps the flag and the Windows ascent and descent.
    constexpr int Selection = 62, WindowsAscent = 74, WindowsDescent = 76;
    constexpr quint16 TypographicLines = 1 << 7;
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray table = face.isValid() ? face.fontTable("OS/2") : QByteArray();
    if (table.size() < WindowsDescent + 2
        || !(qFromBigEndian<quint16>(table.constData() + Selection) & TypographicLines))
        return std::nullopt;
    const qreal scale = face.pixelSize() / face.unitsPerEm();
    const TLineSet designed{int(std::lround(qFromBigEndian<quint16>(table.constData() + WindowsAscent) * scale)),
                            int(std::lround(qFromBigEndian<quint16>(table.constData() + WindowsDescent) * scale))};
    // Windows' own engine sets the face so at the designed size.
    const QFontMetricsF own(font);
    if (std::abs(own.ascent() - designed.Ascent) < 0.5 && std::abs(own.descent() - designed.Descent) < 0.5)
        return std::nullopt;
    return designed;
}

namespace {

qsizetype ShownLines(const QStringList &lines)
{
    qsizetype count = lines.size();
    while (count > 0 && lines[count - 1].trimmed().isEmpty())
        --count;
    return count;
}

// The height of the lines themselves, one under the other, each as tall as the faces of its
// letters make it: a face that lends the letters the font lacks may stand taller than the font.
int LinesHeight(const QFont &font, const QStringList &lines)
{
    const qreal leading = QFontMetricsF(font).leading();
    const std::optional<TLineSet> designed = DesignedLines(font);
    qreal height = 0;
    for (qsizetype i = 0; i < ShownLines(lines); ++i) {
        // A blank line is as tall as the font's own.
        QTextLayout layout(lines[i].isEmpty() ? QStringLiteral(" ") : lines[i], font);
        const QTextLine line = LaidLine(layout);
        if (designed)
            height += std::max<qreal>(designed->Ascent + designed->Descent, line.height());
        else
            height += (i > 0 ? leading : 0) + line.height();
    }
    return int(std::ceil(height));
}

} // namespace

int TextHeight(const QFont &font, const QStringList &lines)
{
    const qsizetype count = ShownLines(lines);
    if (count == 0)
        return 0;
    return LinesHeight(font, lines) + AccentsAbove(font, lines.first()) + TailsBelow(font, lines[count - 1]);
}

QFont FittingFont(const QFont &font, const QStringList &lines, int width, int height, TLines measure)
{
    QFont fitted = FittingAcross(font, lines, width, measure);
    while (height > 0 && TextHeight(fitted, lines) > height) {
        const int pixels = PixelsOf(fitted);
        if (pixels <= Zoomed(SmallestFontPixels))
            break;
        fitted.setPixelSize(pixels - 1);
    }
    return fitted;
}

int AccentsAbove(const QFont &font, const QString &text)
{
    const QString first = text.section(u'\n', 0, 0);
    if (first.trimmed().isEmpty())
        return 0;
    QTextLayout layout(first, font);
    const QTextLine line = LaidLine(layout);
    const qreal top = QFontMetricsF(font).tightBoundingRect(first).top();
    return std::max(0, int(std::ceil(-top - line.ascent())));
}

int TailsBelow(const QFont &font, const QString &text)
{
    const QString plain = QString(text).replace(u'\n', u' ');
    if (plain.trimmed().isEmpty())
        return 0;
    QTextLayout layout(plain, font);
    const QTextLine line = LaidLine(layout);
    const qreal bottom = QFontMetricsF(font).tightBoundingRect(plain).bottom();
    return std::max(0, int(std::ceil(bottom - line.descent())));
}

// A label sizes itself by its font's line height, where a line whose letters come from a taller
// face stands taller, and Qt cuts a text taller than its room at the room's edges: a label of
// one or more set lines is kept as tall as they are laid, and the accents above them and the
// tails below them get room of their own.
void KeepInkInside(QLabel *label)
{
    const QFont &font = label->font();
    const int above = AccentsAbove(font, label->text());
    const int below = TailsBelow(font, label->text());
    QMargins margins = label->contentsMargins();
    margins.setTop(std::max(margins.top(), above));
    margins.setBottom(std::max(margins.bottom(), below));
    label->setContentsMargins(margins);
    // A label of a fixed height, as the name of today's best is, shows its one line whatever it
    // holds.
    if (!label->wordWrap() && label->minimumHeight() != label->maximumHeight()) {
        const QRect laid = QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, label->text());
        label->setMinimumHeight(std::max(label->minimumHeight(), laid.height() + margins.top() + margins.bottom()));
    }
}

void FitCaption(QLabel *label)
{
    const QStringList lines = label->text().split(u'\n');
    const int height = lines.size() > 1 || label->wordWrap() ? label->contentsRect().height() : 0;
    label->setFont(FittingFont(label->font(), lines, label->contentsRect().width(), height,
                               label->wordWrap() ? TLines::Wrapped : TLines::Shown));
    if (label->alignment() & Qt::AlignTop)
        KeepInkInside(label);
}

// The caption shows without its accelerator mark, underlining its letter instead.
void FitCaption(QPushButton *button)
{
    const QString caption = WithoutMnemonicMark(button->text());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // A pixel kept clear of the bevel on either side, for the letters' soft edges.
    button->setFont(FittingFont(button->font(), {caption}, room.width() - 2));
}
