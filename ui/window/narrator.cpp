// The narrator: what a screen reader is told of each step of the game, of the cursor's place
// and of the board.
#include "ui/window/narrator.h"

#include "rules/game.h"
#include "ui/access/boardaccessible.h"
#include "ui/access/boardcursor.h"
#include "ui/access/boardhost.h"
#include "ui/board/block.h"
#include "ui/words/shownwords.h"
#include "ui/words/spokenwords.h"

#include <QAccessible>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// How long after the window's words the tiles' news waits: on a busy machine Orca has been seen
// taking most of a second to take in a window come back to the front.
constexpr int TileNewsDelayMs = 700;

// A level comes onto the board: a start or a restart, most of its tiles changed at once.
bool LoadsALevel(const TGameChanges &changes)
{
    return changes.Has(GameEvent::LevelStarted) || changes.Has(GameEvent::LevelRestarted);
}

bool Contains(const std::vector<int> &tiles, int index)
{
    return std::find(tiles.begin(), tiles.end(), index) != tiles.end();
}

// The tiles a press changed as the player sees them: a blocker beside the press flips unseen and
// is no change, a tile the press turned into a blocker is.
int SeenChanges(const TGameChanges &changes, const BoardFlags &board)
{
    return int(std::count_if(changes.Tiles.begin(), changes.Tiles.end(), [&](int index) {
        return !board[index].Blocker || index == changes.Pressed;
    }));
}

} // namespace

TNarrator::TNarrator(QWidget &window, const TGame &game, const TBoardHost &board)
    : QObject(&window)
    , FWindow(window)
    , FGame(game)
    , FBoard(board)
    , FSpeech(window, [this] { return SpeechPlace(); })
{
    window.installEventFilter(this);
    FReaderThere = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
}

TNarrator::~TNarrator()
{
    QAccessible::removeActivationObserver(this);
}

// Where the screen reader's focus is: the cursor's tile, the control holding the keys, or the
// window itself.
QWidget *TNarrator::SpeechPlace() const
{
    if (FBoard.CursorTile() != NoTile)
        return FBoard.BoardTiles()[FBoard.CursorTile()];
    if (QWidget *focus = FWindow.focusWidget(); focus && focus->isVisible())
        return focus;
    return &FWindow;
}

// Once the game is over the board shows a picture, not a level: its tiles keep quiet, or a screen
// reader, busy with a hundred tiles nobody plays, would drop what the game over says. When a level
// is back, a tile speaks only if it stands otherwise than before the game was lost.
//
// A new level's worth of tiles floods a screen reader, and in a flood Orca drops what the game
// says. So the tiles of a level start or restart are told after its words, all but the cursor's
// tile, which the screen reader reads where it is; and while a box or a dialog has the keys, the
// tiles' news waits for the window to have them again and comes after the words held for it.
// The window's first level is told at once: nothing has been heard of the board yet.
void TNarrator::TilesShown(const TGameChanges &changes)
{
    if (FToldStart && (LoadsALevel(changes) || !FSpeech.Back())) {
        const bool waiting = !FWaitingTiles.empty();
        FWaitingTiles.insert(FWaitingTiles.end(), changes.Tiles.begin(), changes.Tiles.end());
        if (FSpeech.Back() && FBoard.CursorTile() != NoTile)
            TellWaitingTiles(FBoard.CursorTile());
        if (!waiting && !FWaitingTiles.empty())
            TellTilesWhenBack();
        return;
    }
    TellWaitingTiles();
    FTileNews.Follow(FBoard.BoardTiles(), FGame.Board(), changes.Tiles, FGame.State().GameOver);
}

// Some time after the window's words, so that the screen reader has taken in the window and the
// words before the tiles' news comes.
void TNarrator::TellTilesWhenBack()
{
    FSpeech.WhenBack([this] {
        QTimer::singleShot(TileNewsDelayMs, this, [this] {
            if (FSpeech.Back())
                TellWaitingTiles();
            else
                TellTilesWhenBack();
        });
    });
}

// A tile's news is told against what was heard of it before, so telling it late, or twice, tells
// only what has changed since.
void TNarrator::TellWaitingTiles(int first)
{
    if (FWaitingTiles.empty())
        return;
    std::vector<int> tiles;
    if (first != NoTile)
        tiles.push_back(first);
    else
        tiles = std::exchange(FWaitingTiles, {});
    FTileNews.Follow(FBoard.BoardTiles(), FGame.Board(), tiles, FGame.State().GameOver);
}

// One step, one sentence after another: a screen reader on Windows stops at each new one.
void TNarrator::StepShown(const TGameChanges &changes)
{
    const BoardFlags &board = FGame.Board();
    if (!QAccessible::isActive())
        return;
    const bool loaded = LoadsALevel(changes);
    QStringList said;
    if (!loaded && changes.Pressed != NoTile) {
        const TileFlags &tile = board[changes.Pressed];
        if (Contains(changes.Tiles, changes.Pressed))
            said << PressSpokenText(tile.State, tile.Blocker, SeenChanges(changes, board),
                                    LitCount(board));
        else if (tile.Blocker && !FGame.State().LevelComplete)
            said << Spoken(BlockerPressedText); // a press that does nothing still answers
    }
    if (changes.Has(GameEvent::LevelClosed)) {
        said << Spoken(LevelCompleteName);
        if (QWidget *credits = FBoard.BoardOverlays()[3]; !credits->isHidden())
            said << PanelText(credits);
    }
    if (loaded)
        said << LevelStartText(FGame.State().CurrentLevel, LitCount(board), FGame.State().Lives);
    if (changes.Has(GameEvent::BestGameShown))
        said << BestGameSpokenText(FGame.State().BestLevel, FGame.State().BestMoves,
                                   BestPlayerName(FGame.BestPlayer()));
    if (!said.isEmpty())
        FSpeech.SayWhenBack(SpokenSentences(said));
}

void TNarrator::CursorPlaced(int index)
{
    TellWaitingTiles(index);
    FocusReaderOn(FBoard.BoardTiles()[index]);
    if (!std::exchange(FToldKeys, true))
        SayNow(FBoard.BoardTiles()[index], BoardKeysHelp());
}

void TNarrator::EdgeReached(int index)
{
    const TileFlags &tile = FGame.Board()[index];
    SayNow(FBoard.BoardTiles()[index], EdgeText(index, tile.State, tile.Blocker));
}

void TNarrator::Answer(BoardKey question, int index)
{
    const BoardFlags &board = FGame.Board();
    const GameState &state = FGame.State();
    QWidget *tile = FBoard.BoardTiles()[index];
    switch (question) {
    case BoardKey::ReadLit:
        SayNow(tile, LitTilesText(board));
        break;
    case BoardKey::ReadRow:
        SayNow(tile, RowText(board, TileRow(index)));
        break;
    case BoardKey::ReadColumn:
        SayNow(tile, ColumnText(board, TileColumn(index)));
        break;
    case BoardKey::ReadStatus:
        SayNow(tile, StatusText(state.CurrentLevel, state.Moves, state.Lives, LitCount(board)));
        break;
    default:
        break;
    }
}

// The keys that do nothing where they are answer that they do nothing, and why: a player who
// cannot see the screen cannot tell silence from a game that has stopped.
void TNarrator::KeyUnused(BoardKey key)
{
    if (key == BoardKey::Restart) {
        SayNow(SpeechPlace(), Spoken(NothingToRestartText));
        return;
    }
    QWidget *cover = FBoard.CoverControl();
    const QAccessibleInterface *face = cover ? QAccessible::queryAccessibleInterface(cover) : nullptr;
    SayNow(SpeechPlace(), BoardCoveredText(face ? face->text(QAccessible::Name) : QString()));
}

// The maker's page has gone to the browser, which may take its time to show it.
void TNarrator::PageOpening()
{
    SayNow(SpeechPlace(), Spoken(PageOpeningText));
}

void TNarrator::LevelOnBoard()
{
    FSpeech.SayWhenBack(
        LevelStartText(FGame.State().CurrentLevel, LitCount(FGame.Board()), FGame.State().Lives));
}

// A screen reader that comes after the window has opened hears the level on the board once it is
// there: before, nobody heard the window's first words. Qt says it is on at each request of a
// screen reader on Windows, and only the first counts. It is still switching on as it says so,
// and passes on nothing until it has. Over a lost game there is no level to tell.
void TNarrator::accessibilityActiveChanged(bool active)
{
    const bool arrived = active && !FReaderThere;
    FReaderThere = active;
    if (!arrived || !FToldStart)
        return;
    QTimer::singleShot(0, this, [this] {
        if (QAccessible::isActive() && !FGame.State().GameOver)
            LevelOnBoard();
    });
}

void TNarrator::InstructionsShown()
{
    FToldKeys = true;
}

bool TNarrator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &FWindow && event->type() == QEvent::ActivationChange
        && FWindow.isActiveWindow() && !std::exchange(FToldStart, true))
        LevelOnBoard();
    return false;
}
