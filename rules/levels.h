// The level catalogue: which design each level number loads.
#pragma once

#include <QString>
#include <array>

// Levels 1 to 50 are played; 51 and 52 belong to the game over; slots 53 to 60 stay empty.
constexpr int PlayableLevels = 50;
constexpr int DesignCount = 52;
constexpr int LevelSlots = 60;

class Levels
{
public:
    Levels();

    // The design of level n is in slot n - 1.
    std::array<QString, LevelSlots> LevelData;
};
