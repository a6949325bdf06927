// Prints, for every design in the catalogue, whether it can be solved and with how few presses.
#include "rules/levels.h"
#include "rules/solver.h"

#include <iostream>
#include <string>

namespace {

std::string PressList(const std::vector<int> &presses)
{
    std::string list;
    for (int press : presses) {
        if (!list.empty())
            list += ' ';
        list += std::to_string(press);
    }
    return list;
}

// e.g. "level 1: solvable, null space 6, fewest presses 1 (60)"
std::string Report(int level, const Solution &solution)
{
    std::string line = "level " + std::to_string(level) + ": "
                       + (solution.Solvable ? "solvable" : "unsolvable")
                       + ", null space " + std::to_string(solution.NullSpaceDimension);
    if (!solution.Solvable)
        return line;
    line += solution.Fewest ? ", fewest presses " : ", presses (null space too large to search) ";
    return line + std::to_string(solution.Presses.size()) + " (" + PressList(solution.Presses) + ")";
}

} // namespace

int main()
{
    const Levels levels;
    for (int level = 1; level <= DesignCount; ++level)
        std::cout << Report(level, SolveDesign(levels.LevelData[level - 1])) << '\n';
    return 0;
}
