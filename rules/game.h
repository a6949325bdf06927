// The game as one model: the board, the counters, today's best game and the unlocked start
// levels, changed only by the game's own steps, each of which reports what it changed.
#pragma once

#include "rules/flow.h"
#include "rules/gamestate.h"
#include "rules/levels.h"
#include "rules/pressrule.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

// Something that happened in the game, beyond tiles and counters changing.
enum class GameEvent {
    LevelClosed,    // the board closed on a solved level
    LevelStarted,   // a level was loaded to be played: a new game or the next level
    LevelRestarted, // the level was loaded again for a life
    GameLost,       // no life was left: the game is over
    RecordBeaten,   // the game just lost beat today's best game
    BestGameNamed,  // today's best game has its player's name
    BestGameShown,  // the game over is done and today's best game covers the board
};

// Where the game stands: what the board is open to, and what covers it.
enum class GamePhase {
    Playing,       // the board is open to presses
    LevelClosed,   // the level is solved: the banner and the next-level button are up
    GameOver,      // the game is lost and its outcome is being told; the lost-game face is up
    BestGameShown, // today's best game covers the board until the next game
};

// What one step of the game changed, for whatever shows the game.
struct TGameChanges
{
    std::vector<int> Tiles;  // board indices whose flags changed, each once, in ascending order
    int Pressed = NoTile;    // the tile the step pressed, changed or not
    bool Counters = false;   // the level, the moves or the lives are due on the status line
    std::vector<GameEvent> Events;

    bool Has(GameEvent event) const;
};

// The state is the game's own: everyone reads it through State(), and only the steps below
// write it.
class TGame : public QObject, private GameState
{
    Q_OBJECT

public:
    TGame();

    const GameState &State() const { return *this; }

    // The catalogue every load reads; the author's build and tests may change a design in it.
    std::unique_ptr<Levels> LevelList = std::make_unique<Levels>();

    const BoardFlags &Board() const { return FBoard; }
    // The name today's best game shows; empty while no record has been named.
    const QString &BestPlayer() const { return FBestPlayer; }
    // Today's best game covers the board, from the end of a game over to the next game.
    bool BestGameShown() const { return FBestGameShown; }
    GamePhase Phase() const;

    // No tile other than a blocker is lit.
    bool LevelSolved() const;

    // --- The game's steps. Each reports what it changed through Changed once it is done, and
    // also when a bad design stops it halfway, with what it had changed by then. Changed is
    // the one way a step's report goes out; a step that returns something returns only its
    // answer. ---

    // Any press marks the game as under way. On an open board a press on a tile that is not a
    // blocker inverts it and its neighbours and counts one move. A press that leaves the level
    // solved closes it, in the same step; so does a press on a board closed on a solved level,
    // so that a tenth level's password comes up once more.
    void Press(int index);
    // The authors' press: the tile becomes a blocker and no move counts; a blocker on the last
    // lit tile closes the level as a press does.
    void PlaceBlocker(int index);
    // The authors' clean board: every tile dark, no blocker; level, moves and a closed board stay.
    void ClearBoard();

    // Every tile takes its flags from the level's design. A design character that is not a digit
    // stops the load at that tile, with EConvertError: the tiles before it are loaded, the rest
    // keep what they had.
    void LoadLevel(int level);
    // The next level, with lives, moves and the game's progress carried over. After the last
    // level there is none, and nothing changes.
    void NextLevel();
    // A new game at `level`: full lives, no moves, an open board. Today's best game and the
    // unlocked start levels survive it.
    void StartGame(int level);
    // The level again for one life. With no life left nothing changes and the answer is false:
    // the restart ends the game instead.
    bool RestartLevel();

    // The game over, in three steps around what the player is told and asked. First the game is
    // compared with today's best and the lost-game face goes on the board; the status line keeps
    // the level reached, the game's moves and no lives.
    BestOutcome EndGame();
    // The name typed for a record, cut to the length the panel shows.
    void NameBestGame(const QString &typed);
    // Last, the board behind today's best game, which covers it until the next game starts.
    void ShowBestGame();

    // A correct password unlocks its start level and every lower one.
    void Unlock(int startLevel);
    bool Unlocked(int startLevel) const;

signals:
    void Changed(const TGameChanges &changes);

private:
    void SetTile(int index, TileFlags flags);
    // The board closes on the solved level, unless the game is over.
    void CloseIfSolved();
    void LoadDesign(int level);
    void Report(GameEvent event);
    // Runs one step and reports what it changed, also when the step fails.
    template <typename Step>
    auto Perform(Step step);
    void Publish();

    BoardFlags FBoard{};
    QString FBestPlayer;
    bool FBestGameShown = false;
    int FLevelReached = 0; // kept from EndGame until the best game is shown
    TGameChanges FChanges;
};
