// The game's flow decisions as plain functions: where a new game starts, how a finished game
// compares with today's best, what name the best-game panel shows, and the level passwords.
#pragma once

#include "rules/gamestate.h"

#include <QString>
#include <optional>

constexpr int StartLives = 3;
constexpr int LevelsPerBlock = 10;
constexpr int BestNameLength = 19;

// The two boards of the game over: the face shown with the message, then the frame that stays
// behind today's best game until the next game starts.
constexpr int LostGameDesign = 52;
constexpr int GameOverDesign = 51;

// A new game starts at the first level of the current block of ten; 10, 20, 30 and 40 count
// with the block after them. Level 50 has no block after it, so a new game there starts at 41.
int NewGameLevel(int currentLevel);

// Whether the next-level step may go on from this level: after the last level there is none.
bool HasNextLevel(int currentLevel);

enum class BestOutcome { Beaten, Equalled, NotBeaten };

// The level reached decides first; at the same level fewer moves are better.
BestOutcome CompareWithBest(int level, int moves, int bestLevel, int bestMoves);

// The name kept for today's best game: the first 19 characters as typed, blanks included, and
// nothing for nothing typed. A character outside the Basic Multilingual Plane counts as one and
// is never cut in half. A control character or a line break among them is kept as a blank:
// drawn, it would be an empty box, or a tab or a break that moves the rest of the name out of
// its panel.
QString BestName(const QString &typed);

// The start levels that a password unlocks: 11, 21, 31 and 41.
bool IsPasswordLevel(int startLevel);

// The password of a start level, in lower case as stored.
QString PasswordFor(int startLevel);

// Passwords match without regard to the case of the letters a to z; nothing is trimmed.
bool PasswordMatches(const QString &stored, const QString &typed);

// Whether a game may start at this level without its password: level 1 always may.
bool IsUnlocked(const GameState &state, int startLevel);

// A correct password unlocks its start level and every lower one.
void UnlockUpTo(GameState &state, int startLevel);

// The start level whose password is announced after solving level 10, 20, 30 or 40: the level
// after it. Nothing after any other level.
std::optional<int> AnnouncedStart(int levelSolved);

// A start level's password as it is announced: in capitals.
QString AnnouncedPassword(int startLevel);
