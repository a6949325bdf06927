// How the window tests play: keys as the player types them, the solver's presses on the real
// tiles, and a game played on to its game over.
#pragma once

#include "support/fixture.h"

#include "rules/flow.h"
#include "rules/game.h"
#include "rules/solver.h"
#include "ui/access/boardcursor.h"
#include "ui/words/shownwords.h"

#include <QTest>
#include <QWindow>

// A new game at `level`, as a starting level begins one: the level as if the player had got
// there, without playing the levels before it.
inline void GoToLevel(TForm1 &form, int level)
{
    form.StartGame(level);
}

// A key as the player types it: through the window system to whoever holds the focus.
inline void Key(TForm1 &form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), Qt::Key(key), modifiers);
}

// Walks the keyboard's cursor to `target` with the arrows, rows first; false if it gets stuck.
inline bool WalkTo(TForm1 &form, int target)
{
    for (int step = 0; step < 2 * BoardSize && form.BoardCursor->Index() != target; ++step) {
        const int at = form.BoardCursor->Index();
        if (TileRow(at) != TileRow(target))
            Key(form, TileRow(target) < TileRow(at) ? Qt::Key_Up : Qt::Key_Down);
        else
            Key(form, TileColumn(target) < TileColumn(at) ? Qt::Key_Left : Qt::Key_Right);
    }
    return form.BoardCursor->Index() == target;
}

// A key reaches the window's actions only while the window is active: the game makes it active
// again whenever one of its boxes closes.
inline void PressCtrl(TForm1 &form, Qt::Key key)
{
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, key, Qt::ControlModifier);
}

// Presses the fewest tiles that solve the board as the tiles show it, on the real tiles: the
// level closes on the last of them.
inline void SolveOnTheTiles(TForm1 &form)
{
    const Solution solution = SolveBoard(BoardOf(form));
    QVERIFY(solution.Solvable);
    for (int index : solution.Presses)
        PressTile(form, index);
    QVERIFY(form.Game.State().LevelComplete);
    QVERIFY2(BoardOf(form) == form.Game.Board(), "the tiles do not show the game's board");
}

// The last level, set as the game sets a starting level, solved on the tiles: the credits come up.
inline void ReachTheCredits(TForm1 &form)
{
    GoToLevel(form, PlayableLevels);
    SolveOnTheTiles(form);
    QVERIFY(form.Panel3->isVisible());
}

// The restarts spend every life and the one after them ends the game, as a player loses it. The
// game-over message, and the name dialog when the game beats today's best, are answered by
// `answerer`: from its queue, else a message gets OK and the dialog is closed. Done once today's
// best game covers the board.
inline void LoseToTodaysBest(TForm1 &form, ModalAnswerer &answerer)
{
    const qsizetype told = answerer.Shown.size();
    for (int restart = 0; restart <= StartLives; ++restart)
        PressCtrl(form, Qt::Key_R);
    QTRY_COMPARE(form.Game.Phase(), GamePhase::BestGameShown);
    QVERIFY2(BoardOf(form) == form.Game.Board(), "the tiles do not show the game's board");
    const QStringList gameOver = {GameOverMessage(BestOutcome::Beaten), GameOverMessage(BestOutcome::Equalled),
                                  GameOverMessage(BestOutcome::NotBeaten)};
    QVERIFY2(answerer.Shown.size() > told && gameOver.contains(answerer.Shown.at(told)),
             "the game over told the player nothing");
}
