// The level authors' readout: whether the board as it stands can be solved, and in how few presses.
#include "designer/readout.h"

#include "rules/solver.h"

QString SolvabilityText(const BoardFlags &board)
{
    const Solution solution = SolveBoard(board);
    if (!solution.Solvable)
        return QStringLiteral("Not solvable");
    const auto presses = static_cast<int>(solution.Presses.size());
    if (presses == 0)
        return QStringLiteral("Already solved");
    // Beyond the solver's search the count is one way to solve it, not necessarily the shortest.
    const QString count = solution.Fewest ? QString::number(presses)
                                          : QStringLiteral("at most %1").arg(presses);
    return QStringLiteral("Solvable in %1 %2")
        .arg(count, presses == 1 ? QStringLiteral("press") : QStringLiteral("presses"));
}
