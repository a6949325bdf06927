// Which tiles to press to solve a board: linear algebra over GF(2), then the fewest presses.
#include "rules/solver.h"

#include "rules/design.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdint>

namespace {

// A set of presses, one bit per tile index. Pressing a tile twice undoes it, so a set says all.
using PressSet = std::bitset<TileCount>;

// One tile that counts: the presses that invert it must add up to its lit state.
struct Equation
{
    PressSet Presses;
    bool Lit = false;
};

// One equation per non-blocker tile. A blocker is never pressed, so it is in no equation's
// presses, and it never counts, so it has no equation of its own.
std::vector<Equation> BuildEquations(const BoardFlags &board)
{
    std::array<Equation, TileCount> byTile;
    for (int press = 0; press < TileCount; ++press) {
        if (board[press].Blocker)
            continue;
        for (int tile : InvertedTiles(press))
            byTile[tile].Presses.set(press);
    }
    std::vector<Equation> equations;
    for (int tile = 0; tile < TileCount; ++tile) {
        if (!board[tile].Blocker)
            equations.push_back({byTile[tile].Presses, board[tile].State});
    }
    return equations;
}

// Gauss-Jordan elimination. Afterwards equation r (r < the returned pivots' count) is the only
// one holding press pivots[r]; the equations after those have no presses left.
std::vector<int> Eliminate(std::vector<Equation> &equations)
{
    std::vector<int> pivots;
    for (int press = 0; press < TileCount && pivots.size() < equations.size(); ++press) {
        const auto rank = static_cast<std::ptrdiff_t>(pivots.size());
        const auto found = std::find_if(equations.begin() + rank, equations.end(),
                                        [press](const Equation &e) { return e.Presses.test(press); });
        if (found == equations.end())
            continue; // a free press: every value of it can be made up for by the pivots
        std::iter_swap(equations.begin() + rank, found);
        const Equation pivot = equations[rank];
        for (Equation &equation : equations) {
            if (&equation != &equations[rank] && equation.Presses.test(press)) {
                equation.Presses ^= pivot.Presses;
                equation.Lit ^= pivot.Lit;
            }
        }
        pivots.push_back(press);
    }
    return pivots;
}

// A lit tile left with no presses that can reach it: no set of presses solves the board.
bool Contradicts(const std::vector<Equation> &equations, std::size_t rank)
{
    return std::any_of(equations.begin() + static_cast<std::ptrdiff_t>(rank), equations.end(),
                       [](const Equation &e) { return e.Lit; });
}

// The solution that leaves every free press unpressed.
PressSet ParticularSolution(const std::vector<Equation> &equations, const std::vector<int> &pivots)
{
    PressSet presses;
    for (std::size_t r = 0; r < pivots.size(); ++r)
        presses[pivots[r]] = equations[r].Lit;
    return presses;
}

// One press pattern per free press that leaves the board unchanged: the free press itself plus
// the pivot presses that undo what it inverts.
std::vector<PressSet> NullSpaceBasis(const BoardFlags &board, const std::vector<Equation> &equations,
                                     const std::vector<int> &pivots)
{
    PressSet pivotPresses;
    for (int press : pivots)
        pivotPresses.set(press);
    std::vector<PressSet> basis;
    for (int press = 0; press < TileCount; ++press) {
        if (board[press].Blocker || pivotPresses.test(press))
            continue;
        PressSet pattern;
        pattern.set(press);
        for (std::size_t r = 0; r < pivots.size(); ++r)
            pattern[pivots[r]] = equations[r].Presses.test(press);
        basis.push_back(pattern);
    }
    return basis;
}

// Every solution is one solution plus a combination of the basis: try them all in Gray-code
// order, where each step adds or removes exactly one basis pattern, and keep the shortest.
PressSet FewestPresses(PressSet presses, const std::vector<PressSet> &basis)
{
    PressSet best = presses;
    std::size_t bestCount = best.count();
    const std::uint32_t combinations = std::uint32_t{1} << basis.size();
    for (std::uint32_t step = 1; step < combinations; ++step) {
        presses ^= basis[std::countr_zero(step)];
        if (presses.count() < bestCount) {
            best = presses;
            bestCount = best.count();
        }
    }
    return best;
}

std::vector<int> TileList(const PressSet &presses)
{
    std::vector<int> tiles;
    for (int tile = 0; tile < TileCount; ++tile) {
        if (presses.test(tile))
            tiles.push_back(tile);
    }
    return tiles;
}

} // namespace

Solution SolveBoard(const BoardFlags &board)
{
    // 1. Write the board as equations over GF(2): the presses that reach each counting tile.
    std::vector<Equation> equations = BuildEquations(board);
    // 2. Eliminate; the presses without a pivot are free and span the null space.
    const std::vector<int> pivots = Eliminate(equations);
    const std::vector<PressSet> basis = NullSpaceBasis(board, equations, pivots);
    Solution solution;
    solution.NullSpaceDimension = static_cast<int>(basis.size());
    // 3. A lit tile no press can reach any more: unsolvable.
    if (Contradicts(equations, pivots.size()))
        return solution;
    solution.Solvable = true;
    // 4. One solution, then the shortest of all, when the null space is small enough to search.
    PressSet presses = ParticularSolution(equations, pivots);
    solution.Fewest = solution.NullSpaceDimension <= MaxSearchedNullSpaceDimension;
    if (solution.Fewest)
        presses = FewestPresses(presses, basis);
    solution.Presses = TileList(presses);
    return solution;
}

Solution SolveDesign(const QString &design)
{
    const std::optional<BoardFlags> board = ParseDesign(design);
    if (!board)
        return {};
    return SolveBoard(*board);
}
