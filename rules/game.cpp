// The game as one model: its steps, each changing the state and reporting what it changed.
#include "rules/game.h"

#include "rules/design.h"

#include <algorithm>

// Runs the game as steps on one private state. Most public steps wrap their work in Perform:
// SetTile, Report and direct writes gather the changes in FChanges, and Publish sends them out in
// one Changed signal at the end. Step bodies use private helpers such as LoadDesign and
// CloseIfSolved, because calling another public step inside would publish early and split the
// report. Unlock works outside Perform and emits nothing.
bool TGameChanges::Has(GameEvent event) const
{
    return std::find(Events.begin(), Events.end(), event) != Events.end();
}

TGame::TGame() = default;

bool TGame::LevelSolved() const
{
    return BoardSolved(FBoard);
}

GamePhase TGame::Phase() const
{
    // The order matters because the flags overlap: EndGame sets both GameOver and LevelComplete,
    // and ShowBestGame leaves them set when it adds FBestGameShown.
    if (FBestGameShown)
        return GamePhase::BestGameShown;
    if (GameOver)
        return GamePhase::GameOver;
    return LevelComplete ? GamePhase::LevelClosed : GamePhase::Playing;
}

// The step's answer, if it has one, is returned once its report is out.
template <typename Step>
auto TGame::Perform(Step step)
{
    try {
        // A void result can't be held in a variable while the report goes out, so steps without an
        // answer need their own branch.
        if constexpr (std::is_void_v<decltype(step())>) {
            step();
            Publish();
        } else {
            auto result = step();
            Publish();
            return result;
        }
    } catch (...) {
        Publish();
        throw;
    }
}

// Every step is reported, even one that changed nothing: what shows the game checks it anew.
void TGame::Publish()
{
    // FChanges is emptied before the signal, so a slot that starts another step gathers a fresh
    // report instead of adding to this one.
    TGameChanges changes = std::exchange(FChanges, {});
    // InvertedTiles names the pressed tile first: a press on 60 gathers 60, 59, 61, 49, 71 and is
    // reported as 49, 59, 60, 61, 71.
    std::sort(changes.Tiles.begin(), changes.Tiles.end());
    emit Changed(changes);
}

void TGame::Report(GameEvent event)
{
    FChanges.Events.push_back(event);
}

void TGame::SetTile(int index, TileFlags flags)
{
    TileFlags &tile = FBoard[index];
    if (tile.State == flags.State && tile.Blocker == flags.Blocker)
        return;
    tile = flags;
    if (std::find(FChanges.Tiles.begin(), FChanges.Tiles.end(), index) == FChanges.Tiles.end())
        FChanges.Tiles.push_back(index);
}

void TGame::Press(int index)
{
    Perform([&] {
        FChanges.Pressed = index;
        GameInProgress = true;
        if (!LevelComplete && !FBoard[index].Blocker) {
            // The new board is worked out on a copy, and its tiles are then set one by one through
            // SetTile, which is what puts them in the report.
            const BoardFlags after = BoardAfterPress(FBoard, index);
            for (int tile : InvertedTiles(index))
                SetTile(tile, after[tile]);
            ++Moves;
            FChanges.Counters = true;
        }
        CloseIfSolved();
    });
}

void TGame::PlaceBlocker(int index)
{
    Perform([&] {
        FChanges.Pressed = index;
        GameInProgress = true;
        if (!LevelComplete && !FBoard[index].Blocker)
            SetTile(index, {.State = false, .Blocker = true});
        CloseIfSolved();
    });
}

void TGame::CloseIfSolved()
{
    if (GameOver || !LevelSolved())
        return;
    LevelComplete = true;
    Report(GameEvent::LevelClosed);
}

void TGame::ClearBoard()
{
    Perform([&] {
        for (int k = 0; k < TileCount; ++k)
            SetTile(k, {});
    });
}

void TGame::LoadDesign(int level)
{
    // Outside levels 1 to 60, at throws std::out_of_range. An empty slot gets past it and fails at
    // tile 0 with EConvertError.
    const QString &design = LevelList->LevelData.at(level - 1);
    for (int k = 0; k < TileCount; ++k)
        SetTile(k, TileFromValue(DesignValue(design, k)));
}

void TGame::LoadLevel(int level)
{
    Perform([&] { LoadDesign(level); });
}

// The status line follows once the level is on the board: a load that fails leaves it showing
// the level before.
void TGame::NextLevel()
{
    Perform([&] {
        if (!HasNextLevel(CurrentLevel))
            return;
        LevelComplete = false;
        ++CurrentLevel;
        LoadDesign(CurrentLevel);
        FChanges.Counters = true;
        Report(GameEvent::LevelStarted);
    });
}

void TGame::StartGame(int level)
{
    Perform([&] {
        CurrentLevel = level;
        Lives = StartLives;
        Moves = 0;
        GameOver = false;
        LevelComplete = false;
        FBestGameShown = false;
        GameInProgress = false;
        LoadDesign(CurrentLevel);
        FChanges.Counters = true;
        Report(GameEvent::LevelStarted);
    });
}

// Moves made so far still count.
bool TGame::RestartLevel()
{
    return Perform([&] {
        // Tested before the life is taken, so Lives never goes below 0: from 3, three restarts
        // succeed and the fourth answers false.
        if (Lives == 0)
            return false;
        --Lives;
        LevelComplete = false;
        LoadDesign(CurrentLevel);
        FChanges.Counters = true;
        Report(GameEvent::LevelRestarted);
        return true;
    });
}

BestOutcome TGame::EndGame()
{
    return Perform([&] {
        // Saved before CurrentLevel is overwritten below; ShowBestGame puts it back.
        FLevelReached = CurrentLevel;
        // BestLevel starts at 0, so the first game to end at level 1 or above beats it whatever
        // its moves.
        const BestOutcome outcome = CompareWithBest(FLevelReached, Moves, BestLevel, BestMoves);
        if (outcome == BestOutcome::Beaten) {
            BestLevel = FLevelReached;
            BestMoves = Moves;
        }
        // From here CurrentLevel names a design, not the level reached. Counters stays unset, so
        // this step doesn't call for 52 on the status line.
        CurrentLevel = LostGameDesign;
        LevelComplete = true;
        GameOver = true;
        LoadDesign(CurrentLevel);
        Report(GameEvent::GameLost);
        if (outcome == BestOutcome::Beaten)
            Report(GameEvent::RecordBeaten);
        return outcome;
    });
}

void TGame::NameBestGame(const QString &typed)
{
    Perform([&] {
        FBestPlayer = BestName(typed);
        Report(GameEvent::BestGameNamed);
    });
}

void TGame::ShowBestGame()
{
    Perform([&] {
        // CurrentLevel is 51 only while the design loads, then returns to the level EndGame kept.
        CurrentLevel = GameOverDesign;
        LoadDesign(CurrentLevel);
        GameInProgress = false;
        CurrentLevel = FLevelReached;
        FBestGameShown = true;
        Report(GameEvent::BestGameShown);
    });
}

void TGame::Unlock(int startLevel)
{
    UnlockUpTo(*this, startLevel);
}

bool TGame::Unlocked(int startLevel) const
{
    return IsUnlocked(*this, startLevel);
}
