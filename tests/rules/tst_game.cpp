// The game as one model, played without a window: its steps, and what each reports.
#include "rules/design.h"
#include "rules/game.h"
#include "rules/solver.h"

#include <QTest>

namespace {

// Every report the game sends, in order.
struct Reports
{
    explicit Reports(TGame &game)
    {
        QObject::connect(&game, &TGame::Changed, &Listening,
                         [this](const TGameChanges &changes) { All.push_back(changes); });
    }

    TGameChanges Last() const { return All.empty() ? TGameChanges{} : All.back(); }

    std::vector<GameEvent> Events() const
    {
        std::vector<GameEvent> events;
        for (const TGameChanges &changes : All)
            events.insert(events.end(), changes.Events.begin(), changes.Events.end());
        return events;
    }

    std::vector<TGameChanges> All;
    QObject Listening; // the reports stop coming once these are gone
};

BoardFlags Design(const TGame &game, int level)
{
    return *ParseDesign(game.LevelList->LevelData[level - 1]);
}

// The fewest presses that solve the board; the level closes on the last one and not before,
// in the press's own report.
void Solve(TGame &game)
{
    const Solution solution = SolveBoard(game.Board());
    QVERIFY(solution.Solvable);
    Reports reports(game);
    for (int index : solution.Presses) {
        QVERIFY(!game.State().LevelComplete);
        game.Press(index);
        const TGameChanges changes = reports.Last();
        QCOMPARE(changes.Pressed, index);
        QCOMPARE(changes.Has(GameEvent::LevelClosed), index == solution.Presses.back());
    }
    QVERIFY(game.State().LevelComplete);
}

std::vector<int> Differing(const BoardFlags &a, const BoardFlags &b)
{
    std::vector<int> tiles;
    for (int k = 0; k < TileCount; ++k)
        if (a[k].State != b[k].State || a[k].Blocker != b[k].Blocker)
            tiles.push_back(k);
    return tiles;
}

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void playsLevelsARestartAndAGameOverWithoutAWindow();
    void pressReportsTheTilesItChanged_data();
    void pressReportsTheTilesItChanged();
    void closedBoardTakesNoPressButMarksTheGame();
    void pressThatSolvesClosesTheLevelInTheSameReport();
    void loadReportsOnlyTheTilesThatChange();
    void badDesignStopsTheLoadWithTheTilesBeforeItReported();
    void lastLevelHasNoNextLevel();
    void authorsToolsChangeOnlyTheTiles();
};

// Guards against a game whose rules need a window: a whole game is played on the model alone,
// and every step reports the counters and events a window would show.
void TestGame::playsLevelsARestartAndAGameOverWithoutAWindow()
{
    TGame game;
    Reports reports(game);
    game.StartGame(1);
    QCOMPARE(game.Board(), Design(game, 1));
    QVERIFY(reports.Last().Counters);

    int moves = 0;
    for (int level : {1, 2}) {
        moves += int(SolveBoard(game.Board()).Presses.size());
        Solve(game);
        QVERIFY(game.State().LevelComplete);
        QVERIFY(reports.Last().Has(GameEvent::LevelClosed));
        game.NextLevel();
        QCOMPARE(game.State().CurrentLevel, level + 1);
        QVERIFY(!game.State().LevelComplete);
        QCOMPARE(game.Board(), Design(game, level + 1));
        QVERIFY(reports.Last().Counters);
    }
    QCOMPARE(game.State().Moves, moves);
    QVERIFY(game.State().GameInProgress);

    game.Press(0);
    QVERIFY(game.RestartLevel());
    QCOMPARE(game.State().Lives, 2);
    QCOMPARE(game.State().Moves, moves + 1); // a restart keeps the game's moves
    QCOMPARE(game.Board(), Design(game, 3));
    QVERIFY(reports.Last().Has(GameEvent::LevelRestarted));
    QVERIFY(game.RestartLevel());
    QVERIFY(game.RestartLevel());
    QCOMPARE(game.State().Lives, 0);
    reports.All.clear();
    QVERIFY(!game.RestartLevel()); // no life left: the game ends instead
    QCOMPARE(game.State().Lives, 0);
    QCOMPARE(reports.Last().Tiles, std::vector<int>{});

    QCOMPARE(game.EndGame(), BestOutcome::Beaten); // the first game of the day is the best
    QVERIFY(game.State().GameOver && game.State().LevelComplete);
    QCOMPARE(game.State().CurrentLevel, LostGameDesign);
    QCOMPARE(game.Board(), Design(game, LostGameDesign));
    QCOMPARE(game.State().BestLevel, 3);
    QCOMPARE(game.State().BestMoves, moves + 1);
    QVERIFY(!reports.Last().Counters); // the status line keeps the level reached and no lives
    game.NameBestGame(QStringLiteral("Ada"));
    QCOMPARE(game.BestPlayer(), QStringLiteral("Ada"));
    QVERIFY(!game.BestGameShown());
    game.ShowBestGame();
    QVERIFY(game.BestGameShown());
    QCOMPARE(game.State().CurrentLevel, 3);
    QCOMPARE(game.Board(), Design(game, GameOverDesign));
    QVERIFY(!game.State().GameInProgress);
    QCOMPARE(reports.Events(),
             (std::vector<GameEvent>{GameEvent::GameLost, GameEvent::RecordBeaten,
                                     GameEvent::BestGameNamed, GameEvent::BestGameShown}));

    game.StartGame(NewGameLevel(game.State().CurrentLevel));
    QVERIFY(!game.BestGameShown() && !game.State().GameOver);
    QCOMPARE(game.State().Lives, StartLives);
    QCOMPARE(game.State().Moves, 0);
    QCOMPARE(game.BestPlayer(), QStringLiteral("Ada")); // today's best survives a new game
}

void TestGame::pressReportsTheTilesItChanged_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("index");
    QTest::addColumn<std::vector<int>>("changed");
    QTest::newRow("top-left corner") << 1 << 0 << std::vector<int>{0, 1, 11};
    QTest::newRow("centre") << 1 << 60 << std::vector<int>{49, 59, 60, 61, 71};
    QTest::newRow("bottom edge") << 1 << 115 << std::vector<int>{104, 114, 115, 116};
    // A blocker neighbour's state flips with the press, though it keeps its blocker face.
    QTest::newRow("above a blocker") << 31 << 49 << std::vector<int>{38, 48, 49, 50, 60};
    QTest::newRow("on a blocker") << 31 << 60 << std::vector<int>{};
}

// Guards against a window repainting or announcing tiles a press never touched.
void TestGame::pressReportsTheTilesItChanged()
{
    QFETCH(int, level);
    QFETCH(int, index);
    QFETCH(std::vector<int>, changed);
    TGame game;
    game.StartGame(level);
    QCOMPARE(game.Board()[index].Blocker, changed.empty());
    const BoardFlags before = game.Board();
    Reports reports(game);
    game.Press(index);
    QCOMPARE(reports.All.size(), size_t(1));
    QCOMPARE(reports.Last().Tiles, changed);
    QCOMPARE(Differing(before, game.Board()), changed);
    QCOMPARE(game.Board(), BoardAfterPress(before, index));
    QCOMPARE(reports.Last().Counters, !changed.empty());
    QCOMPARE(game.State().Moves, changed.empty() ? 0 : 1);
    QVERIFY(game.State().GameInProgress);
}

// Guards against a closed board that takes a press, or a press that is not marked as play. A
// solved board pressed again closes again, so that a tenth level's password comes up once more.
void TestGame::closedBoardTakesNoPressButMarksTheGame()
{
    TGame game;
    game.StartGame(1);
    Solve(game);
    const BoardFlags before = game.Board();
    const int moves = game.State().Moves;
    Reports reports(game);
    game.Press(60);
    QCOMPARE(game.Board(), before);
    QCOMPARE(game.State().Moves, moves);
    QVERIFY(game.State().GameInProgress);
    QVERIFY(reports.Last().Tiles.empty());
    QVERIFY(!reports.Last().Counters);
    QCOMPARE(reports.Last().Pressed, 60);
    QVERIFY(reports.Last().Has(GameEvent::LevelClosed));
    QCOMPARE(game.Phase(), GamePhase::LevelClosed);
}

// Guards against a solved level left open for the window to close, and a report that leaves out
// the press or the tiles: the press that solves is one report with all three. A game that is over
// never closes, even on a board with nothing lit, and a blocker on the last lit tile closes the
// level too.
void TestGame::pressThatSolvesClosesTheLevelInTheSameReport()
{
    TGame game;
    Reports reports(game);
    game.StartGame(1);
    QCOMPARE(game.Phase(), GamePhase::Playing);
    reports.All.clear();
    game.Press(60); // level 1 is the cross that one press at its centre puts out
    QCOMPARE(reports.All.size(), size_t(1));
    QCOMPARE(reports.Last().Tiles, (std::vector<int>{49, 59, 60, 61, 71}));
    QCOMPARE(reports.Last().Pressed, 60);
    QVERIFY(reports.Last().Counters);
    QCOMPARE(reports.Last().Events, std::vector<GameEvent>{GameEvent::LevelClosed});
    QCOMPARE(game.Phase(), GamePhase::LevelClosed);

    game.StartGame(1);
    game.ClearBoard();
    game.Press(0); // the corner and its two neighbours light up
    game.PlaceBlocker(0);
    QVERIFY(!reports.Last().Has(GameEvent::LevelClosed));
    game.PlaceBlocker(1);
    QVERIFY(!reports.Last().Has(GameEvent::LevelClosed));
    game.PlaceBlocker(11); // the one tile still lit
    const TGameChanges blocker = reports.Last();
    QCOMPARE(blocker.Tiles, std::vector<int>{11});
    QVERIFY(blocker.Has(GameEvent::LevelClosed));

    game.StartGame(1);
    for (int k = 0; k < StartLives; ++k)
        QVERIFY(game.RestartLevel());
    QVERIFY(!game.RestartLevel());
    game.EndGame();
    QCOMPARE(game.Phase(), GamePhase::GameOver);
    reports.All.clear();
    game.Press(0);
    QVERIFY(!reports.Last().Has(GameEvent::LevelClosed));
    QCOMPARE(reports.Last().Pressed, 0);
    game.ClearBoard(); // the authors' tool leaves nothing lit, and the game stays over
    game.Press(0);
    QVERIFY(!reports.Last().Has(GameEvent::LevelClosed));
    QCOMPARE(game.Phase(), GamePhase::GameOver);
    game.ShowBestGame();
    QCOMPARE(game.Phase(), GamePhase::BestGameShown);
}

// Guards against a load that reports every tile, so that a screen reader hears all 121.
void TestGame::loadReportsOnlyTheTilesThatChange()
{
    TGame game;
    Reports reports(game);
    game.LoadLevel(31);
    QCOMPARE(reports.Last().Tiles, Differing(BoardFlags{}, Design(game, 31)));
    game.LoadLevel(30);
    QCOMPARE(reports.Last().Tiles, Differing(Design(game, 31), Design(game, 30)));
    game.LoadLevel(30);
    QVERIFY(reports.Last().Tiles.empty());
}

// Guards against a bad design that loads past the bad tile, or whose tiles before it never show:
// the level moves on, the tiles before the bad one are loaded and reported, the status line
// is not due.
void TestGame::badDesignStopsTheLoadWithTheTilesBeforeItReported()
{
    TGame game;
    game.StartGame(1);
    QString &design = game.LevelList->LevelData[1];
    design[50] = u'x';
    Solve(game);
    const BoardFlags before = game.Board();
    Reports reports(game);
    QVERIFY_THROWS_EXCEPTION(EConvertError, game.NextLevel());
    QCOMPARE(game.State().CurrentLevel, 2);
    QVERIFY(!game.State().LevelComplete);
    BoardFlags expected = before;
    for (int k = 0; k < 50; ++k)
        expected[k] = TileFromValue(DesignValue(design, k));
    QCOMPARE(game.Board(), expected);
    QCOMPARE(reports.All.size(), size_t(1));
    QCOMPARE(reports.Last().Tiles, Differing(before, expected));
    QVERIFY(!reports.Last().Counters);
}

// Guards against a next level past the last one.
void TestGame::lastLevelHasNoNextLevel()
{
    TGame game;
    game.StartGame(PlayableLevels);
    Solve(game);
    const BoardFlags solved = game.Board();
    game.NextLevel();
    QCOMPARE(game.State().CurrentLevel, PlayableLevels);
    QVERIFY(game.State().LevelComplete);
    QCOMPARE(game.Board(), solved);
}

// Guards against the designer's tools counting moves or touching the level's progress.
void TestGame::authorsToolsChangeOnlyTheTiles()
{
    TGame game;
    game.StartGame(31);
    Reports reports(game);
    game.PlaceBlocker(38); // a lit tile
    QCOMPARE(reports.Last().Tiles, std::vector<int>{38});
    QCOMPARE(game.Board()[38].Blocker, true);
    QCOMPARE(game.Board()[38].State, false);
    QCOMPARE(game.State().Moves, 0);
    game.StartGame(31);
    Solve(game);
    game.ClearBoard();
    QCOMPARE(game.Board(), BoardFlags{});
    QVERIFY(game.State().LevelComplete);
    QCOMPARE(game.State().CurrentLevel, 31);
}

QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
