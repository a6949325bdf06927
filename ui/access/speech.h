// How the game's words reach a screen reader. Speech has two verbs:
// - SayNow(place, text): said at once, as a notification of `place`'s window, so the screen
//   reader's focus stays where it is. For what answers a key on the board, or a press.
// - TWindowSpeech::SayWhenBack(text): said when the window has the keys again. At once while
//   it is at the front; otherwise (a box has just closed, the window is opening) held until it
//   is back and the screen reader has read where the keys went, for a screen reader passes over
//   what an inactive window says, and the window coming back would cut it short.
// Beside them, FocusReaderOn moves the screen reader's focus, and TTileNews tells which tiles
// changed; neither says words of its own.
//
// One step of the game is said in one go: a screen reader on Windows stops what it is saying at
// each new notification, the words of a focus change among them. So there the words also carry
// what the focus change of the same step said: a tile first, as the place the words are about
// ("Row 6, column 6, lit. Arrow keys move..."), a control that took the keys last, as the way
// on ("... Level complete! CLICK HERE FOR THE NEXT LEVEL").
#pragma once

#include "rules/pressrule.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QWidget;
class TBlock;

void SayNow(QWidget *place, const QString &text);

// How the words travel. Through AT-SPI, as a notification that appears, which Orca reads out
// wherever its focus is; through UI Automation, as a notification of the element where the
// screen reader's focus is (Qt raises a string value change as one), which NVDA, JAWS and
// Narrator read out, though they drop what appears. The platform chooses; a test may choose.
enum class TSpeechRoad { Appearing, UiAutomation };
TSpeechRoad SpeechRoad();
void SetSpeechRoad(TSpeechRoad road);

class TWindowSpeech : public QObject
{
public:
    // `place` says where the screen reader's focus is in `window` when the words are said.
    TWindowSpeech(QWidget &window, std::function<QWidget *()> place);

    void SayWhenBack(const QString &text);
    // The window has the keys again: it is at the front, and after a box or a dialog the screen
    // reader has had the time to take it in.
    bool Back() const;
    // Not speech, but what waits for the same moment: done once the window has the keys again,
    // right after the words held for it; at once while it has them.
    void WhenBack(std::function<void()> then);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SayHeldWords();

    QWidget &FWindow;
    std::function<QWidget *()> FPlace;
    QStringList FHeldWords;
    std::vector<std::function<void()>> FAfterWords;
    bool FComingBack = false; // left for a box or a dialog, and not yet settled back
};

// A screen reader moves its focus to `widget` and reads it, as when the keys come to a control.
void FocusReaderOn(QWidget *widget);

// What a screen reader has heard of each tile. A tile tells it that it changed only when it
// stands otherwise than when it last told: a tile that becomes or stops being a blocker also
// tells that it became unavailable or available. While the board is quiet no tile tells
// anything; once it speaks again, every tile that has changed since tells it.
class TTileNews
{
public:
    void Follow(const std::array<TBlock *, TileCount> &tiles, const BoardFlags &board,
                const std::vector<int> &changed, bool quiet);

private:
    void RaiseOne(TBlock *tile, const TileFlags &now);

    std::array<TileFlags, TileCount> FHeard{};
    bool FQuiet = false;
};
