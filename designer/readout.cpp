// The level authors' readout: whether the board as it stands can be solved, and in how few presses.
#include "designer/readout.h"

#include "rules/solver.h"
#include "designer/designer.h"
#include "ui/application.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QMenu>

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

void AddSolvabilityReadout(TForm1 &form)
{
    form.Special1->addSeparator()->setObjectName(QStringLiteral("N3"));
    QAction *readout = form.Special1->addAction(QString());
    readout->setObjectName(QStringLiteral("Solvability1"));
    readout->setEnabled(false);
    QObject::connect(form.Special1, &QMenu::aboutToShow, readout,
                     Guarded([&form, readout] { readout->setText(SolvabilityText(form.Game.Board())); }));
}
