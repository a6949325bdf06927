// A whole game in the real window: solved levels, the next level, new games, restarts, the game
// over with today's best game, and the starting levels with their passwords.
#include "support/play.h"

#include "rules/design.h"
#include "rules/solver.h"
#include "rules/flow.h"
#include "ui/dialogs/dialogplace.h"

#include <QAction>
#include <QLabel>

namespace {

// These texts are compared whole with what ModalAnswerer noted in Shown, so a changed letter or
// line break in the game's English fails the tests here. A message box is noted by its text; the
// two dialogs are noted by a title in square brackets, which is why NameDialog and PasswordDialog
// carry them.
const QString AskedAboutANewGame = QStringLiteral("Are You Sure You Wish To Start A New Game?");
const QString QuitQuestion =
    QStringLiteral("Changing the difficulty level requires starting a new game\n"
                   "Are you sure you want to quit the current game?");
const QString Beaten = QStringLiteral("Game Over! - You beat today's highest score!");
const QString Equalled =
    QStringLiteral("Game Over! - You equalled today's highest score, please try again.");
const QString NotBeaten = QStringLiteral("Game Over! - You didn't beat today's hightest score.");
const QString NameDialog = QStringLiteral("[Enter Your Name!]");
const QString PasswordDialog = QStringLiteral("[Enter Level Password]");

// The designed board of a level, in the same string form that DesignOf gives for the board on
// screen, so the two can be compared directly.
QString Design(int level)
{
    // Levels count from 1 and the list from 0, so level 1 is at(0). Numbers past 50 reach the two
    // game-over boards: Design(52) is at(51), the one that stands behind the message, and
    // Design(51) is at(50), the one that stays afterwards.
    return Levels().LevelData.at(level - 1);
}

// The status line as the player reads it, in the order of StatusPanels: level, moves, lives.
// Comparing the whole list at once also shows that the figures a step should leave alone did stay.
QStringList Status(const TForm1 &form)
{
    QStringList texts;
    for (const QLabel *panel : form.StatusPanels)
        texts << panel->text();
    return texts;
}

// "on" or "off" while the menu item and the key agree, "split" when they don't.
QString Restart(const TForm1 &form)
{
    // The command has two ways in, the menu item and the key, and both must be open or shut
    // together. Since "split" equals neither expected word, a single comparison with "on" or "off"
    // checks the pair.
    const bool item = form.RestartCurrentLevelloose1life1->isEnabled();
    if (item != form.RestartLevel->isEnabled())
        return QStringLiteral("split");
    return item ? QStringLiteral("on") : QStringLiteral("off");
}

// The names of the checked start entries: exactly one at any time.
QString CheckedEntry(const TForm1 &form)
{
    // All checked names are joined, not just the first one found. Two marks would give
    // "Whatsthisgame1,WhostheWimp1" and no mark an empty string, so a comparison with one name
    // also proves that no other entry is checked.
    QStringList checked;
    for (const QAction *entry : {form.Whatsthisgame1, form.WhostheWimp1, form.Begentletome1,
                                 form.Seasonedmoi1, form.Bringiton1})
        if (entry->isChecked())
            checked << entry->objectName();
    return checked.join(u',');
}

// Looks a start entry up by object name, so that data rows can name it as text. findChild returns
// null for an unknown name and the callers trigger the result at once, so a name in a row must
// match the action's exactly.
QAction *Entry(const TForm1 &form, const QString &name)
{
    return form.findChild<QAction *>(name);
}

// A new game at `level` that ends with `moves` presses and four restarts; the message and any
// name dialog are answered from what is queued.
void LoseGameAt(TForm1 &form, ModalAnswerer &answerer, int level, int moves)
{
    // Queue the answers before calling this: the last restart opens modal boxes and control comes
    // back after they are closed. Restarts add no moves, so the game ends with exactly `moves` on
    // its record.
    form.StartGame(level);
    for (int k = 0; k < moves; ++k)
        PressTile(form, 0);
    // Uses up the lives by restarting until the game is over, which brings up the comparison with
    // today's best and, for a record, the name dialog.
    LoseToTodaysBest(form, answerer);
    // A failing QVERIFY in a helper leaves the helper, not the test that called it. The failure is
    // still recorded, but the caller runs on with a game that isn't over, so look at the first
    // failure reported.
    QVERIFY(form.Game.State().GameOver);
}

} // namespace

// Each test builds its own GameWindows and ModalAnswerer, so lives, unlocked starts and today's
// best don't pass from one row to the next. A function ending in _data fills the table for the
// test of the same name, which then runs once per row.
class TestGameFlow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name after every test function and every data row.
    void cleanup();

    void solvedLevelClosesTheBoardAndTheNextLevelKeepsLivesAndMoves();
    void tenthLevelAnnouncesItsPasswordAndMovesTheMarkAfterwards_data();
    void tenthLevelAnnouncesItsPasswordAndMovesTheMarkAfterwards();
    void lastLevelShowsTheCreditsAndGoesNoFurther();
    void newGameAsksOnlyWhileAGameIsInProgress_data();
    void newGameAsksOnlyWhileAGameIsInProgress();

    void fourthRestartEndsTheGameWithTheLostFaceBehindTheMessage();
    void gameOverComparesWithTodaysBest_data();
    void gameOverComparesWithTodaysBest();
    void panelShowsTheNameByTheRuleWithinThePanel_data();
    void panelShowsTheNameByTheRuleWithinThePanel();
    void panelNewGameStartsAtTheBlockOfTheLevelReached_data();
    void panelNewGameStartsAtTheBlockOfTheLevelReached();

    void startEntryAsksFirstThenTheExactPassword_data();
    void startEntryAsksFirstThenTheExactPassword();
    void passwordOpensItsStartAndEveryLowerOne_data();
    void passwordOpensItsStartAndEveryLowerOne();
    void pasteOfMegabytesKeepsWhatAFieldHolds();

    void dialogsArePlacedOverTheMainWindow();
    void dialogsOpenEmptyAndFocusedAndCloseAsDesigned_data();
    void dialogsOpenEmptyAndFocusedAndCloseAsDesigned();
};

// The windows of a test are locals and are gone by the time this runs, so a window still visible
// here was left open by the test that just ended. The check fails that test instead of letting the
// window disturb the next one.
void TestGameFlow::cleanup()
{
    QVERIFY(NoTopLevelWindowVisible());
}

// Guards against the restart command staying open on a solved board, presses counting there,
// and the next level losing the lives or moves of the game.
void TestGameFlow::solvedLevelClosesTheBoardAndTheNextLevelKeepsLivesAndMoves()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    // One press and one restart bring the figures away from their starting values: the move stays
    // counted and a life is gone, giving 1 and 2. Without that, a next level that reset them to 0
    // and 3 would be harder to tell from one that kept them.
    PressTile(form, 0);
    PressCtrl(form, Qt::Key_R);
    QCOMPARE(DesignOf(BoardOf(form)), Design(1));
    QCOMPARE(Status(form), (QStringList{"Level : 1", "Moves : 1", "Lives : 2"}));
    QCOMPARE(Restart(form), QStringLiteral("on"));

    // Level 1 is solved by this single press, which is why the board had to be back at its design
    // first. It is the second move of the game.
    PressTile(form, 60);
    QVERIFY(form.ImgLevelComplete->isVisible());
    QVERIFY(form.ButNextLevel->isVisible());
    QCOMPARE(Restart(form), QStringLiteral("off"));
    const QString solved = DesignOf(BoardOf(form));
    // Three ways to disturb a solved board: the key, the menu action triggered from code, and a
    // tile. The board, the 2 moves and the 2 lives must come through all of them unchanged.
    PressCtrl(form, Qt::Key_R);
    form.RestartCurrentLevelloose1life1->trigger();
    PressTile(form, 0);
    QCOMPARE(DesignOf(BoardOf(form)), solved);
    QCOMPARE(Status(form), (QStringList{"Level : 1", "Moves : 2", "Lives : 2"}));

    // The level goes from 1 to 2 while moves and lives carry over, and the restart command opens
    // again because the new board is unsolved.
    QTest::mouseClick(form.ButNextLevel, Qt::LeftButton);
    QCOMPARE(DesignOf(BoardOf(form)), Design(2));
    QCOMPARE(Status(form), (QStringList{"Level : 2", "Moves : 2", "Lives : 2"}));
    QVERIFY(!form.ImgLevelComplete->isVisible());
    QVERIFY(!form.ButNextLevel->isVisible());
    QVERIFY(!form.Game.State().LevelComplete);
    QCOMPARE(Restart(form), QStringLiteral("on"));
    // Level 1 isn't the last of a block of ten, so solving it and going on must bring up no box at
    // all.
    QCOMPARE(answerer.Shown, QStringList());
}

// Guards against a missing or silent announcement, the mark moving while the message is still
// up, an announcement that unlocks the start, and a new game there that starts a block too low.
void TestGameFlow::tenthLevelAnnouncesItsPasswordAndMovesTheMarkAfterwards_data()
{
    // The entry column is the start that begins right after the solved level: solving 10 leads to
    // the entry for 11, solving 40 to the entry for 41. Level 50 has no row because no start
    // follows it.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("announcement");
    QTest::addColumn<QString>("entry");
    QTest::newRow("10") << 10 << "Password for level 11 is: MARIGOLDS" << "WhostheWimp1";
    QTest::newRow("20") << 20 << "Password for level 21 is: WATERFALLS" << "Begentletome1";
    QTest::newRow("30") << 30 << "Password for level 31 is: PEBBLE" << "Seasonedmoi1";
    QTest::newRow("40") << 40 << "Password for level 41 is: SNOWFLAKE" << "Bringiton1";
}

void TestGameFlow::tenthLevelAnnouncesItsPasswordAndMovesTheMarkAfterwards()
{
    QFETCH(int, level);
    QFETCH(QString, announcement);
    QFETCH(QString, entry);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    // Look runs while a box is up, so this list holds where the mark stood at that moment. Reading
    // the mark after the box has closed could not tell whether it moved too early.
    QStringList markWhileShown;
    answerer.Look = [&](QWidget *) { markWhileShown << CheckedEntry(form); };
    GoToLevel(form, level);
    SolveOnTheTiles(form);
    QCOMPARE(answerer.Shown, QStringList{announcement});
    QCOMPARE(answerer.Icons, QList<QMessageBox::Icon>{QMessageBox::Information});
    QCOMPARE(answerer.Titles, QStringList{"Message from Tessaro"});
    // One element means one box. Its value is the first entry in all four rows, even for level 40,
    // so jumping to a level with GoToLevel has not moved the mark and the move checked next comes
    // from the announcement.
    QCOMPARE(markWhileShown, QStringList{"Whatsthisgame1"});
    QCOMPARE(CheckedEntry(form), entry);
    // The player has been told the password but hasn't typed it, so the next start must still be
    // locked.
    QVERIFY(!form.Game.Unlocked(level + 1));

    const QString solved = DesignOf(BoardOf(form));
    // A press on the solved board plays no tile; it repeats the announcement instead, so a player
    // who closed the box too quickly can read it again.
    PressTile(form, 0);
    QCOMPARE(answerer.Shown, (QStringList{announcement, announcement}));
    QCOMPARE(DesignOf(BoardOf(form)), solved);

    // A new game starts at the first level of a block, and a solved or reached tenth level already
    // counts for the next one: 10 gives 11 and 40 gives 41. The start is reached this way without
    // its password.
    answerer.Queue(Answer::Yes());
    PressCtrl(form, Qt::Key_N);
    QCOMPARE(answerer.Shown, (QStringList{announcement, announcement, AskedAboutANewGame}));
    QCOMPARE(form.Game.State().CurrentLevel, level + 1);
    QCOMPARE(DesignOf(BoardOf(form)), Design(level + 1));
    QCOMPARE(CheckedEntry(form), entry);
}

// Guards against the next-level step going past 50 (into the game-over boards) and a new game
// there asking for a level that has no design.
void TestGameFlow::lastLevelShowsTheCreditsAndGoesNoFurther()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    GoToLevel(form, 50);
    // One press on level 50 proves that reaching the level doesn't show the credits by itself.
    // SolveOnTheTiles then has to solve the board as that press left it.
    PressTile(form, 0);
    QVERIFY(!form.Panel3->isVisible()); // the credits wait for the last level to be solved
    SolveOnTheTiles(form);
    QVERIFY(form.Panel3->isVisible());
    QVERIFY(form.ButNextLevel->isVisible());
    QCOMPARE(Restart(form), QStringLiteral("off"));
    const QString solved = DesignOf(BoardOf(form));
    // The button stays visible on the last level, so a click must be harmless: still level 50,
    // still complete, same board. click() works the button directly, without a mouse event at a
    // place in the window.
    form.ButNextLevel->click();
    QCOMPARE(form.Game.State().CurrentLevel, 50);
    QVERIFY(form.Game.State().LevelComplete);
    QCOMPARE(DesignOf(BoardOf(form)), solved);

    answerer.Queue(Answer::Yes());
    PressCtrl(form, Qt::Key_N);
    QCOMPARE(answerer.Shown, QStringList{AskedAboutANewGame});
    // The rule that turns 10 into 11 would give 51 here, which is a game-over board. The start is
    // held at 41, the last block that has one.
    QCOMPARE(form.Game.State().CurrentLevel, 41);
    QCOMPARE(DesignOf(BoardOf(form)), Design(41));
    QVERIFY(!form.Panel3->isVisible());
}

// Guards against a question when nothing was played, a new game in spite of No, and a new game
// that keeps the lives or moves of the old one.
void TestGameFlow::newGameAsksOnlyWhileAGameIsInProgress_data()
{
    // `started` is the level the new game must begin at, with 0 for a refused one. The rows pin
    // the block rule on both sides of its edge: level 9 goes back to 1, level 20 goes on to 21.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("started");
    QTest::newRow("fresh start, menu") << 1 << false << true << false << QStringList() << 1;
    QTest::newRow("level 20 unplayed, Ctrl+N")
        << 20 << false << true << true << QStringList() << 21;
    QTest::newRow("level 20 played, Yes, Ctrl+N")
        << 20 << true << true << true << QStringList{AskedAboutANewGame} << 21;
    QTest::newRow("level 9 played, Yes, menu")
        << 9 << true << true << false << QStringList{AskedAboutANewGame} << 1;
    QTest::newRow("level 20 played, No, menu")
        << 20 << true << false << false << QStringList{AskedAboutANewGame} << 0;
}

void TestGameFlow::newGameAsksOnlyWhileAGameIsInProgress()
{
    QFETCH(int, level);
    QFETCH(bool, pressed);
    QFETCH(bool, yes);
    QFETCH(bool, byKey);
    QFETCH(QStringList, shown);
    QFETCH(int, started);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    GoToLevel(form, level);
    // The restart takes a life before anything is asked, so "Lives : 3" at the end proves a reset.
    // In the rows without a press it also shows that a restart alone doesn't count as a game in
    // progress.
    PressCtrl(form, Qt::Key_R);
    if (pressed)
        PressTile(form, 0);
    const QString board = DesignOf(BoardOf(form));
    const QStringList status = Status(form);

    // Queued in every row, also in those that expect no question. There it goes unused, and if a
    // question did come up it would be answered and then caught by the comparison of Shown.
    answerer.Queue(yes ? Answer::Yes() : Answer::No());
    if (byKey)
        PressCtrl(form, Qt::Key_N);
    else
        form.NewGame1->trigger();
    QCOMPARE(answerer.Shown, shown);
    // After No the whole state must be as it was before the command: the pressed board, the three
    // status texts, and a game still in progress, so that asking again would bring the question
    // again.
    if (started == 0) {
        QCOMPARE(DesignOf(BoardOf(form)), board);
        QCOMPARE(Status(form), status);
        QVERIFY(form.Game.State().GameInProgress);
        return;
    }
    QCOMPARE(DesignOf(BoardOf(form)), Design(started));
    QCOMPARE(Status(form), (QStringList{QStringLiteral("Level : %1").arg(started), "Moves : 0",
                                        "Lives : 3"}));
    QVERIFY(!form.Game.State().GameInProgress);
    QCOMPARE(Restart(form), QStringLiteral("on"));
}

// Guards against the game-over steps out of order: the lost face must be on the board while the
// message is up, with no credits over it, the status line must keep the game's figures, the level
// reached must come back.
void TestGameFlow::fourthRestartEndsTheGameWithTheLostFaceBehindTheMessage()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    QStringList boardsWhileShown;
    QList<bool> creditsWhileShown;
    // Called for the message and again for the name dialog, so both lists end with two entries.
    // They catch what stands behind the boxes, which is replaced once the boxes have closed.
    answerer.Look = [&](QWidget *) {
        boardsWhileShown << DesignOf(BoardOf(form));
        creditsWhileShown << form.Panel3->isVisible();
    };
    form.StartGame(3);
    PressTile(form, 0);
    PressTile(form, 0);
    PressTile(form, 1);
    // Three restarts take the lives from 3 to 0, and each brings the board back to its design.
    // Zero lives is still a running game; the restart after that is the one that ends it.
    for (int lives : {2, 1, 0}) {
        PressCtrl(form, Qt::Key_R);
        QCOMPARE(form.Game.State().Lives, lives);
        QCOMPARE(DesignOf(BoardOf(form)), Design(3));
    }
    QCOMPARE(answerer.Shown, QStringList());
    const QStringList status = Status(form);
    QCOMPARE(status, (QStringList{"Level : 3", "Moves : 3", "Lives : 0"}));

    // Both answers must be waiting before the key is pressed, because the press runs the whole
    // game over, boxes included, before it returns. The first closes the message, the second fills
    // in the name.
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(QStringLiteral("Ann")));
    PressCtrl(form, Qt::Key_R);
    QCOMPARE(answerer.Shown, (QStringList{Beaten, NameDialog}));
    // One icon for two boxes shown: the name dialog is not a message box and adds none.
    QCOMPARE(answerer.Icons, QList<QMessageBox::Icon>{QMessageBox::Information});
    // The lost face, board 52, stands behind both boxes; board 51 replaces it once the name is
    // given. Neither may leave its number behind, so the status line and CurrentLevel are checked
    // to say 3 again.
    QCOMPARE(boardsWhileShown, (QStringList{Design(52), Design(52)}));
    QCOMPARE(creditsWhileShown, (QList<bool>{false, false}));
    QCOMPARE(DesignOf(BoardOf(form)), Design(51));
    QCOMPARE(Status(form), status);
    QCOMPARE(form.Game.State().CurrentLevel, 3);
    QVERIFY(form.Panel2->isVisible());
    QCOMPARE(form.lbLevel->text(), QStringLiteral("3"));
    QCOMPARE(form.lbMoves->text(), QStringLiteral("3"));
    QCOMPARE(form.lbName->text(), QStringLiteral("Ann"));
    QCOMPARE(Restart(form), QStringLiteral("off"));

    // Neither the restart key nor a tile may change the board, the figures or the number of boxes
    // after the game is over.
    PressCtrl(form, Qt::Key_R);
    PressTile(form, 60);
    QCOMPARE(DesignOf(BoardOf(form)), Design(51));
    QCOMPARE(Status(form), status);
    QCOMPARE(answerer.Shown.size(), 2);

    // The tile pressed after the game over left the board alone but still makes the panel's button
    // ask first. panelNewGameStartsAtTheBlockOfTheLevelReached shows the other side: without such
    // a press the button starts at once. Level 3 lies in the first block, so the new game is at
    // level 1.
    answerer.Queue(Answer::Yes());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(answerer.Shown, (QStringList{Beaten, NameDialog, AskedAboutANewGame}));
    QVERIFY(!form.Panel2->isVisible());
    QCOMPARE(Status(form), (QStringList{"Level : 1", "Moves : 0", "Lives : 3"}));
    QCOMPARE(Restart(form), QStringLiteral("on"));
}

// Guards against the record judged by moves before level, an equal game taken as a record, and
// a name asked for a game that did not beat the record.
void TestGameFlow::gameOverComparesWithTodaysBest_data()
{
    // Ann plays the first game, Bob the second. The level decides first and fewer moves decide
    // between equal levels: 12 with 9 moves beats 5 with 1, while 12 with 5 loses to 12 with 3.
    // `panel` lists level, moves and name as they must stand after the second game.
    QTest::addColumn<int>("firstLevel");
    QTest::addColumn<int>("firstMoves");
    QTest::addColumn<int>("secondLevel");
    QTest::addColumn<int>("secondMoves");
    QTest::addColumn<QStringList>("secondShown");
    QTest::addColumn<QStringList>("panel");
    QTest::newRow("lower level") << 12 << 3 << 5 << 1 << QStringList{NotBeaten}
                                 << QStringList{"12", "3", "Ann"};
    QTest::newRow("same level, same moves") << 12 << 3 << 12 << 3 << QStringList{Equalled}
                                            << QStringList{"12", "3", "Ann"};
    QTest::newRow("same level, more moves") << 12 << 3 << 12 << 5 << QStringList{NotBeaten}
                                            << QStringList{"12", "3", "Ann"};
    QTest::newRow("same level, fewer moves") << 12 << 3 << 12 << 1
                                             << QStringList{Beaten, NameDialog}
                                             << QStringList{"12", "1", "Bob"};
    QTest::newRow("higher level, more moves") << 5 << 1 << 12 << 9
                                              << QStringList{Beaten, NameDialog}
                                              << QStringList{"12", "9", "Bob"};
}

void TestGameFlow::gameOverComparesWithTodaysBest()
{
    QFETCH(int, firstLevel);
    QFETCH(int, firstMoves);
    QFETCH(int, secondLevel);
    QFETCH(int, secondMoves);
    QFETCH(QStringList, secondShown);
    QFETCH(QStringList, panel);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    // With no earlier game today, the first one is a record whatever its level and moves, so the
    // name dialog is certain to come and Ann gets onto the panel.
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(QStringLiteral("Ann")));
    LoseGameAt(form, answerer, firstLevel, firstMoves);
    QCOMPARE(answerer.Shown, (QStringList{Beaten, NameDialog}));

    // Cleared so that the next comparison sees the boxes of the second game alone. Bob's name is
    // queued in every row, but in those without a record no dialog asks for it and the panel must
    // still read Ann.
    answerer.Shown.clear();
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(QStringLiteral("Bob")));
    LoseGameAt(form, answerer, secondLevel, secondMoves);
    QCOMPARE(answerer.Shown, secondShown);
    QCOMPARE((QStringList{form.lbLevel->text(), form.lbMoves->text(), form.lbName->text()}), panel);
    QVERIFY(form.Panel2->isVisible());
    QCOMPARE(form.Game.State().CurrentLevel, secondLevel);
}

// Guards against trimming, a cut through an emoji, markup read from a name, and a long or odd
// name spilling out of the panel or breaking it.
void TestGameFlow::panelShowsTheNameByTheRuleWithinThePanel_data()
{
    // `how` carries an Answer::Way as an int and is cast back in the test. `shown` is the text of
    // the label, after the game has cut and cleaned what was typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("shown");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("empty, OK") << QString() << int(Answer::Click) << QStringLiteral("Unknown");
    QTest::newRow("blanks only, Enter") << QStringLiteral("   ") << int(Answer::Enter)
                                        << QStringLiteral("   ");
    // Unlike the password dialog, this one takes the text even when it is closed by its close box.
    QTest::newRow("typed, then the close box") << QStringLiteral("Cy") << int(Answer::CloseBox)
                                               << QStringLiteral("Cy");
    QTest::newRow("25 characters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")
                                   << int(Answer::Click) << QStringLiteral("ABCDEFGHIJKLMNOPQRS");
    // The emoji is one character but two UTF-16 units. Eighteen letters and one emoji make 19
    // characters in 20 units, so a plain cut at 19 units would leave half an emoji at the end. The
    // second emoji is dropped whole.
    QTest::newRow("emoji at the cut") << QString(18, u'e') + emoji + emoji << int(Answer::Enter)
                                      << QString(18, u'e') + emoji;
    QTest::newRow("wide characters") << QStringLiteral("東京").repeated(15) << int(Answer::Click)
                                     << QStringLiteral("東京").repeated(10).left(19);
    QTest::newRow("markup") << QStringLiteral("<h1>Big</h1>") << int(Answer::Click)
                            << QStringLiteral("<h1>Big</h1>");
    // Each control character turns into one blank, the last one too, and the blank at the end is
    // not trimmed.
    QTest::newRow("control characters") << QStringLiteral("a\nb\tc\u0007") << int(Answer::Enter)
                                        << QStringLiteral("a b c ");
    QTest::newRow("tabs") << QStringLiteral("Tab\tTab\tTab\tTab") << int(Answer::Click)
                          << QStringLiteral("Tab Tab Tab Tab");
    QTest::newRow("100 000 characters") << QString(100000, u'W') << int(Answer::Enter)
                                        << QString(19, u'W');
}

void TestGameFlow::panelShowsTheNameByTheRuleWithinThePanel()
{
    QFETCH(QString, typed);
    QFETCH(int, how);
    QFETCH(QString, shown);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    // The close box takes what was typed before it, so the text goes in while the dialog is up.
    answerer.Look = [&](QWidget *box) {
        if (box == Form3)
            Form3->EdName->setText(typed);
    };
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(typed, Answer::Way(how)));
    // Taken before the game is lost, so that it can be compared with the size after the name went
    // in: a long name must not stretch the panel.
    const QSize panelSize = form.Panel2->size();
    LoseGameAt(form, answerer, 1, 0);
    QCOMPARE(answerer.Shown, (QStringList{Beaten, NameDialog}));
    QCOMPARE(form.lbName->text(), shown);
    QCOMPARE(form.Panel2->size(), panelSize);
    const QRect name = form.lbName->geometry();
    // The place and the height are fixed and the width alone follows the name, so odd or tall
    // characters must not move the label or make it higher.
    QCOMPARE(name.topLeft(), QPoint(180, 88));
    QCOMPARE(name.height(), 16);
    // As wide as the first line of the name, unless the panel's edge comes first.
    const int textWidth = form.lbName->fontMetrics().horizontalAdvance(shown.section(u'\n', 0, 0));
    // QRect::right() is the last column inside, so one is added to get the edge. With the last
    // column at 300, a label starting at 180 has 300 + 1 - 180 = 121 columns. A shorter name needs
    // its own width, a longer one must use all that room.
    QVERIFY(name.width() >= qMin(textWidth, form.Panel2->contentsRect().right() + 1 - 180));
    QVERIFY2(name.right() <= form.Panel2->contentsRect().right(),
             "the name reaches out of the panel");
}

// Guards against the panel's button asking when no tile was pressed since the game over (the
// presses of the lost game don't count), or starting the wrong block.
void TestGameFlow::panelNewGameStartsAtTheBlockOfTheLevelReached_data()
{
    // The start is the first level of the block: 27 gives 21, and 30 already gives 31 as the last
    // level of its block. 50 would give 51, which is no level to play, so it stays at 41.
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("started");
    QTest::newRow("27, no press") << 27 << 0 << 21;
    QTest::newRow("27, presses made") << 27 << 3 << 21;
    QTest::newRow("30, presses made") << 30 << 1 << 31;
    QTest::newRow("50, no press") << 50 << 0 << 41;
}

void TestGameFlow::panelNewGameStartsAtTheBlockOfTheLevelReached()
{
    QFETCH(int, reached);
    QFETCH(int, moves);
    QFETCH(int, started);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    LoseGameAt(form, answerer, reached, moves);
    QCOMPARE(form.Game.State().Moves, moves);
    // No answer is queued for a question here, and Shown must still hold just the two boxes of the
    // game over. Moves from the lost game, 3 in one row, are still on record at this point and
    // must not trigger the question.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(answerer.Shown, (QStringList{Beaten, NameDialog}));
    QCOMPARE(form.Game.State().CurrentLevel, started);
    QCOMPARE(DesignOf(BoardOf(form)), Design(started));
    QVERIFY(!form.Panel2->isVisible());
    QVERIFY(!form.Game.State().LevelComplete);
    QVERIFY(!form.Game.State().GameOver);
    QCOMPARE(Restart(form), QStringLiteral("on"));
}

// Guards against the password asked before the question, a comparison that trims or folds more
// than a to z, a result taken from the close box, and a refused choice that changes anything.
void TestGameFlow::startEntryAsksFirstThenTheExactPassword_data()
{
    // Upper and lower case of a to z count as equal, and nothing else is forgiven. The rows for
    // 11, 21, 31 and 41 each pass once with a different mix of case, and the rest must leave the
    // running game alone.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("started"); // 0: the running game goes on
    const int click = Answer::Click, enter = Answer::Enter, closeBox = Answer::CloseBox;
    QTest::newRow("level 1, Yes") << "Whatsthisgame1" << true << QString() << click << 1;
    QTest::newRow("No asks no password") << "WhostheWimp1" << false << QString() << click << 0;
    QTest::newRow("capitals") << "WhostheWimp1" << true << "MARIGOLDS" << click << 11;
    QTest::newRow("small letters, Enter") << "Begentletome1" << true << "waterfalls" << enter << 21;
    QTest::newRow("mixed case") << "Seasonedmoi1" << true << "PeBbLe" << click << 31;
    QTest::newRow("mixed case, Enter") << "Bringiton1" << true << "snowFLAKE" << enter << 41;
    QTest::newRow("blank before") << "WhostheWimp1" << true << " marigolds" << click << 0;
    QTest::newRow("blank after") << "WhostheWimp1" << true << "marigolds " << enter << 0;
    QTest::newRow("empty, Enter") << "WhostheWimp1" << true << "" << enter << 0;
    // A higher password doesn't open a lower entry when it is typed there; it has to be given at
    // its own entry, which then opens the lower ones too.
    QTest::newRow("a higher start's password") << "WhostheWimp1" << true << "snowflake" << click
                                               << 0;
    QTest::newRow("right password, close box") << "WhostheWimp1" << true << "marigolds"
                                               << closeBox << 0;
    QTest::newRow("full-width letters")
        << "Seasonedmoi1" << true << "ＰＥＢＢＬＥ" << click << 0;
    // U+212A is the Kelvin sign, whose Unicode lower case is the plain letter k. A comparison that
    // folds case for all of Unicode would therefore accept this text; one that folds a to z
    // refuses it.
    QTest::newRow("Kelvin sign for k") << "Bringiton1" << true << "SNOWFLA\u212AE" << click << 0;
    QTest::newRow("control character") << "Seasonedmoi1" << true << "pebble\t" << enter << 0;
    // Nine letters 11112 times make 100008 characters. The text begins with the right password, so
    // a comparison of the beginning alone, or a field cut short at nine, would let it through.
    QTest::newRow("100 000 characters") << "Bringiton1" << true
                                        << QStringLiteral("snowflake").repeated(11112) << enter
                                        << 0;
}

void TestGameFlow::startEntryAsksFirstThenTheExactPassword()
{
    QFETCH(QString, entry);
    QFETCH(bool, yes);
    QFETCH(QString, typed);
    QFETCH(int, how);
    QFETCH(int, started);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    // Puts the text in while the dialog is up, which matters for the close box: the right password
    // is then really in the field and must be refused because of how the dialog was closed.
    answerer.Look = [&](QWidget *box) {
        if (box == Form2)
            Form2->EdPassword->setText(typed);
    };
    // Level 5 with a press, a restart and another press gives a changed board, 2 moves and 2
    // lives. None of these is a starting value, so a refused choice that restarted or reset
    // anything would show.
    GoToLevel(form, 5);
    PressTile(form, 0);
    PressCtrl(form, Qt::Key_R);
    PressTile(form, 0);
    const QString board = DesignOf(BoardOf(form));
    const QStringList status = Status(form);

    answerer.Queue(yes ? Answer::Yes() : Answer::No());
    answerer.Queue(Answer::Type(typed, Answer::Way(how)));
    Entry(form, entry)->trigger();
    // The password is asked for after a Yes, and never for the first entry, which is open from the
    // start. After a No the question is the one box to appear.
    const bool password = yes && entry != u"Whatsthisgame1";
    QCOMPARE(answerer.Shown, (password ? QStringList{QuitQuestion, PasswordDialog}
                                       : QStringList{QuitQuestion}));
    QCOMPARE(answerer.Icons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
    // Triggering a checkable QAction changes its own check mark, so a refused choice has to put
    // the mark back on the entry of the running game. The lowest locked start must also still be
    // locked.
    if (started == 0) {
        QCOMPARE(DesignOf(BoardOf(form)), board);
        QCOMPARE(Status(form), status);
        QCOMPARE(CheckedEntry(form), QStringLiteral("Whatsthisgame1"));
        QVERIFY(!form.Game.Unlocked(11));
        return;
    }
    QCOMPARE(DesignOf(BoardOf(form)), Design(started));
    QCOMPARE(Status(form), (QStringList{QStringLiteral("Level : %1").arg(started), "Moves : 0",
                                        "Lives : 3"}));
    QCOMPARE(CheckedEntry(form), entry);
    QVERIFY(form.Game.Unlocked(started));
    // The right password must not open the next start up: after 21, level 31 is still locked. 41
    // is the highest start and has none above it to check.
    if (started < 41)
        QVERIFY(!form.Game.Unlocked(started + 10));
}

// Guards against a password that opens only its own start, or opens a higher one.
void TestGameFlow::passwordOpensItsStartAndEveryLowerOne_data()
{
    // `open` lists the entries that must start without a password after this one was given; the
    // others must still ask. The row for 21 has entries on both sides of the line, the row for 41
    // has them all open.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("open");
    QTest::newRow("21") << "Begentletome1" << "WaterFalls"
                        << QStringList{"WhostheWimp1", "Begentletome1"};
    QTest::newRow("41") << "Bringiton1" << "SNOWFLAKE"
                        << QStringList{"WhostheWimp1", "Begentletome1", "Seasonedmoi1",
                                       "Bringiton1"};
}

void TestGameFlow::passwordOpensItsStartAndEveryLowerOne()
{
    QFETCH(QString, entry);
    QFETCH(QString, password);
    QFETCH(QStringList, open);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    // Start entries ask their question even when nothing was played, unlike the New Game command,
    // so a Yes is needed before the password.
    answerer.Queue(Answer::Yes());
    answerer.Queue(Answer::Type(password));
    Entry(form, entry)->trigger();
    QCOMPARE(answerer.Shown, (QStringList{QuitQuestion, PasswordDialog}));

    // Both arrays run in step: entries[k] is the menu entry that starts at level starts[k].
    const int starts[] = {11, 21, 31, 41};
    const char *entries[] = {"WhostheWimp1", "Begentletome1", "Seasonedmoi1", "Bringiton1"};
    for (int k = 0; k < 4; ++k) {
        const bool isOpen = open.contains(QString::fromLatin1(entries[k]));
        answerer.Shown.clear();
        answerer.Queue(Answer::Yes());
        // The answer for an entry that is still locked: closing the password dialog refuses the
        // choice and unlocks nothing, so the check of one entry doesn't change what the next one
        // should find.
        answerer.Queue(Answer::Close());
        Entry(form, QString::fromLatin1(entries[k]))->trigger();
        QCOMPARE(answerer.Shown, (isOpen ? QStringList{QuitQuestion}
                                         : QStringList{QuitQuestion, PasswordDialog}));
        if (isOpen) {
            QCOMPARE(form.Game.State().CurrentLevel, starts[k]);
            QCOMPARE(CheckedEntry(form), QString::fromLatin1(entries[k]));
        }
    }
}

// Guards against a field that holds a whole paste of megabytes: it lays out all of its line at
// every change, so the game stopped answering for many seconds at the paste and at each key after.
void TestGameFlow::pasteOfMegabytesKeepsWhatAFieldHolds()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    // 5 << 20 is 5,242,880 characters, far beyond what the field keeps.
    const QString junk(5 << 20, u'x');

    const QString password = QStringLiteral("snowflake") + junk;
    answerer.Queue(Answer::Yes());
    answerer.Queue(Answer::Paste(password, Answer::Enter));
    form.Bringiton1->trigger();
    QCOMPARE(answerer.Shown, (QStringList{QuitQuestion, PasswordDialog}));
    // The field keeps the first FieldCapacity units of the paste. They begin with the right
    // password, and the filler that follows must still make them wrong, so the start stays locked
    // and the game at level 1.
    QCOMPARE(Form2->EdPassword->text().size(), FieldCapacity);
    QVERIFY(password.startsWith(Form2->EdPassword->text()));
    QVERIFY(!form.Game.Unlocked(41));
    QCOMPARE(form.Game.State().CurrentLevel, 1);

    answerer.Shown.clear();
    const QString name = QStringLiteral("Pasted name ") + junk;
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Paste(name));
    LoseGameAt(form, answerer, 3, 0);
    QCOMPARE(answerer.Shown, (QStringList{Beaten, NameDialog}));
    QCOMPARE(Form3->EdName->text().size(), FieldCapacity);
    QVERIFY(name.startsWith(Form3->EdName->text()));
    // "Pasted name " is 12 characters long, so 7 of the filler's letters fit before the cut at 19.
    QCOMPARE(form.lbName->text(), QStringLiteral("Pasted name xxxxxxx"));
}

// Guards against a dialog placed by its client size or away from the main window.
void TestGameFlow::dialogsArePlacedOverTheMainWindow()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    form.move(100, 80);
    // A window system may carry out a move some time after it was asked for, so this waits for the
    // new position. `main` must be read after that, as all expected places are worked out from it.
    QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(100, 80));
    const QRect main = form.frameGeometry();
    // What the title bar and borders add to the client area, measured on the main window and used
    // below for the password dialog.
    const QSize frame = main.size() - form.size();
    ModalAnswerer answerer;
    QList<QRect> placed;
    // The places are noted in the order the boxes come up, the same order as Shown: question,
    // password dialog, message, name dialog. The dialogs are therefore at 1 and 3.
    answerer.Look = [&](QWidget *box) { placed << box->frameGeometry(); };
    answerer.Queue(Answer::Yes());
    answerer.Queue(Answer::Close());
    form.WhostheWimp1->trigger();
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Close());
    LoseGameAt(form, answerer, 1, 0);
    QCOMPARE(answerer.Shown, (QStringList{QuitQuestion, PasswordDialog, Beaten, NameDialog}));
    QCOMPARE(placed.size(), 4);
    // The two dialogs are designed in different terms. For the password dialog 390 x 58 is the
    // client area and the frame comes on top; for the name dialog 397 x 83 is the outer size with
    // the frame already in it. DialogPlace takes the outer size in both cases.
    const QSize passwordBox = QSize(390, 58) + frame;
    const QSize nameBox(397, 83);
    QCOMPARE(placed[1], QRect(DialogPlace(main, passwordBox), passwordBox));
    QCOMPARE(placed[3], QRect(DialogPlace(main, nameBox), nameBox));
}

// Guards against a dialog that keeps the last text or loses the focus, Enter that does not close
// with OK, and a close box that counts as OK.
void TestGameFlow::dialogsOpenEmptyAndFocusedAndCloseAsDesigned_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");
    // Two dialogs and three ways to close give six rows. OK and Enter must both end as Accepted,
    // the close box as Rejected.
    for (const char *name : {"Form2", "Form3"}) {
        QTest::addRow("%s, OK", name) << name << int(Answer::Click) << int(QDialog::Accepted);
        QTest::addRow("%s, Enter", name) << name << int(Answer::Enter) << int(QDialog::Accepted);
        QTest::addRow("%s, close box", name) << name << int(Answer::CloseBox)
                                             << int(QDialog::Rejected);
    }
}

void TestGameFlow::dialogsOpenEmptyAndFocusedAndCloseAsDesigned()
{
    QFETCH(QString, dialog);
    QFETCH(int, how);
    QFETCH(int, result);
    GameWindows windows;
    // The cast gives both branches the common type QDialog, which the conditional operator needs
    // for two pointers to different classes.
    QDialog *box = dialog == u"Form2" ? static_cast<QDialog *>(Form2) : Form3;
    QVERIFY(!box->findChild<QLineEdit *>()); // made at the first opening, not at start-up
    // Shown once and hidden again so that the dialog makes its controls; before this the lookups
    // below would find null.
    box->show();
    box->hide();
    auto *field = box->findChild<QLineEdit *>();
    auto *ok = box->findChild<QPushButton *>(QStringLiteral("Button1"));
    QCOMPARE(field->geometry(), QRect(16, 16, 305, 21));
    QCOMPARE(ok->geometry(), QRect(340, 16, 37, 25));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal smallest and largest sizes mean a fixed size. The password dialog must have them and
    // the name dialog must not, so that one can be resized.
    QCOMPARE(box->minimumSize() == box->maximumSize(), dialog == u"Form2");
    if (box == Form2)
        QCOMPARE(box->size(), QSize(390, 58));

    // Room for more than a name or a password can use (a cut there would take a wrong password
    // for the right one), and a star for each character of a password.
    const QString beyondWhatCounts =
        QStringLiteral("\U0001F600").repeated(BestNameLength + 1) + QStringLiteral("snowflakes");
    // With BestNameLength at 19 this is 20 emoji of two units each and 10 letters, 50 units in
    // all, and the field must hold every one. The ending is a password with one letter too many,
    // so losing just that letter would make a wrong text right.
    field->setText(beyondWhatCounts);
    QCOMPARE(field->text(), beyondWhatCounts);
    field->setText(QStringLiteral("a Bé"));
    if (box == Form2)
        QCOMPARE(field->displayText(), QStringLiteral("****"));

    ModalAnswerer answerer;
    // Starts as a text that isn't empty, and `focused` as false, so the checks fail if Look is
    // never called and can't pass on their starting values.
    QString textAtOpening = QStringLiteral("not seen");
    bool focused = false;
    answerer.Look = [&](QWidget *) {
        textAtOpening = field->text();
        focused = box->focusWidget() == field;
    };
    // The field and the focus are spoiled before each opening, so the dialog itself must clear the
    // one and set the other. The second round repeats this on a dialog that has already been run
    // and closed.
    for (int opening = 0; opening < 2; ++opening) {
        field->setText(QStringLiteral("left over"));
        ok->setFocus();
        answerer.Queue(Answer::Type(QStringLiteral("typed"), Answer::Way(how)));
        QCOMPARE(box->exec(), result);
        QCOMPARE(textAtOpening, QString());
        QVERIFY(focused);
        // The answerer types nothing when it uses the close box, so the field stays as the opening
        // left it, empty, and "left over" must not come back.
        QCOMPARE(field->text(), how == Answer::CloseBox ? QString() : QStringLiteral("typed"));
    }
    if (box == Form3)
        QCOMPARE(box->frameGeometry().size(), QSize(397, 83));
}

// Defines main with an application object and runs every test slot of the class. The moc file is
// included after it because the class with Q_OBJECT stands in this source file and not in a
// header.
QTEST_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
