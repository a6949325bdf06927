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
// While a box or a dialog has the keys, the tiles' news waits for the window to have them again,
// and comes after the words held for it: told at once, a new level's worth of tiles floods the
// screen reader just as it comes back to the window, and in a flood Orca drops what the game says.
// The window's first level is told at once: nothing has been heard of the board yet.
void TNarrator::TilesShown(const TGameChanges &changes)
{
    if (FToldStart && !FSpeech.Back()) {
        const bool waiting = !FWaitingTiles.empty();
        FWaitingTiles.insert(FWaitingTiles.end(), changes.Tiles.begin(), changes.Tiles.end());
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

void TNarrator::StepShown(const TGameChanges &changes)
{
    const BoardFlags &board = FGame.Board();
    if (!QAccessible::isActive())
        return;
    const bool loaded = changes.Has(GameEvent::LevelStarted) || changes.Has(GameEvent::LevelRestarted);
    if (!loaded && changes.Pressed != NoTile && Contains(changes.Tiles, changes.Pressed)) {
        const TileFlags &tile = board[changes.Pressed];
        SayNow(FBoard.BoardTiles()[changes.Pressed],
               PressSpokenText(tile.State, tile.Blocker, SeenChanges(changes, board), LitCount(board)));
    }
    QStringList said;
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
        FSpeech.SayWhenBack(said.join(u' '));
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

void TNarrator::LevelOnBoard()
{
    FSpeech.SayWhenBack(
        LevelStartText(FGame.State().CurrentLevel, LitCount(FGame.Board()), FGame.State().Lives));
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
