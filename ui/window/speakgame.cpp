// What a screen reader is told, all from here: what each step of the game did, from the game's
// report, and where the keyboard's cursor has come to. The board's tiles tell their own changes
// through the same report.
#include "ui/access/boardaccessible.h"
#include "ui/access/boardcursor.h"
#include "ui/words/spokenwords.h"
#include "ui/access/speech.h"
#include "ui/window/mainwindow.h"
#include "ui/window/speakgame.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QLabel>

#include <algorithm>

namespace {

// How long a screen reader (Orca, measured) takes to settle on a window come to the front.
constexpr int HeldWordsDelayMs = 300;

bool Contains(const std::vector<int> &tiles, int index)
{
    return std::find(tiles.begin(), tiles.end(), index) != tiles.end();
}

// Where the screen reader's focus is: the cursor's tile, the control holding the keys, or the
// window itself.
QWidget *SpeechPlace(TForm1 &form)
{
    if (form.CursorTile() != NoTile)
        return form.Blocks[form.CursorTile()];
    if (QWidget *focus = form.focusWidget(); focus && focus->isVisible())
        return focus;
    return &form;
}

QString BestGameText(const TForm1 &form)
{
    return QStringLiteral("Today's best game, Level %1, %2, %3")
        .arg(form.lbLevel->text(), Counted(form.BestMoves, "move", "moves"), form.lbName->text());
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

QString PressSpokenText(bool lit, bool blocker, int changedTiles, int litTiles)
{
    const char *state = blocker ? "blocker" : lit ? "lit" : "dark";
    return QStringLiteral("%1, %2 changed, %3 lit")
        .arg(QLatin1String(state), Counted(changedTiles, "tile", "tiles"))
        .arg(litTiles);
}

// Once the game is over the board shows a picture, not a level: its tiles keep quiet, or a screen
// reader, busy with a hundred tiles nobody plays, would drop what the game over says. When a level
// is back, a tile speaks only if it stands otherwise than before the game was lost.
void TForm1::TellTiles(const TGameChanges &changes)
{
    FTileNews.Tell(Blocks, changes.Tiles, GameOver);
}

void TForm1::SpeakGame(const TGameChanges &changes)
{
    if (!QAccessible::isActive())
        return;
    const bool loaded = changes.Has(GameEvent::LevelStarted) || changes.Has(GameEvent::LevelRestarted);
    if (!loaded && changes.Pressed != NoTile && Contains(changes.Tiles, changes.Pressed)) {
        const TileFlags &tile = Game.Board()[changes.Pressed];
        Announce(Blocks[changes.Pressed],
                 PressSpokenText(tile.State, tile.Blocker, SeenChanges(changes, Game.Board()),
                                 LitCount(Game.Board())));
    }
    QStringList said;
    if (changes.Has(GameEvent::LevelClosed)) {
        said << QStringLiteral("Level complete!");
        if (!Panel3->isHidden())
            said << PanelText(Panel3);
    }
    if (loaded)
        said << LevelStartText(CurrentLevel, LitCount(Game.Board()), Lives);
    if (changes.Has(GameEvent::BestGameShown))
        said << BestGameText(*this);
    if (!said.isEmpty())
        Tell(said.join(u' '));
}

// The cursor's tile takes the screen reader's focus; the first time, the way to play by keys
// is told as well.
void TForm1::SpeakCursor(int index)
{
    TellFocus(Blocks[index]);
    if (!std::exchange(FToldKeys, true))
        Announce(Blocks[index], BoardKeysHelp());
}

// Against the edge the cursor stays, and the player hears that with the tile it is on.
void TForm1::SpeakEdge(int index)
{
    const TileFlags &tile = Game.Board()[index];
    Announce(Blocks[index], QStringLiteral("Edge, %1").arg(TileSpokenText(index, tile.State, tile.Blocker)));
}

void TForm1::SpeakAnswer(BoardKey question, int index)
{
    const BoardFlags &board = Game.Board();
    switch (question) {
    case BoardKey::ReadLit:
        Announce(Blocks[index], LitTilesText(board));
        break;
    case BoardKey::ReadRow:
        Announce(Blocks[index], RowText(board, TileRow(index)));
        break;
    case BoardKey::ReadColumn:
        Announce(Blocks[index], ColumnText(board, TileColumn(index)));
        break;
    case BoardKey::ReadStatus:
        Announce(Blocks[index], StatusText(CurrentLevel, Moves, Lives, LitCount(board)));
        break;
    default:
        break;
    }
}

// The level on the board as a start says it: "Level 2, 25 lit, 3 lives".
void TForm1::SpeakLevel()
{
    Tell(LevelStartText(CurrentLevel, LitCount(Game.Board()), Lives));
}

// What the game tells while its window is not at the front (a box has just closed, or the window
// is opening) waits for the window: a screen reader passes over what an inactive window says,
// and the window coming back to the front would cut it short.
void TForm1::Tell(const QString &text)
{
    if (isActiveWindow())
        Announce(SpeechPlace(*this), text);
    else
        FHeldWords << text;
}

// Told once the keys are back where they belong and that place has been read.
void TForm1::TellHeldWords()
{
    if (!isActiveWindow())
        return;
    for (const QString &text : std::exchange(FHeldWords, {}))
        Announce(SpeechPlace(*this), text);
}

// The first time the window comes to the front, the player hears the level it opens on.
void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (!std::exchange(FToldStart, true))
        SpeakLevel();
    // Once the keys' new place has been told and the screen reader has taken in the window: a
    // screen reader passes over what is said while it does.
    QTimer::singleShot(HeldWordsDelayMs, this, &TForm1::TellHeldWords);
}
