// Fonts that fit: narrowing a text's font until each of its lines fits its place.
#include "ui/widgets/textfit.h"

#include "ui/platform/desktopfit.h"

#include <QFontMetrics>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int NormalStretch = 100;
constexpr int StretchStep = 2;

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
// fonts come in sizes between the designed ones, where the parts of a pixel add up to a wrap.
int LineWidth(const QFont &font, const QString &line)
{
    if (DesktopZoom() == 1.0)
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

// Where the letters' widths come in steps, as Windows draws them, the proportional stretch may
// narrow more than the text needs: the stretches above it are tried while they still fit.
QFont LeastNarrowed(QFont narrowed, const QStringList &lines, int width, TLines measure)
{
    QFont wider = narrowed;
    for (int stretch = narrowed.stretch() + StretchStep; stretch < NormalStretch; stretch += StretchStep) {
        wider.setStretch(stretch);
        if (WidestLine(wider, lines, measure) > width)
            break;
        narrowed = wider;
    }
    return narrowed;
}

// Text narrows about in proportion to its stretch, so the first try is the proportional one;
// every stretch tried costs a font of its own, which is what makes start-up slow.
QFont FittingAcross(const QFont &font, const QStringList &lines, int width, TLines measure)
{
    const int widest = WidestLine(font, lines, measure);
    if (widest <= width)
        return font;
    QFont narrowed = font;
    const int proportional = NormalStretch * width / widest;
    const int first = qBound(NarrowestStretch, proportional, NormalStretch - StretchStep);
    for (int stretch = first; stretch >= NarrowestStretch;
         stretch -= StretchStep) {
        narrowed.setStretch(stretch);
        if (WidestLine(narrowed, lines, measure) <= width)
            return LeastNarrowed(narrowed, lines, width, measure);
    }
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
    qreal height = 0;
    for (qsizetype i = 0; i < ShownLines(lines); ++i) {
        // A blank line is as tall as the font's own.
        QTextLayout layout(lines[i].isEmpty() ? QStringLiteral(" ") : lines[i], font);
        const QTextLine line = LaidLine(layout);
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
        const int pixels = fitted.pixelSize() > 0 ? fitted.pixelSize() : QFontInfo(fitted).pixelSize();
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
    QString caption = button->text();
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // A pixel kept clear of the bevel on either side, for the letters' soft edges.
    button->setFont(FittingFont(button->font(), {caption}, room.width() - 2));
}
