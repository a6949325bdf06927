// The narrator: everything the game tells a screen reader, all from here. What each step of the
// game did, from the game's report; where the keyboard's cursor has come to and what its keys
// ask; the level the window opens on. How the words are said is speech's (ui/access/speech.h).
#pragma once

#include "rules/geometry.h"
#include "ui/access/speech.h"

#include <QAccessible>
#include <QObject>

#include <vector>

class QWidget;
class TBoardHost;
class TGame;
struct TGameChanges;
enum class BoardKey;

class TNarrator : public QObject, private QAccessible::ActivationObserver
{
public:
    TNarrator(QWidget &window, const TGame &game, const TBoardHost &board);
    ~TNarrator() override;

    // The tiles a step changed are on the board: a screen reader learns their new states, before
    // anything else of the step reaches it.
    void TilesShown(const TGameChanges &changes);
    // The whole step has been shown: what it did is said, last, where the keys have gone.
    void StepShown(const TGameChanges &changes);
    // The cursor's tile takes the screen reader's focus; the first time, the way to play by keys
    // is told as well.
    void CursorPlaced(int index);
    // Against the edge the cursor stays, and the player hears that with the tile it is on.
    void EdgeReached(int index);
    // The answer to a key that asks about the board, said at the cursor's tile.
    void Answer(BoardKey question, int index);
    // A key of the board that does nothing where it is: any key while something covers the board
    // (said with what has the keys there), or Ctrl+R with no level to restart.
    void KeyUnused(BoardKey key);
    // A link has handed the maker's page to the browser.
    void PageOpening();
    // The level on the board, as a start says it: "Level 2, 25 lit, 3 lives".
    void LevelOnBoard();
    // The instructions have been put up: they tell the keys as well, so the first time the cursor
    // shows it does not tell them again.
    void InstructionsShown();

protected:
    // The first time the window comes to the front, the player hears the level it opens on.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    QWidget *SpeechPlace() const;
    // The tiles' news that waited for the window: `first` at once, ahead of the keys coming to
    // it; the rest once the window's held words are out. NoTile tells all that waited.
    void TellWaitingTiles(int first = NoTile);
    void TellTilesWhenBack();

    QWidget &FWindow;
    const TGame &FGame;
    const TBoardHost &FBoard;
    TWindowSpeech FSpeech;
    TTileNews FTileNews; // what a screen reader has heard of the tiles
    bool FToldKeys = false;  // how to play by keys has been told
    bool FToldStart = false; // the first level has been told
    bool FReaderThere = false; // a screen reader has switched the window's accessibility on
    std::vector<int> FWaitingTiles; // changed while a box or a dialog had the keys
};
