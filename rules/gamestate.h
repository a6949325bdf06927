// The state of a running game, with the values every run starts from. Nothing here is saved.
#pragma once

struct GameState
{
    int CurrentLevel = 1;  // also the design that is loaded
    int Lives = 3;
    int Moves = 0;         // counts the whole game; only a new game resets it
    int BestLevel = 0;     // today's best game; 0 while no game has ended
    int BestMoves = 0;
    bool LevelComplete = false;  // the board is closed: level solved or game over
    bool GameOver = false;
    bool GameInProgress = false; // a tile was pressed since the game started
    bool Unlocked11 = false;
    bool Unlocked21 = false;
    bool Unlocked31 = false;
    bool Unlocked41 = false;
};
