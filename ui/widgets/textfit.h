// Fonts that fit: the windows were laid out for a narrow font, and where the font at hand is
// wider, a text is narrowed until each of its lines fits its place again.
#pragma once

#include <QFont>
#include <QStringList>
#include <optional>

class QLabel;
class QPushButton;

// The narrowest stretch a text is drawn at before its font gets smaller instead.
constexpr int NarrowestStretch = 80;
constexpr int SmallestFontPixels = 8;

// The pixels a line of text takes in `font`; zoomed out or on a scaled screen, a part of a pixel
// counts whole, for a label that is a part of a pixel too narrow wraps its text or cuts it off.
int LineWidth(const QFont &font, const QString &line);
// The pixels a line of a word-wrapped text takes before it breaks: a part of a pixel counts whole
// at any size, for a narrowed font has parts of pixels too.
int WrappedLineWidth(const QFont &font, const QString &line);

// The pixel size `font` draws at, whether it was set in pixels or in points.
int PixelsOf(const QFont &font);

// A caption as it is drawn and read: "&New Game" is "New Game", and "&&" draws one ampersand.
QString WithoutMnemonicMark(const QString &caption);

// How a text's lines are measured: as lines shown whole in their place, or as the lines of a
// word-wrapped text, which break where their letters' own widths pass the place.
enum class TLines { Shown, Wrapped };

// Where the lines of a text stand as the windows were laid out: each as tall as its face's
// Windows ascent and descent in whole pixels, its baseline the ascent below its top. A face that
// asks to be set by its typographic metrics instead (Wine's Tahoma does) is set closer by the
// font engines that grant it, which Windows draws with on a scaled screen, than at the designed
// size: its lines keep their designed distance. Nothing for a face whose own lines are those.
struct TLineSet
{
    int Ascent = 0;
    int Descent = 0;
};
std::optional<TLineSet> DesignedLines(const QFont &font);

// The pixels `lines` take down, from the top of the first to the foot of the last that is not
// blank, each as tall as its letters ask: a line of Japanese stands taller than one of Latin, and
// a capital's accent may reach above the first.
int TextHeight(const QFont &font, const QStringList &lines);

// `font` unchanged when every line fits `width` pixels, and the lines together `height` pixels
// where a height is given; otherwise narrowed, and if need be made smaller, until they do. Blanks
// at the end of a line don't count: they never make a line wrap.
QFont FittingFont(const QFont &font, const QStringList &lines, int width, int height = 0,
                  TLines measure = TLines::Shown);

// How many pixels the first line of `text` reaches above the top of its line, as the accent over
// a capital may (Á, Ü, Й), and how many its letters reach below the foot of their line, as a
// descender may in a face of small descent; none for most.
int AccentsAbove(const QFont &font, const QString &text);
int TailsBelow(const QFont &font, const QString &text);
// A label that holds its text tight would cut those pixels off: its contents get that much room
// above and below.
void KeepInkInside(QLabel *label);

// A control's words fitted into the place it was laid out with, however long the language makes
// them: a label's lines across its contents (and down them, for a label of several lines), a
// button's caption inside its frame.
void FitCaption(QLabel *label);
void FitCaption(QPushButton *button);
