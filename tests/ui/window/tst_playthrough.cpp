// The whole game through the real window: all fifty levels by their shortest solutions, and a
// long run of random play with the game's invariants checked after every step.
#include "support/play.h"

#include "rules/design.h"
#include "rules/solver.h"
#include "rules/flow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <random>

namespace {

// Unset or non-numeric text leaves `ok` false, so a mistyped step count runs the fallback rather
// than 0 steps.
int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestPlaythrough : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void wholeGameIsPlayedLevelByLevelToTheCredits();
    void randomPlayKeepsTheGameConsistent();
};

// Qt Test runs the slot of this name after each test function, so a window left open is reported
// against the test that left it.
void TestPlaythrough::cleanup()
{
    QVERIFY(NoTopLevelWindowVisible());
}

// Guards against any level that can't be finished, a lost move or life, a missing or extra
// password, and a start level unlocked by play instead of by its password.
void TestPlaythrough::wholeGameIsPlayedLevelByLevelToTheCredits()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    int fewest = 0;
    for (int level = 1; level <= PlayableLevels; ++level) {
        QCOMPARE(form.Game.State().CurrentLevel, level);
        // Levels count from 1 and their designs from 0: level 1 reads entry 0.
        const Solution solution = SolveDesign(form.Game.LevelList->LevelData[level - 1]);
        QVERIFY2(solution.Solvable && solution.Fewest, qPrintable(QString::number(level)));
        fewest += int(solution.Presses.size());
        for (int tile : solution.Presses) {
            // Checked before each press, so only the last press of a solution may complete the
            // level; completing it sooner fails here.
            QVERIFY(!form.Game.State().LevelComplete);
            PressTile(form, tile);
        }
        QVERIFY2(form.Game.State().LevelComplete, qPrintable(QString::number(level)));
        if (level < PlayableLevels)
            QTest::mouseClick(form.ButNextLevel, Qt::LeftButton);
    }
    QVERIFY(form.Panel3->isVisible());
    // The move counter runs on across levels, so it must equal the presses of all the solutions
    // together.
    QCOMPARE(form.Game.State().Moves, fewest);
    QCOMPARE(form.Game.State().Lives, 3);
    QCOMPARE(form.StatusPanels[1]->text(), QStringLiteral("Moves : %1").arg(fewest));
    // The whole list is compared, in order, so a missing, repeated or additional box fails as
    // surely as a wrong password.
    QCOMPARE(answerer.Shown, (QStringList{"Password for level 11 is: MARIGOLDS",
                                          "Password for level 21 is: WATERFALLS",
                                          "Password for level 31 is: PEBBLE",
                                          "Password for level 41 is: SNOWFLAKE"}));
    QVERIFY(form.Bringiton1->isChecked());

    // Reaching level 41 by play unlocked nothing: its entry still asks for the password.
    answerer.Shown.clear();
    // Both answers are queued before the trigger, because the boxes open and close while it runs:
    // Yes goes to the question, Close to the password entry.
    answerer.Queue(Answer::Yes());
    answerer.Queue(Answer::Close());
    form.Bringiton1->trigger();
    QCOMPARE(answerer.Shown,
             (QStringList{"Changing the difficulty level requires starting a new game\n"
                          "Are you sure you want to quit the current game?",
                          "[Enter Level Password]"}));
    // Closing the password entry must leave the finished game as it was, even though the question
    // before it was answered with Yes.
    QCOMPARE(form.Game.State().CurrentLevel, PlayableLevels);
    QVERIFY(form.Panel3->isVisible());
}

// What random play can do, and how often (out of the weights' sum).
enum class Step { Press, DoubleClick, Solve, NextLevel, Restart, NewGame, PanelNewGame,
                  // Traces and failure messages print a step as its position here, from 0 for
                  // Press to 11 for About, so reordering changes what a reported kind means.
                  StartEntry, TileSet, Help, CloseHelp, About };

// Plays on the form and keeps its own prediction of the board beside it. Play carries out a step
// through the widgets and updates Expected, Choose answers the boxes which that step opens, and
// Broken then compares the form with the prediction.
struct RandomPlayer
{
    explicit RandomPlayer(TForm1 &form, unsigned seed)
        : Form(form), Random(seed)
    {
        Expected = BoardOf(form);
    }

    TForm1 &Form;
    // Steps, positions and answers to boxes all draw from this one generator, so adding or
    // removing a single draw changes the rest of the run for a given seed.
    std::mt19937 Random;
    // The board as it should be now. Steps that must not alter the board leave this alone, which
    // is how Broken notices if they do.
    BoardFlags Expected;
    QString PendingPassword; // the right answer for the start entry being tried
    QStringList Errors;      // error boxes: a level without a design was asked for

    // Gives 0 to n - 1; n must be at least 1, since the distribution needs a range that isn't
    // reversed.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
    bool Chance(int percent) { return Below(100) < percent; }

    Step NextStep()
    {
        static const std::vector<std::pair<Step, int>> weights{
            {Step::Press, 40},  {Step::DoubleClick, 5},  {Step::Solve, 8},   {Step::NextLevel, 10},
            {Step::Restart, 6}, {Step::NewGame, 4},      {Step::PanelNewGame, 3},
            {Step::StartEntry, 4}, {Step::TileSet, 3},   {Step::Help, 2},    {Step::CloseHelp, 4},
            {Step::About, 1}};
        int total = 0;
        for (const auto &[step, weight] : weights)
            total += weight;
        // The weights add up to 90, so pick is 0 to 89. A pick of 47 passes Press (47 - 40 = 7)
        // and DoubleClick (7 - 5 = 2), and 2 is below 8, so the step is Solve.
        int pick = Below(total);
        for (const auto &[step, weight] : weights) {
            if (pick < weight)
                return step;
            pick -= weight;
        }
        // The loop returns for every pick below the total; this only gives the function a value on
        // its last path.
        return Step::Press;
    }

    // How a player answers whatever box comes up.
    Answer Choose(QWidget *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // The box is still answered so that play goes on; Broken reports the text once the
            // step is over.
            if (box->icon() == QMessageBox::Critical)
                Errors << box->text();
            return box->button(QMessageBox::Yes) ? (Chance(70) ? Answer::Yes() : Answer::No())
                                                 : Answer::Ok();
        }
        const auto how = [this] { return Chance(50) ? Answer::Click : Answer::Enter; };
        if (modal == Form2) {
            // Two draws in five (3 and 4) type the password itself, half of them in capitals.
            // Nothing here assumes which entries the game accepts: AfterPossibleNewGame reads that
            // from the board.
            switch (Below(5)) {
            case 0:
                return Answer::Close();
            case 1:
                return Answer::Type(QStringLiteral(" ") + PendingPassword, how());
            case 2:
                return Answer::Type(QStringLiteral("wrong"), how());
            default:
                return Answer::Type(Chance(50) ? PendingPassword.toUpper() : PendingPassword, how());
            }
        }
        if (modal == Form3) {
            // Text that a name field could mishandle: blanks, letters beyond Latin, a character
            // that takes two UTF-16 units, a tab, and 300 characters in a row.
            static const QStringList names{"", "   ", "Ada", "Zoë Ñandú", "東京の名人", "\U0001F600 emoji",
                                           "tab\there", QString(300, u'x')};
            return Chance(10) ? Answer::Close() : Answer::Type(names[Below(names.size())], how());
        }
        return Answer::Close();
    }

    // A press where a player's pointer lands: only a tile that nothing covers takes it.
    void PressSomewhere(bool twice)
    {
        const QPoint spot(4 + Below(BoardSize * TileSize), 4 + Below(BoardSize * TileSize));
        // childAt gives the topmost child at the spot. If that isn't a tile, the cast gives null
        // and the step ends with both the form and Expected untouched.
        auto *tile = qobject_cast<TBlock *>(Form.BoardPanel->childAt(spot));
        if (!tile)
            return;
        const Qt::MouseButton button = std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[Below(3)];
        const QPoint at = tile->mapFrom(Form.BoardPanel, spot);
        // Must come before the click: the click may complete the level, and ExpectPress would then
        // ignore the very press that completed it.
        ExpectPress(tile->BlockNumber());
        QTest::mouseClick(tile, button, {}, at);
        if (twice) {
            // The double click counts as one more press of the same tile, unless the first click
            // has just completed the level.
            ExpectPress(tile->BlockNumber());
            QTest::mouseDClick(tile, button, {}, at);
        }
    }

    // Once the level is complete, presses are expected to change nothing.
    void ExpectPress(int index)
    {
        if (!Form.Game.State().LevelComplete)
            Expected = BoardAfterPress(Expected, index);
    }

    // Takes a level number counted from 1, or GameOverDesign. The design must parse, because the
    // result is dereferenced directly.
    void ExpectDesign(int level) { Expected = *ParseDesign(Form.Game.LevelList->LevelData[level - 1]); }

    void Restart()
    {
        if (!Form.RestartLevel->isEnabled()) {
            PressCtrl(Form, Qt::Key_R); // a closed restart takes no key
            return;
        }
        // Level and lives are read before the restart, which may change both. With 0 lives left,
        // the game over design is expected instead of the level's own.
        const int level = Form.Game.State().CurrentLevel;
        const bool lastLife = Form.Game.State().Lives == 0;
        if (Chance(50))
            PressCtrl(Form, Qt::Key_R);
        else
            Form.RestartCurrentLevelloose1life1->trigger();
        ExpectDesign(lastLife ? GameOverDesign : level);
    }

    // A new game may be declined; if it starts, the board is its first level's design.
    void AfterPossibleNewGame(const BoardFlags &before)
    {
        const BoardFlags now = BoardOf(Form);
        const BoardFlags design = *ParseDesign(Form.Game.LevelList->LevelData[Form.Game.State().CurrentLevel - 1]);
        // A new game is recognised by its board: it equals the current level's design and differs
        // from the board before. After a refusal the board is unchanged, so Expected stays; any
        // other change also leaves it, and Broken reports the difference.
        if (DesignOf(now) == DesignOf(design) && DesignOf(now) != DesignOf(before)) {
            QCOMPARE(Form.Game.State().Moves, 0);
            QCOMPARE(Form.Game.State().Lives, StartLives);
            Expected = design;
        }
    }

    void StartEntry()
    {
        static const std::array<std::pair<QAction *TForm1::*, int>, 5> entries{{
            {&TForm1::Whatsthisgame1, 1}, {&TForm1::WhostheWimp1, 11}, {&TForm1::Begentletome1, 21},
            {&TForm1::Seasonedmoi1, 31}, {&TForm1::Bringiton1, 41}}};
        const auto &[entry, level] = entries[Below(int(entries.size()))];
        // Set before the trigger, because Choose needs it while the password entry is open.
        PendingPassword = PasswordFor(level);
        const BoardFlags before = Expected;
        (Form.*entry)->trigger();
        AfterPossibleNewGame(before);
    }

    void Play(Step step)
    {
        switch (step) {
        case Step::Press:
        case Step::DoubleClick:
            PressSomewhere(step == Step::DoubleClick);
            break;
        case Step::Solve:
            // SolveOnTheTiles needs an unfinished level that the instructions don't cover. Its
            // presses aren't predicted one by one, so Expected is copied from the form and the
            // completed level is the check.
            if (!Form.Game.State().LevelComplete && !Form.Panel4->isVisible()) {
                SolveOnTheTiles(Form);
                Expected = BoardOf(Form);
                QVERIFY(Form.Game.State().LevelComplete);
            }
            break;
        case Step::NextLevel:
            // QTest sends the click straight to the button, even one under a panel, so these
            // conditions keep the step to what a player could reach.
            if (Form.ButNextLevel->isVisible() && !Form.Panel3->isVisible() && !Form.Panel4->isVisible()) {
                QTest::mouseClick(Form.ButNextLevel, Qt::LeftButton);
                ExpectDesign(Form.Game.State().CurrentLevel);
            }
            break;
        case Step::Restart:
            Restart();
            break;
        case Step::NewGame:
        case Step::PanelNewGame: {
            const BoardFlags before = Expected;
            if (step == Step::NewGame)
                PressCtrl(Form, Qt::Key_N);
            else if (Form.Panel2->isVisible() && !Form.Panel4->isVisible())
                QTest::mouseClick(Form.Button1, Qt::LeftButton);
            // If the panel's button wasn't available, nothing was clicked; the board then equals
            // `before` and Expected stays.
            AfterPossibleNewGame(before);
            break;
        }
        case Step::StartEntry:
            StartEntry();
            break;
        case Step::TileSet: {
            QAction *sets[] = {Form.TechnoButtons1, Form.ChemicalRock1, Form.PlasmaStone1,
                               Form.SmileyFaces1, Form.Diamonds1};
            // Expected isn't touched: another tile set must leave the board's state alone.
            sets[Below(5)]->trigger();
            break;
        }
        case Step::Help:
            PressCtrl(Form, Qt::Key_I);
            break;
        case Step::CloseHelp:
            if (Form.Panel4->isVisible())
                QTest::mouseClick(Form.Button2, Qt::LeftButton);
            break;
        case Step::About:
            Form.About1->trigger();
            break;
        }
    }

    // The game's invariants; an empty text means they all hold.
    QString Broken() const
    {
        // In play means an unfinished level with neither its completion picture nor either panel
        // showing; restart must be enabled exactly then.
        const bool open = !Form.Game.State().LevelComplete && !Form.ImgLevelComplete->isVisible()
                          && !Form.Panel2->isVisible() && !Form.Panel4->isVisible();
        if (Form.RestartLevel->isEnabled() != Form.RestartCurrentLevelloose1life1->isEnabled())
            return QStringLiteral("the restart item and key disagree");
        if (Form.RestartLevel->isEnabled() != open)
            return QStringLiteral("the restart command is %1 while the board is %2")
                .arg(Form.RestartLevel->isEnabled() ? "open" : "closed", open ? "in play" : "closed");
        if (Form.Game.State().Lives < 0 || Form.Game.State().Lives > StartLives)
            return QStringLiteral("lives out of range: %1").arg(Form.Game.State().Lives);
        if (Form.Game.State().CurrentLevel < 1 || Form.Game.State().CurrentLevel > PlayableLevels)
            return QStringLiteral("level out of range: %1").arg(Form.Game.State().CurrentLevel);
        const QStringList status{QStringLiteral("Level : %1").arg(Form.Game.State().CurrentLevel),
                                 QStringLiteral("Moves : %1").arg(Form.Game.State().Moves),
                                 QStringLiteral("Lives : %1").arg(Form.Game.State().Lives)};
        for (int i = 0; i < 3; ++i)
            if (Form.StatusPanels[i]->text() != status[i])
                return QStringLiteral("status shows '%1', state is '%2'").arg(Form.StatusPanels[i]->text(), status[i]);
        // Both boards are compared as DesignOf gives them, the same form the message prints.
        if (DesignOf(BoardOf(Form)) != DesignOf(Expected))
            return QStringLiteral("board %1 differs from %2").arg(DesignOf(BoardOf(Form)), DesignOf(Expected));
        if (!Errors.isEmpty())
            return QStringLiteral("error box: %1").arg(Errors.join(u'|'));
        return {};
    }
};

// Guards against any sequence of a player's actions breaking the game's invariants: the restart
// command's two switches, the status line, the lives, the board against its design and presses,
// and a level without a design being loaded. TESSARO_RANDOM_SEED and TESSARO_RANDOM_STEPS set the
// run; a failure names the seed and the step to replay it.
void TestPlaythrough::randomPlayKeepsTheGameConsistent()
{
    const unsigned seed = unsigned(EnvironmentNumber("TESSARO_RANDOM_SEED", 20261215));
    const int steps = EnvironmentNumber("TESSARO_RANDOM_STEPS", 5000);
    GameWindows windows;
    RandomPlayer player(windows.Form, seed);
    ModalAnswerer answerer;
    // The answers come from the player's generator, so a seed replays them along with the steps.
    answerer.Choose = [&](QWidget *modal) { return player.Choose(modal); };
    const bool trace = qEnvironmentVariableIsSet("TESSARO_RANDOM_TRACE");
    for (int step = 1; step <= steps; ++step) {
        const Step kind = player.NextStep();
        // Printed before the step is played, so the last line names a step that crashes or hangs.
        if (trace)
            qInfo("step %d: kind %d, level %d", step, int(kind), windows.Form.Game.State().CurrentLevel);
        player.Play(kind);
        const QString broken = player.Broken();
        // A failed check inside Play or its helpers only returns from that function, so the
        // failure flag is tested here too; otherwise the run would go on after it.
        QVERIFY2(broken.isEmpty() && !QTest::currentTestFailed(),
                 qPrintable(QStringLiteral("seed %1, step %2 (kind %3): %4")
                                .arg(seed).arg(step).arg(int(kind)).arg(broken)));
    }
}

QTEST_MAIN(TestPlaythrough)
#include "tst_playthrough.moc"
