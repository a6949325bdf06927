// How long the solver takes: the whole catalogue, and the largest null space it still searches.
#include "rules/levels.h"
#include "rules/solver.h"

#include <benchmark/benchmark.h>

namespace {

// Levels 1 to 50 solved from their designs, fewest presses included.
void SolveAllPlayableLevels(benchmark::State &state)
{
    const Levels levels;
    for (auto _ : state) {
        for (int level = 1; level <= PlayableLevels; ++level)
            benchmark::DoNotOptimize(SolveDesign(levels.LevelData[level - 1]));
    }
}
BENCHMARK(SolveAllPlayableLevels)->Unit(benchmark::kMillisecond);

// The worst case the solver searches: blockers everywhere but 20 walled-in lit pairs, each
// pair one dimension of the null space, so 2^20 combinations are tried.
void SolveLargestSearchedNullSpace(benchmark::State &state)
{
    constexpr int PairsPerRow = 4;
    constexpr int PairColumnStride = 3;
    QString design(TileCount, u'2');
    for (int k = 0; k < MaxSearchedNullSpaceDimension; ++k) {
        const int tile = TileIndex(2 * (k / PairsPerRow), PairColumnStride * (k % PairsPerRow));
        design[tile] = u'1';
        design[tile + 1] = u'1';
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveDesign(design));
}
BENCHMARK(SolveLargestSearchedNullSpace)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
