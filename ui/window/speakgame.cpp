// What a screen reader is told, all from here: what each step of the game did, from the game's
// report, and where the keyboard's cursor has come to. The board's tiles tell their own changes
// through the same report.
#include "ui/access/boardaccessible.h"
#include "ui/access/boardcursor.h"
#include "ui/access/speech.h"
#include "ui/window/mainwindow.h"
#include "ui/window/speakgame.h"

#include <QAccessible>
#include <QLabel>

#include <algorithm>

namespace {

int LitTiles(const BoardFlags &board)
{
    return int(std::count_if(board.begin(), board.end(),
                             [](const TileFlags &tile) { return tile.State && !tile.Blocker; }));
}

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
    return QStringLiteral("Today's best game: %1 %2, %3 %4, %5 %6")
        .arg(form.Label2->text(), form.lbLevel->text(), form.Label3->text(), form.lbMoves->text(),
             form.Label4->text(), form.lbName->text());
}

} // namespace

QString PressSpokenText(bool lit, bool blocker, int changedTiles, int litTiles)
{
    const char *state = blocker ? "blocker" : lit ? "lit" : "dark";
    return QStringLiteral("%1; %2 %3 changed; %4 lit")
        .arg(QLatin1String(state))
        .arg(changedTiles)
        .arg(QLatin1String(changedTiles == 1 ? "tile" : "tiles"))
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
                 PressSpokenText(tile.State, tile.Blocker, int(changes.Tiles.size()),
                                 LitTiles(Game.Board())));
    }
    QStringList said;
    if (changes.Has(GameEvent::LevelClosed)) {
        said << QStringLiteral("Level complete!");
        if (!Panel3->isHidden())
            said << PanelText(Panel3);
    }
    if (changes.Has(GameEvent::LevelStarted))
        said << StatusPanels[0]->text();
    if (changes.Has(GameEvent::LevelRestarted))
        said << StatusPanels[2]->text();
    if (changes.Has(GameEvent::BestGameShown))
        said << BestGameText(*this);
    if (!said.isEmpty())
        Announce(SpeechPlace(*this), said.join(u' '));
}

// The cursor's tile takes the screen reader's focus; the first time, the way to play by keys
// is told as well.
void TForm1::SpeakCursor(int index)
{
    TellFocus(Blocks[index]);
    if (!std::exchange(FToldKeys, true))
        Announce(Blocks[index], BoardKeysHelp());
}
