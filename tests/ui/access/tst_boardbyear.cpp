// Playing by ear: the jumps and the asking keys on the real board, what a screen reader hears
// of them, the words at start-up, Tab round the board and the links, and the keys coming back
// to the board, its tile read, after every box and menu.
#include "support/listener.h"
#include "support/play.h"
#include "support/urlrecorder.h"

#include "rules/flow.h"
#include "ui/words/spokenwords.h"
#include "ui/access/boardcursor.h"
#include "ui/access/speech.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QMenu>
#include <QWindow>

namespace {

// The tiles the screen reader's focus was told to go to, in order, repeats kept.
QList<int> FocusTold(const TForm1 &form)
{
    QList<int> told;
    for (const Heard &heard : Events())
        if (heard.Type == QAccessible::Focus)
            for (TBlock *tile : form.Blocks)
                if (heard.Object == tile)
                    told << tile->BlockNumber();
    return told;
}

// A menu of the menu bar opened as the player opens it, with Alt and its letter.
bool OpenMenu(TForm1 &form, Qt::Key letter, QMenu *menu)
{
    Key(form, letter, Qt::AltModifier);
    return QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; });
}

// Down the open menu to `entry`, from the entry the menu opened on.
bool DownTo(TForm1 &form, QMenu *menu, QAction *entry)
{
    for (int k = 0; k <= menu->actions().size() && menu->activeAction() != entry; ++k)
        Key(form, Qt::Key_Down);
    return menu->activeAction() == entry;
}

} // namespace

class TestBoardByEar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void movingKeysTakeTheCursorOrSayTheEdge_data();
    void movingKeysTakeTheCursorOrSayTheEdge();
    void askingKeysTellTheBoardAndChangeNothing_data();
    void askingKeysTellTheBoardAndChangeNothing();
    void askingKeyAsTheFirstKeyIsAnsweredAtOnce();
    void litBlockerIsNoLitTile();
    void startUpSaysTheLevelOnce();
    void tabGoesRoundTheBoardAndTheLink_data();
    void tabGoesRoundTheBoardAndTheLink();
    void keysComeBackToTheBoardAfterABoxOrAMenu_data();
    void keysComeBackToTheBoardAfterABoxOrAMenu();
    void cursorsTileIsToldAgainWhenTheCursorShowsAgain();
    void uiAutomationHearsEachStepInOneGo();
    void aScreenReaderComingLateHearsTheLevelOnce();
    void keysThatDoNothingSaySo();
    void followingALinkSaysThePageIsOpening();
};

void TestBoardByEar::initTestCase()
{
    ListenAsAScreenReader();
}

void TestBoardByEar::init()
{
    Events().clear();
}

void TestBoardByEar::cleanup()
{
    QVERIFY(NoTopLevelWindowVisible());
}

void TestBoardByEar::movingKeysTakeTheCursorOrSayTheEdge_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("said"); // against the edge only
    const int ctrl = Qt::ControlModifier;
    // On level 1's cross with tile 5 pressed: lit are 4, 5, 6, 16, 49, 59, 60, 61 and 71.
    QTest::newRow("Home") << 60 << int(Qt::Key_Home) << 0 << 55 << "";
    QTest::newRow("End") << 60 << int(Qt::Key_End) << 0 << 65 << "";
    QTest::newRow("Page Up") << 60 << int(Qt::Key_PageUp) << 0 << 5 << "";
    QTest::newRow("Page Down") << 60 << int(Qt::Key_PageDown) << 0 << 115 << "";
    QTest::newRow("Ctrl+Home") << 60 << int(Qt::Key_Home) << ctrl << 0 << "";
    QTest::newRow("Ctrl+End") << 60 << int(Qt::Key_End) << ctrl << 120 << "";
    QTest::newRow("N") << 60 << int(Qt::Key_N) << 0 << 61 << "";
    QTest::newRow("N from a dark tile") << 50 << int(Qt::Key_N) << 0 << 59 << "";
    QTest::newRow("N past the last lit tile") << 71 << int(Qt::Key_N) << 0 << 4 << "";
    QTest::newRow("N from the last tile") << 120 << int(Qt::Key_N) << 0 << 4 << "";
    QTest::newRow("Shift+N") << 60 << int(Qt::Key_N) << int(Qt::ShiftModifier) << 59 << "";
    QTest::newRow("Shift+N up a row") << 49 << int(Qt::Key_N) << int(Qt::ShiftModifier) << 16 << "";
    QTest::newRow("Shift+N before the first lit tile") << 4 << int(Qt::Key_N) << int(Qt::ShiftModifier)
                                                        << 71 << "";
    QTest::newRow("Up on the top row") << 5 << int(Qt::Key_Up) << 0 << 5 << "Edge, Row 1, column 6, lit";
    QTest::newRow("Page Up on the top row") << 4 << int(Qt::Key_PageUp) << 0 << 4
                                            << "Edge, Row 1, column 5, lit";
    QTest::newRow("Home at the start of a row") << 55 << int(Qt::Key_Home) << 0 << 55
                                                << "Edge, Row 6, column 1, dark";
    QTest::newRow("Right at the end of a row") << 65 << int(Qt::Key_Right) << 0 << 65
                                               << "Edge, Row 6, column 11, dark";
    QTest::newRow("Ctrl+End on the last tile") << 120 << int(Qt::Key_End) << ctrl << 120
                                               << "Edge, Row 11, column 11, dark";
}

// Guards against a jump to the wrong tile, one the screen reader is not told of, an N that
// stops at the end of the board, and an edge met in silence.
void TestBoardByEar::movingKeysTakeTheCursorOrSayTheEdge()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    QFETCH(QString, said);
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 5);
    Key(form, Qt::Key_Left); // shows the cursor on the centre tile
    QVERIFY(WalkTo(form, from));
    const BoardFlags board = BoardOf(form);
    Events().clear();

    Key(form, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.BoardCursor->Index(), to);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.CursorTile(), to);
    if (to != from) {
        QCOMPARE(FocusTold(form), QList<int>{to});
        QCOMPARE(Spoken(), QStringList{});
    } else {
        QCOMPARE(FocusTold(form), QList<int>{});
        QCOMPARE(Spoken(), QStringList{said});
    }
    QVERIFY(BoardOf(form) == board);
    QCOMPARE(form.Game.State().Moves, 1);
}

void TestBoardByEar::askingKeysTellTheBoardAndChangeNothing_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    // Level 1's cross with tile 120 pressed: 109, 119 and 120 are lit as well.
    QTest::newRow("L") << 60 << int(Qt::Key_L)
                       << "8 lit. Rows 5 and 7: 6. Row 6: 5 to 7. Row 10: 11. Row 11: 10, 11.";
    QTest::newRow("R") << 59 << int(Qt::Key_R) << "Row 6: 5 to 7.";
    QTest::newRow("R on a dark row") << 5 << int(Qt::Key_R) << "Row 1: none lit.";
    QTest::newRow("C") << 60 << int(Qt::Key_C) << "Column 6: 5 to 7.";
    QTest::newRow("C at the foot") << 120 << int(Qt::Key_C) << "Column 11: 10, 11.";
    QTest::newRow("S") << 60 << int(Qt::Key_S) << "Level 1, 1 move, 3 lives, 8 lit";
}

// Guards against an asking key that moves the cursor, presses a tile, or reads another row or
// column than the cursor's.
void TestBoardByEar::askingKeysTellTheBoardAndChangeNothing()
{
    QFETCH(int, at);
    QFETCH(int, key);
    QFETCH(QString, said);
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 120);
    Key(form, Qt::Key_Left);
    QVERIFY(WalkTo(form, at));
    const BoardFlags board = BoardOf(form);
    Events().clear();

    Key(form, key);
    QCOMPARE(Spoken(), QStringList{said});
    QCOMPARE(form.BoardCursor->Index(), at);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(FocusTold(form), QList<int>{});
    QVERIFY(BoardOf(form) == board);
    QVERIFY(form.Game.Board() == board);
    QCOMPARE(form.Game.State().Moves, 1);
    QCOMPARE(form.Game.State().Lives, StartLives);
    QCOMPARE(form.Game.State().CurrentLevel, 1);
}

// Guards against a question lost to the first key, which only shows the cursor: asked at once,
// after the cursor's tile and the way to play by keys.
void TestBoardByEar::askingKeyAsTheFirstKeyIsAnsweredAtOnce()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Events().clear();
    Key(form, Qt::Key_S);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(FocusTold(form), QList<int>{CursorStartTile});
    QCOMPARE(Spoken(), (QStringList{BoardKeysHelp(), QStringLiteral("Level 1, 0 moves, 3 lives, 5 lit")}));
    QCOMPARE(form.Game.State().Moves, 0);
    QVERIFY(!form.Game.State().GameInProgress);

    // Over a closed board nothing is asked: the key says what has the keys instead.
    Key(form, Qt::Key_Space); // the centre tile solves level 1
    QVERIFY(form.Game.State().LevelComplete);
    Events().clear();
    Key(form, Qt::Key_L);
    QCOMPARE(Spoken(), QStringList{BoardCoveredText(form.ButNextLevel->text())});
    QCOMPARE(form.Game.State().CurrentLevel, 1);
}

// Guards against a lit blocker counted or listed as lit, or stopped on by N: no press can put it
// out. Level 31 has a dark blocker at the centre; a press beside it lights it unseen.
void TestBoardByEar::litBlockerIsNoLitTile()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    GoToLevel(form, 31);
    Key(form, Qt::Key_Left);
    Key(form, Qt::Key_Left);
    QCOMPARE(form.BoardCursor->Index(), 59);
    Events().clear();
    Key(form, Qt::Key_Space); // 48, 58, 59 and 70 go out; the blocker lights
    QVERIFY(form.Game.Board()[60].Blocker && form.Game.Board()[60].State);
    QCOMPARE(LastSpoken().left(5), QStringLiteral("dark,"));
    QVERIFY2(LastSpoken().endsWith(QLatin1String(", 32 lit")), qPrintable(LastSpoken()));
    QCOMPARE(LastSpoken(), QStringLiteral("dark, 4 tiles changed, 32 lit"));

    Events().clear();
    Key(form, Qt::Key_R);
    Key(form, Qt::Key_S);
    QCOMPARE(Spoken(), (QStringList{QStringLiteral("Row 6: 3, 7 to 9, blocker 6."),
                                    QStringLiteral("Level 31, 1 move, 3 lives, 32 lit")}));
    Key(form, Qt::Key_N);
    QCOMPARE(form.BoardCursor->Index(), 61);
    Key(form, Qt::Key_N, Qt::ShiftModifier);
    QCOMPARE(form.BoardCursor->Index(), 57);
    Events().clear();
    Key(form, Qt::Key_L);
    QVERIFY2(LastSpoken().startsWith(QLatin1String("1 blocker. Row 6: 6. 32 lit. ")),
             qPrintable(LastSpoken()));
}

// Guards against a game that opens in silence, or says its level again whenever its window comes
// back to the front.
void TestBoardByEar::startUpSaysTheLevelOnce()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QCOMPARE(Spoken(), QStringList{QStringLiteral("Level 1, 5 lit, 3 lives")});
    QCOMPARE(FocusTold(form), QList<int>{}); // no cursor for a player who has not used a key
    QVERIFY(!form.BoardCursor->Shown());

    Events().clear();
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowActive(AboutBox));
    AboutBox->hide();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::qWait(400); // past the wait for words held while the window was behind
    QCOMPARE(Spoken(), QStringList{});
    // A mouse player's window coming back to the front shows no cursor.
    QVERIFY(!form.BoardCursor->Shown());
    QCOMPARE(FocusTold(form), QList<int>{});
}

void TestBoardByEar::tabGoesRoundTheBoardAndTheLink_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
}

// Guards against a board that Tab passes by, or reaches without showing the cursor or telling
// the screen reader the tile under it; the foot of the side picture is the window's one link.
void TestBoardByEar::tabGoesRoundTheBoardAndTheLink()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    GameWindows windows;
    TForm1 &form = windows.Form;
    QVERIFY(form.BoardPanel->hasFocus()); // the window's first stop, with no cursor shown
    QCOMPARE(form.BoardPanel->focusPolicy(), Qt::TabFocus);

    // Round twice: first onto the board of a player who has not used the keys, then back to where
    // the cursor was left.
    for (const int at : {CursorStartTile, CursorStartTile - BoardSize}) {
        Key(form, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), form.Image16);
        Events().clear();
        Key(form, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), form.BoardPanel);
        QTRY_COMPARE(FocusTold(form), QList<int>{at});
        QVERIFY(form.BoardCursor->Shown());
        QCOMPARE(form.BoardCursor->Index(), at);
        // The keys are the board's: the next arrow moves the cursor.
        Key(form, Qt::Key_Up);
        QCOMPARE(form.BoardCursor->Index(), at - BoardSize);
    }
    QCOMPARE(form.Game.State().Moves, 0);
    Key(form, Qt::Key_Down);

    // Covered, the board is no stop: Tab goes round what covers it.
    Key(form, Qt::Key_Down);
    QCOMPARE(form.BoardCursor->Index(), CursorStartTile);
    Key(form, Qt::Key_Space); // the centre tile solves level 1
    QVERIFY(form.Game.State().LevelComplete);
    QCOMPARE(form.BoardPanel->focusPolicy(), Qt::NoFocus);
    for (int k = 0; k < 3; ++k) {
        Key(form, key, Qt::KeyboardModifiers(modifiers));
        QVERIFY(QApplication::focusWidget() != form.BoardPanel);
    }
}

void TestBoardByEar::keysComeBackToTheBoardAfterABoxOrAMenu_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("said"); // after the tile, once the window is back at the front
    QTest::addColumn<int>("level");    // on the board afterwards
    QTest::newRow("About box") << "about" << "" << 1;
    QTest::newRow("New Game, Yes") << "new game yes" << "Level 1, 5 lit, 3 lives" << 1;
    QTest::newRow("New Game, No") << "new game no" << "" << 1;
    QTest::newRow("password accepted") << "password right" << "Level 11, 73 lit, 3 lives" << 11;
    // Nothing is said of the password; the level still on the board is.
    QTest::newRow("password wrong") << "password wrong" << "Level 1, 6 lit, 3 lives" << 1;
    QTest::newRow("password dialog closed") << "password closed" << "Level 1, 6 lit, 3 lives" << 1;
    QTest::newRow("tile set chosen") << "tile set" << "" << 1;
    QTest::newRow("Escape out of a menu") << "escape" << "" << 1;
}

// Guards against a keyboard player left, after a box or a menu, with the keys nowhere and the
// screen reader on nothing, and against the level said before the screen reader is back on the
// window, where it would be passed over.
void TestBoardByEar::keysComeBackToTheBoardAfterABoxOrAMenu()
{
    QFETCH(QString, way);
    QFETCH(QString, said);
    QFETCH(int, level);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    Key(form, Qt::Key_Up); // shows the cursor
    Key(form, Qt::Key_Up);
    Key(form, Qt::Key_Space); // 49: a game in progress, 6 lit
    QCOMPARE(form.Game.State().Moves, 1);
    Events().clear();

    if (way == u"about") {
        QVERIFY(OpenMenu(form, Qt::Key_H, form.Help1));
        QVERIFY(DownTo(form, form.Help1, form.About1));
        Key(form, Qt::Key_Return);
        QTRY_COMPARE(answerer.Shown, QStringList{QStringLiteral("[About Tessaro]")});
    } else if (way.startsWith(u"new game")) {
        answerer.Queue(way.endsWith(u"yes") ? Answer::Yes() : Answer::No());
        PressCtrl(form, Qt::Key_N);
        QTRY_COMPARE(answerer.Shown.size(), 1);
    } else if (way.startsWith(u"password")) {
        answerer.Queue(Answer::Yes()); // quit the game in progress
        if (way.endsWith(u"right"))
            answerer.Queue(Answer::Type(PasswordFor(11), Answer::Enter));
        else if (way.endsWith(u"wrong"))
            answerer.Queue(Answer::Type(QStringLiteral("not it"), Answer::Enter));
        else
            answerer.Queue(Answer::Close());
        QVERIFY(OpenMenu(form, Qt::Key_O, form.Options1));
        Key(form, Qt::Key_S); // the starting level's letter opens its submenu
        QTRY_COMPARE(QApplication::activePopupWidget(), form.DifficultyLevel1);
        QVERIFY(DownTo(form, form.DifficultyLevel1, form.WhostheWimp1));
        Key(form, Qt::Key_Return);
        QTRY_COMPARE(answerer.Shown.size(), 2);
    } else if (way == u"tile set") {
        QVERIFY(OpenMenu(form, Qt::Key_O, form.Options1));
        QVERIFY(DownTo(form, form.Options1, form.Nothingyet1->menuAction()));
        Key(form, Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), form.Nothingyet1);
        QVERIFY(DownTo(form, form.Nothingyet1, form.ChemicalRock1));
        Key(form, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(form.Blocks[49]->Picture1(), &form.Image4->Picture()); // the set's lit face
    } else if (way == u"escape") {
        QVERIFY(OpenMenu(form, Qt::Key_G, form.Game1));
        Key(form, Qt::Key_Escape);
    } else {
        QFAIL("no such way");
    }

    QTRY_VERIFY(form.BoardPanel->hasFocus());
    QVERIFY(!QApplication::activePopupWidget() && !QApplication::activeModalWidget());
    QTRY_VERIFY(FocusTold(form).contains(49));
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.Game.State().CurrentLevel, level);
    if (said.isEmpty()) {
        QTest::qWait(400); // past the wait for words held while the window was behind
        QCOMPARE(Spoken(), QStringList{});
    } else {
        QTRY_COMPARE(Spoken(), QStringList{said});
    }
    // Said after the tile, so that the screen reader, back on the window, does not pass it over.
    const qsizetype tile = std::find_if(Events().cbegin(), Events().cend(), [&](const Heard &heard) {
        return heard.Type == QAccessible::Focus && heard.Object == form.Blocks[49];
    }) - Events().cbegin();
    const qsizetype words = std::find_if(Events().cbegin(), Events().cend(), [](const Heard &heard) {
        return heard.Voice != 0;
    }) - Events().cbegin();
    QVERIFY(tile < words);

    // The keys are the board's: an arrow moves the cursor.
    Events().clear();
    Key(form, Qt::Key_Right);
    QCOMPARE(form.BoardCursor->Index(), 50);
    QCOMPARE(FocusTold(form), QList<int>{50});
}

// Guards against a cursor that comes back on the board while the screen reader stays on what
// covered it, or on the tile the mouse pressed.
void TestBoardByEar::cursorsTileIsToldAgainWhenTheCursorShowsAgain()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    Key(form, Qt::Key_Right);
    Key(form, Qt::Key_Space); // the centre tile solves level 1
    QVERIFY(form.Game.State().LevelComplete);
    QVERIFY(!form.BoardCursor->Shown());
    Events().clear();
    Key(form, Qt::Key_Space); // on the next-level button
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QCOMPARE(FocusTold(form), QList<int>{CursorStartTile});

    Key(form, Qt::Key_Up);
    PressTile(form, 0); // the mouse puts the keyboard aside
    QVERIFY(!form.BoardCursor->Shown());
    Events().clear();
    Key(form, Qt::Key_Down); // shows the cursor where it was, and moves nothing
    QCOMPARE(form.BoardCursor->Index(), 49);
    QCOMPARE(FocusTold(form), QList<int>{49});

    // The game lost: today's best game covers the board, and its button starts a new game.
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(QStringLiteral("Ada"), Answer::Enter));
    LoseToTodaysBest(form, answerer);
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);
    QVERIFY(!form.BoardCursor->Shown());
    Events().clear();
    Key(form, Qt::Key_Return);
    QCOMPARE(form.Game.State().CurrentLevel, 1);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(FocusTold(form), QList<int>{49});
}

// Guards against words that cut each other off on Windows, where a screen reader stops at each
// new notification: one step, one notification, said where the keys are, with what the step's
// focus change said.
void TestBoardByEar::uiAutomationHearsEachStepInOneGo()
{
    SetSpeechRoad(TSpeechRoad::UiAutomation);
    GameWindows windows;
    TForm1 &form = windows.Form;
    const auto nameOf = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // The words of each key, and the element they are said from.
    const auto heard = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Events().clear();
        Key(form, key, modifiers);
        QList<std::pair<QString, QObject *>> said;
        for (const Heard &event : Events())
            if (!event.Words.isEmpty())
                said.append({event.Words, event.Object});
        return said;
    };
    using Said = QList<std::pair<QString, QObject *>>;
    QWidget *centre = form.Blocks[CursorStartTile];

    QCOMPARE(heard(Qt::Key_Right),
             (Said{{SpokenSentences({nameOf(centre), BoardKeysHelp()}), centre}}));
    QCOMPARE(heard(Qt::Key_Down), Said{}); // the focus change says it all
    QCOMPARE(FocusTold(form).last(), CursorStartTile + BoardSize);
    QCOMPARE(heard(Qt::Key_Up), Said{});
    QCOMPARE(heard(Qt::Key_L), (Said{{LitTilesText(form.Game.Board()), centre}}));
    // The press that solves level 1 moves the keys to the next-level button, which says last
    // how to go on.
    QCOMPARE(heard(Qt::Key_Space),
             (Said{{SpokenSentences({QStringLiteral("dark, 5 tiles changed, 0 lit"),
                                     Spoken(LevelCompleteName), nameOf(form.ButNextLevel)}),
                    form.ButNextLevel}}));
    const Said nextLevel = heard(Qt::Key_Space);
    QCOMPARE(nextLevel,
             (Said{{SpokenSentences({nameOf(centre), QStringLiteral("Level 2, 25 lit, 3 lives")}),
                    centre}}));
    QCOMPARE(heard(Qt::Key_R, Qt::ControlModifier),
             (Said{{QStringLiteral("Level 2, 25 lit, 2 lives"), centre}}));
    SetSpeechRoad(TSpeechRoad::Appearing);
}

// Guards against a game started before the screen reader, which then never says its level.
void TestBoardByEar::aScreenReaderComingLateHearsTheLevelOnce()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    platform->setActive(false);
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Right);
    Key(form, Qt::Key_Right);
    Events().clear();
    platform->setActive(true);
    QTRY_COMPARE(Spoken(), QStringList{QStringLiteral("Level 1, 5 lit, 3 lives")});
    // On Windows Qt switches accessibility on again at each request of the screen reader.
    platform->setActive(true);
    QTest::qWait(400); // past the wait for words held for the window
    QCOMPARE(Spoken().size(), 1);
}

// Guards against keys that pass in silence, which a player who cannot see the screen cannot tell
// from a game that has stopped.
void TestBoardByEar::keysThatDoNothingSaySo()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Right);
    Key(form, Qt::Key_Space); // the centre tile solves level 1: the next-level button has the keys
    QCOMPARE(QApplication::focusWidget(), form.ButNextLevel);
    const QString covered = BoardCoveredText(form.ButNextLevel->text());
    for (const auto &[key, modifiers, said] :
         {std::tuple{Qt::Key_Down, Qt::NoModifier, covered},
          std::tuple{Qt::Key_S, Qt::NoModifier, covered},
          std::tuple{Qt::Key_R, Qt::NoModifier, covered},
          std::tuple{Qt::Key_R, Qt::ControlModifier, Spoken(NothingToRestartText)}}) {
        Events().clear();
        Key(form, key, modifiers);
        QVERIFY2(Spoken() == QStringList{said}, qPrintable(QKeySequence(key | modifiers).toString()));
        QCOMPARE(QApplication::focusWidget(), form.ButNextLevel);
        QCOMPARE(form.Game.State().CurrentLevel, 1);
        QCOMPARE(form.Game.State().Lives, 3);
    }
}

// Guards against a link followed in silence: the browser may take its time, or show nothing.
void TestBoardByEar::followingALinkSaysThePageIsOpening()
{
    UrlRecorder browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Image16);
    Events().clear();
    Key(form, Qt::Key_Return);
    QCOMPARE(browser.Opened.size(), 1);
    QCOMPARE(Spoken(), QStringList{Spoken(PageOpeningText)});
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

QTEST_MAIN(TestBoardByEar)
#include "tst_boardbyear.moc"
