// Playing with the keyboard alone: the cursor on the board, its frame, the overlays' buttons
// taking the keys, and the keys that must leave the board alone.
#include "support/play.h"

#include "rules/solver.h"
#include "rules/flow.h"
#include "ui/access/boardcursor.h"
#include "ui/widgets/mvmenubar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

QList<bool> StatesOf(const TForm1 &form)
{
    QList<bool> states;
    for (const TBlock *tile : form.Blocks)
        states << tile->State();
    return states;
}

QRect TileRect(const TForm1 &form, int index)
{
    const TBlock *tile = form.Blocks[index];
    return QRect(tile->mapTo(&form, QPoint(0, 0)), tile->size());
}

// The window's picture with one place painted over, to compare the rest.
QImage WithoutRect(QImage picture, const QRect &place)
{
    const qreal ratio = picture.devicePixelRatio();
    for (int y = int(place.top() * ratio); y < int((place.bottom() + 1) * ratio); ++y)
        for (int x = int(place.left() * ratio); x < int((place.right() + 1) * ratio); ++x)
            picture.setPixel(x, y, 0);
    return picture;
}

QImage WithoutTile(const TForm1 &form, const QImage &picture, int index)
{
    return WithoutRect(picture, TileRect(form, index));
}

QImage Grab(TForm1 &form)
{
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestBoardCursor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void arrowMovesOneTileAndStopsAtTheEdge_data();
    void arrowMovesOneTileAndStopsAtTheEdge();
    void jumpGoesToTheEndOfTheRowColumnOrBoard_data();
    void jumpGoesToTheEndOfTheRowColumnOrBoard();
    void onlyTheBoardsOwnKeysAreBoardKeys_data();
    void onlyTheBoardsOwnKeysAreBoardKeys();

    void firstKeyShowsTheCursorOnTheCentreTileAndDoesNothingElse_data();
    void firstKeyShowsTheCursorOnTheCentreTileAndDoesNothingElse();
    void keyboardPlayOfLevelsOneAndTwoEndsOnTheMouseScreen();
    void arrowsWalkTheRealBoardAndStopAtItsEdges();
    void blockerUnderTheCursorTakesNoPress();
    void frameStandsOutOnEveryFace_data();
    void frameStandsOutOnEveryFace();
    void mousePressHidesTheCursorUntilTheNextKey();
    void cursorStaysAcrossRestartNewGameAndNextLevel();

    void nextLevelButtonTakesTheKeysAndTheCursorComesBack_data();
    void nextLevelButtonTakesTheKeysAndTheCursorComesBack();
    void bestGameButtonTakesTheKeysAfterTheGameOver();
    void escapeClosesTheInstructionsAsCloseHelpDoes();
    void spaceAfterClickingTheNextLevelButtonSkipsNoLevel();
    void panelButtonTakesTheFirstKeyAfterTheMouse_data();
    void panelButtonTakesTheFirstKeyAfterTheMouse();
    void clickOnTheNextLevelButtonHidesTheCursor();

    void menuModeAndOpenMenusKeepTheKeys();
    void noBoardKeyActsBehindAModalBox();
    void keysWithModifiersOrOverTheInstructionsLeaveTheBoardAlone();
    void shortcutsStillActWhileTheCursorIsShown();
};

void TestBoardCursor::cleanup()
{
    QVERIFY(NoTopLevelWindowVisible());
}

void TestBoardCursor::arrowMovesOneTileAndStopsAtTheEdge_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("centre left") << 60 << int(Qt::Key_Left) << 59;
    QTest::newRow("centre right") << 60 << int(Qt::Key_Right) << 61;
    QTest::newRow("centre up") << 60 << int(Qt::Key_Up) << 49;
    QTest::newRow("centre down") << 60 << int(Qt::Key_Down) << 71;
    QTest::newRow("left edge, no wrap to the row above") << 11 << int(Qt::Key_Left) << 11;
    QTest::newRow("right edge, no wrap to the row below") << 10 << int(Qt::Key_Right) << 10;
    QTest::newRow("top row") << 5 << int(Qt::Key_Up) << 5;
    QTest::newRow("bottom row") << 115 << int(Qt::Key_Down) << 115;
    QTest::newRow("top-left corner, left") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("bottom-right corner, down") << 120 << int(Qt::Key_Down) << 120;
    QTest::newRow("not an arrow") << 60 << int(Qt::Key_Space) << 60;
}

// Guards against a cursor that wraps around the board or leaves it.
void TestBoardCursor::arrowMovesOneTileAndStopsAtTheEdge()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QCOMPARE(NextCursorIndex(from, key), to);
}

void TestBoardCursor::jumpGoesToTheEndOfTheRowColumnOrBoard_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    // Row 4, column 8.
    QTest::newRow("Home: start of the row") << 40 << int(Qt::Key_Home) << 0 << 33;
    QTest::newRow("End: end of the row") << 40 << int(Qt::Key_End) << 0 << 43;
    QTest::newRow("Page Up: top of the column") << 40 << int(Qt::Key_PageUp) << 0 << 7;
    QTest::newRow("Page Down: foot of the column") << 40 << int(Qt::Key_PageDown) << 0 << 117;
    QTest::newRow("Ctrl+Home: first tile") << 40 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+End: last tile") << 40 << int(Qt::Key_End) << int(Qt::ControlModifier) << 120;
    QTest::newRow("keypad Ctrl+End") << 40 << int(Qt::Key_End)
                                     << int(Qt::ControlModifier | Qt::KeypadModifier) << 120;
    QTest::newRow("Home at the start of the row stays") << 33 << int(Qt::Key_Home) << 0 << 33;
    QTest::newRow("Page Down on the bottom row stays") << 117 << int(Qt::Key_PageDown) << 0 << 117;
    QTest::newRow("Ctrl+Home on the first tile stays") << 0 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0;
}

// Guards against a jump that lands in the wrong row or column, or runs off the board.
void TestBoardCursor::jumpGoesToTheEndOfTheRowColumnOrBoard()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    QCOMPARE(NextCursorIndex(from, key, Qt::KeyboardModifiers(modifiers)), to);
}

void TestBoardCursor::onlyTheBoardsOwnKeysAreBoardKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<BoardKey>("role");
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << BoardKey::Move;
    QTest::newRow("keypad Down") << int(Qt::Key_Down) << int(Qt::KeypadModifier) << BoardKey::Move;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << BoardKey::Press;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << BoardKey::Press;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << BoardKey::Press;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << BoardKey::None;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << BoardKey::None;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << BoardKey::None;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << BoardKey::None;
    QTest::newRow("other letter") << int(Qt::Key_Q) << 0 << BoardKey::None;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << BoardKey::Move;
    QTest::newRow("keypad End") << int(Qt::Key_End) << int(Qt::KeypadModifier) << BoardKey::Move;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << BoardKey::Move;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << BoardKey::Move;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << BoardKey::Move;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << BoardKey::Move;
    QTest::newRow("N") << int(Qt::Key_N) << 0 << BoardKey::NextLit;
    QTest::newRow("Shift+N") << int(Qt::Key_N) << int(Qt::ShiftModifier) << BoardKey::PreviousLit;
    QTest::newRow("L") << int(Qt::Key_L) << 0 << BoardKey::ReadLit;
    QTest::newRow("R") << int(Qt::Key_R) << 0 << BoardKey::ReadRow;
    QTest::newRow("C") << int(Qt::Key_C) << 0 << BoardKey::ReadColumn;
    QTest::newRow("S") << int(Qt::Key_S) << 0 << BoardKey::ReadStatus;
    // The window's own keys: new game, restart, instructions.
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << BoardKey::None;
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier) << BoardKey::Restart;
    QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << BoardKey::None;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << BoardKey::None;
    QTest::newRow("Shift+L") << int(Qt::Key_L) << int(Qt::ShiftModifier) << BoardKey::None;
    QTest::newRow("Shift+Home") << int(Qt::Key_Home) << int(Qt::ShiftModifier) << BoardKey::None;
    QTest::newRow("Ctrl+Shift+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                     << BoardKey::None;
}

// Guards against a shortcut or a menu key also moving or pressing on the board.
void TestBoardCursor::onlyTheBoardsOwnKeysAreBoardKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(BoardKey, role);
    QCOMPARE(BoardKeyOf(key, Qt::KeyboardModifiers(modifiers)), role);
}

void TestBoardCursor::firstKeyShowsTheCursorOnTheCentreTileAndDoesNothingElse_data()
{
    QTest::addColumn<int>("key");
    for (const auto &[name, key] : std::initializer_list<std::pair<const char *, int>>{
             {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
             {"Down", Qt::Key_Down}, {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return},
             {"Enter", Qt::Key_Enter}})
        QTest::newRow(name) << key;
}

// Guards against the first key moving or pressing before the player can see where the cursor is.
void TestBoardCursor::firstKeyShowsTheCursorOnTheCentreTileAndDoesNothingElse()
{
    QFETCH(int, key);
    GameWindows windows;
    TForm1 &form = windows.Form;
    const QList<bool> before = StatesOf(form);
    const QImage untouched = Grab(form);
    QVERIFY(!form.BoardCursor->Shown());

    Key(form, key);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), CursorStartTile);
    QCOMPARE(StatesOf(form), before);
    QCOMPARE(form.Game.State().Moves, 0);
    QVERIFY(!form.Game.State().GameInProgress);
    // The frame is the only change on screen, and it sits on the centre tile.
    const QImage shown = Grab(form);
    QVERIFY(shown != untouched);
    QCOMPARE(WithoutTile(form, shown, CursorStartTile), WithoutTile(form, untouched, CursorStartTile));
}

// Guards against the keyboard taking a different path from the mouse: the same presses, made
// either way, leave the same screen behind, the cursor's own tile apart.
void TestBoardCursor::keyboardPlayOfLevelsOneAndTwoEndsOnTheMouseScreen()
{
    const std::vector<int> levelTwo = SolveDesign(Levels().LevelData[1]).Presses;
    QVERIFY(!levelTwo.empty());

    QImage mouseSolved, mouseNext;
    {
        GameWindows windows;
        TForm1 &form = windows.Form;
        PressTile(form, 60);
        QTest::mouseClick(form.ButNextLevel, Qt::LeftButton);
        for (int tile : levelTwo)
            PressTile(form, tile);
        QVERIFY(form.Game.State().LevelComplete);
        mouseSolved = Grab(form);
        QTest::mouseClick(form.ButNextLevel, Qt::LeftButton);
        QCOMPARE(form.Game.State().CurrentLevel, 3);
        mouseNext = Grab(form);
    }
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Space); // shows the cursor on tile 60
    Key(form, Qt::Key_Space); // and presses it: level 1 is solved
    QVERIFY(form.Game.State().LevelComplete);
    Key(form, Qt::Key_Return);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    for (int tile : levelTwo) {
        QVERIFY(WalkTo(form, tile));
        Key(form, Qt::Key_Space);
    }
    QVERIFY(form.Game.State().LevelComplete);
    QCOMPARE(form.Game.State().Moves, int(levelTwo.size()) + 1);
    // The closed board shows no cursor; the next-level button shows that it has the keys.
    QVERIFY(!form.BoardCursor->Shown());
    const QImage keyboardSolved = Grab(form);
    const QRect button(form.ButNextLevel->mapTo(&form, QPoint(0, 0)), form.ButNextLevel->size());
    QVERIFY(keyboardSolved.copy(button) != mouseSolved.copy(button));
    QCOMPARE(WithoutRect(keyboardSolved, button), WithoutRect(mouseSolved, button));

    Key(form, Qt::Key_Return);
    QCOMPARE(form.Game.State().CurrentLevel, 3);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), levelTwo.back());
    const QImage keyboardNext = Grab(form);
    QVERIFY(keyboardNext != mouseNext);
    QCOMPARE(WithoutTile(form, keyboardNext, levelTwo.back()),
             WithoutTile(form, mouseNext, levelTwo.back()));
}

// Guards against the arrows leaving the board or wrapping to the next row on the real window.
void TestBoardCursor::arrowsWalkTheRealBoardAndStopAtItsEdges()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Down);
    for (int k = 0; k < BoardSize; ++k)
        Key(form, Qt::Key_Up);
    QCOMPARE(form.BoardCursor->Index(), 5);
    for (int k = 0; k < BoardSize; ++k)
        Key(form, Qt::Key_Right);
    QCOMPARE(form.BoardCursor->Index(), 10);
    Key(form, Qt::Key_Down);
    QCOMPARE(form.BoardCursor->Index(), 21);
    for (int k = 0; k < 2 * BoardSize; ++k)
        Key(form, k % 2 ? Qt::Key_Down : Qt::Key_Left);
    QCOMPARE(form.BoardCursor->Index(), 120 - 10);
    QCOMPARE(form.Game.State().Moves, 0);
}

// Guards against the keyboard pressing a blocker that the mouse cannot press.
void TestBoardCursor::blockerUnderTheCursorTakesNoPress()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    GoToLevel(form, 31);
    QVERIFY(form.Blocks[60]->Blocker());
    Key(form, Qt::Key_Return);
    const QList<bool> before = StatesOf(form);
    Key(form, Qt::Key_Return);
    QCOMPARE(StatesOf(form), before);
    QCOMPARE(form.Game.State().Moves, 0);
    QVERIFY(form.Game.State().GameInProgress); // a press on a blocker still counts as playing, as with the mouse

    Key(form, Qt::Key_Left);
    Key(form, Qt::Key_Space); // 59 inverts, and flips the blocker's state unseen
    QCOMPARE(form.Game.State().Moves, 1);
    QCOMPARE(form.Blocks[60]->State(), !before[60]);
    QCOMPARE(form.Blocks[58]->State(), !before[58]);
}

void TestBoardCursor::frameStandsOutOnEveryFace_data()
{
    QTest::addColumn<QString>("tileSet");
    QTest::addColumn<int>("level");
    // A tile of the level's design with the face: level 1's cross is lit at its centre, 60, and
    // dark beside it, at 62; level 31 has a blocker at its centre.
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("blocker");
    for (const char *set : {"TechnoButtons1", "ChemicalRock1", "PlasmaStone1", "SmileyFaces1",
                            "Diamonds1"}) {
        QTest::addRow("%s lit", set) << QString::fromLatin1(set) << 1 << 60 << true << false;
        QTest::addRow("%s dark", set) << QString::fromLatin1(set) << 1 << 62 << false << false;
    }
    QTest::newRow("blocker") << QStringLiteral("PlasmaStone1") << 31 << 60 << false << true;
}

// Guards against a frame that vanishes into one of the faces: most of its pixels must stand
// clearly apart from the face they lie on.
void TestBoardCursor::frameStandsOutOnEveryFace()
{
    QFETCH(QString, tileSet);
    QFETCH(int, level);
    QFETCH(int, tile);
    QFETCH(bool, lit);
    QFETCH(bool, blocker);
    GameWindows windows;
    TForm1 &form = windows.Form;
    form.findChild<QAction *>(tileSet)->trigger();
    GoToLevel(form, level);
    QCOMPARE(form.Blocks[tile]->Blocker(), blocker);
    if (!blocker)
        QCOMPARE(form.Blocks[tile]->State(), lit);
    const QRect place = TileRect(form, tile);
    const QImage face = Grab(form).copy(place);
    Key(form, Qt::Key_Up); // shows the cursor on the centre tile
    QVERIFY(WalkTo(form, tile));
    const QImage framed = Grab(form).copy(place);

    constexpr int Ring = 5; // the frame's width in pixels
    int ringPixels = 0, standingOut = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const bool onRing = std::min({x, y, face.width() - 1 - x, face.height() - 1 - y}) < Ring;
            const QColor a = face.pixelColor(x, y), b = framed.pixelColor(x, y);
            const int distance = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                                 + std::abs(a.blue() - b.blue());
            if (!onRing) {
                QCOMPARE(distance, 0); // the face itself stays in full view
                continue;
            }
            ++ringPixels;
            standingOut += distance > 150;
        }
    }
    QVERIFY2(standingOut * 2 > ringPixels,
             qPrintable(QStringLiteral("%1 of %2").arg(standingOut).arg(ringPixels)));
}

// Guards against a cursor that lingers once the player turns to the mouse, or that jumps when it
// comes back.
void TestBoardCursor::mousePressHidesTheCursorUntilTheNextKey()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Right);
    Key(form, Qt::Key_Right);
    QCOMPARE(form.BoardCursor->Index(), 61);
    PressTile(form, 0);
    QVERIFY(!form.BoardCursor->Shown());
    QCOMPARE(form.Game.State().Moves, 1);

    const QList<bool> before = StatesOf(form);
    Key(form, Qt::Key_Space); // shows the cursor again where it was, and presses nothing
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), 61);
    QCOMPARE(StatesOf(form), before);
    QCOMPARE(form.Game.State().Moves, 1);
}

// Guards against the cursor going back to the centre whenever the board is loaded again.
void TestBoardCursor::cursorStaysAcrossRestartNewGameAndNextLevel()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    Key(form, Qt::Key_Up);
    Key(form, Qt::Key_Up);
    Key(form, Qt::Key_Space); // 49: level 1 stays unsolved
    QCOMPARE(form.Game.State().Moves, 1);

    Key(form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.Game.State().Lives, 2);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), 49);

    answerer.Queue(Answer::Yes());
    Key(form, Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(form.Game.State().Lives, 3);
    QCOMPARE(answerer.Shown, QStringList{"Are You Sure You Wish To Start A New Game?"});
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), 49);

    Key(form, Qt::Key_Down);
    Key(form, Qt::Key_Space); // 60 solves level 1
    Key(form, Qt::Key_Space); // on the next-level button
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QCOMPARE(form.BoardCursor->Index(), 60);
}

void TestBoardCursor::nextLevelButtonTakesTheKeysAndTheCursorComesBack_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Guards against a keyboard player stranded on a closed board with no way to the next level.
void TestBoardCursor::nextLevelButtonTakesTheKeysAndTheCursorComesBack()
{
    QFETCH(int, key);
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, key);
    Key(form, key);
    QVERIFY(form.Game.State().LevelComplete);
    QCOMPARE(QApplication::focusWidget(), form.ButNextLevel);
    QVERIFY(!form.BoardCursor->Shown());
    Key(form, Qt::Key_Left); // the closed board takes no arrow
    QCOMPARE(form.BoardCursor->Index(), 60);

    Key(form, key);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QVERIFY(!form.Game.State().LevelComplete);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(QApplication::focusWidget(), form.BoardPanel); // the hidden button lets the keys go
    QCOMPARE(form.Game.State().Moves, 1);
    Key(form, Qt::Key_Right);
    QCOMPARE(form.BoardCursor->Index(), 61);
}

// Guards against the game over leaving the keyboard player without a way to a new game.
void TestBoardCursor::bestGameButtonTakesTheKeysAfterTheGameOver()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(QStringLiteral("Keys"), Answer::Enter));
    Key(form, Qt::Key_Down); // shows the cursor
    Key(form, Qt::Key_Down);
    Key(form, Qt::Key_Space); // 71: level 1 stays unsolved
    for (int restart = 0; restart < StartLives; ++restart)
        Key(form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.Game.State().Lives, 0);
    Key(form, Qt::Key_R, Qt::ControlModifier); // no life left: the game is over
    QTRY_VERIFY(form.Panel2->isVisible());
    QCOMPARE(answerer.Shown.size(), 2);
    QCOMPARE(form.lbName->text(), QStringLiteral("Keys"));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);
    QVERIFY(!form.BoardCursor->Shown());

    Key(form, Qt::Key_Return);
    QVERIFY(!form.Panel2->isVisible());
    QVERIFY(!form.Game.State().GameOver);
    QCOMPARE(form.Game.State().Lives, StartLives);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), 71);
}

// Guards against instructions that only the mouse can close, or an Escape that reopens the
// restart command over a solved level.
void TestBoardCursor::escapeClosesTheInstructionsAsCloseHelpDoes()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(form.Panel4->isVisible());
    QVERIFY(!form.RestartLevel->isEnabled());
    Key(form, Qt::Key_Escape);
    QVERIFY(!form.Panel4->isVisible());
    QVERIFY(form.RestartLevel->isEnabled());
    QVERIFY(form.RestartCurrentLevelloose1life1->isEnabled());
    QVERIFY(form.BoardCursor->Shown()); // keys opened and closed the help: the keyboard is in use

    Key(form, Qt::Key_Space); // solved: the banner and the button are up
    Key(form, Qt::Key_I, Qt::ControlModifier);
    Key(form, Qt::Key_Escape);
    QVERIFY(!form.Panel4->isVisible());
    QVERIFY(!form.RestartLevel->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form.ButNextLevel); // back on the button under the help
    Key(form, Qt::Key_Escape); // no instructions open: Escape does nothing
    QVERIFY(form.ButNextLevel->isVisible());

    // Escape out of menu mode gives the keys back to the board; over the instructions, Escape
    // in menu mode leaves menu mode first, and the next one closes them.
    Key(form, Qt::Key_Space);
    QTest::keyPress(form.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Alt);
    QVERIFY(form.MenuBar->isAncestorOf(QApplication::focusWidget()));
    Key(form, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), form.BoardPanel);
    QVERIFY(form.BoardCursor->Shown());
    Key(form, Qt::Key_I, Qt::ControlModifier);
    QTest::keyPress(form.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Alt);
    Key(form, Qt::Key_Escape);
    QVERIFY(form.Panel4->isVisible());
    Key(form, Qt::Key_Escape);
    QVERIFY(!form.Panel4->isVisible());
}

// Guards against a hidden button keeping the focus: after the next-level button was clicked, a
// Space would click it again, unseen, and skip a level that was never played.
void TestBoardCursor::spaceAfterClickingTheNextLevelButtonSkipsNoLevel()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 60);
    QTest::mouseClick(form.ButNextLevel, Qt::LeftButton);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    Key(form, Qt::Key_Space);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QVERIFY(form.BoardCursor->Shown());
}

void TestBoardCursor::panelButtonTakesTheFirstKeyAfterTheMouse_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

// Guards against a first Space or Enter that only puts a focus ring on the one button covering
// a board closed with the mouse, and against a held key that goes on pressing it.
void TestBoardCursor::panelButtonTakesTheFirstKeyAfterTheMouse()
{
    QFETCH(int, key);
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 60); // solves level 1
    QVERIFY(form.Game.State().LevelComplete);
    QVERIFY(!form.BoardCursor->Shown());
    QTest::sendKeyEvent(QTest::Press, form.windowHandle(), Qt::Key(key), QString(), Qt::NoModifier);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QVERIFY(!form.Game.State().LevelComplete);
    const int moves = form.Game.State().Moves;
    // The key held down: the repeats reach the board, which they do not press either.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&form, &repeat);
    QTest::sendKeyEvent(QTest::Release, form.windowHandle(), Qt::Key(key), QString(), Qt::NoModifier);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QCOMPARE(form.Game.State().Moves, moves);
    QVERIFY(form.BoardCursor->Shown());
}

// Guards against a cursor left on screen when the player goes on to the next level with the
// mouse.
void TestBoardCursor::clickOnTheNextLevelButtonHidesTheCursor()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Space);
    Key(form, Qt::Key_Space); // solves level 1
    QVERIFY(form.Game.State().LevelComplete);
    QTest::mouseClick(form.ButNextLevel, Qt::LeftButton);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QVERIFY(!form.BoardCursor->Shown());
    const QList<bool> before = StatesOf(form);
    Key(form, Qt::Key_Space); // shows the cursor, where it was left, and presses nothing
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), 60);
    QCOMPARE(StatesOf(form), before);
}

// Guards against the board's arrows stealing the keys of the menu bar and its menus.
void TestBoardCursor::menuModeAndOpenMenusKeepTheKeys()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QTest::keyPress(form.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Alt);
    QWidget *menuMode = QApplication::focusWidget();
    QVERIFY(menuMode && form.MenuBar->isAncestorOf(menuMode));
    Key(form, Qt::Key_Right);
    Key(form, Qt::Key_Left);
    QVERIFY(!form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), 60);
    // Left by a key, menu mode hands the keys to the board: the cursor shows where it was.
    Key(form, Qt::Key_Escape);
    QTRY_VERIFY(form.BoardCursor->Shown());
    QCOMPARE(QApplication::focusWidget(), form.BoardPanel);
    QCOMPARE(form.BoardCursor->Index(), 60);
    Key(form, Qt::Key_Up);
    QCOMPARE(form.BoardCursor->Index(), 49);

    Key(form, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.Game1);
    Key(form, Qt::Key_Down); // the open menu has the keys
    Key(form, Qt::Key_Up);
    Key(form, Qt::Key_Left);
    Key(form, Qt::Key_Right);
    // One Escape closes the drop-down and leaves menu mode: the keys are the board's again.
    Key(form, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), form.BoardPanel);
    QVERIFY(!form.MenuBar->findChild<QMenuBar *>()->activeAction());
    QCOMPARE(form.BoardCursor->Index(), 49);
    QCOMPARE(form.Game.State().Moves, 0);

    // Out of the menus, the board has its keys again.
    Key(form, Qt::Key_Up);
    QCOMPARE(form.BoardCursor->Index(), 38);
}

// Guards against keys typed into a box reaching the board behind it.
void TestBoardCursor::noBoardKeyActsBehindAModalBox()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Down); // shows the cursor
    Key(form, Qt::Key_Down);
    Key(form, Qt::Key_Space); // 71: a game in progress, so New Game asks
    const QList<bool> before = StatesOf(form);
    bool typed = false;
    QTimer typist;
    connect(&typist, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || typed)
            return;
        typed = true;
        for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(box->windowHandle(), Qt::Key(key));
        box->button(QMessageBox::No)->click();
    });
    typist.start(5);
    Key(form, Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(typed);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form.BoardCursor->Index(), 71);
    QCOMPARE(StatesOf(form), before);
    QCOMPARE(form.Game.State().Moves, 1);
}

// Guards against modified keys, or keys over the instructions, moving or pressing on the board.
void TestBoardCursor::keysWithModifiersOrOverTheInstructionsLeaveTheBoardAlone()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Space);
    const QList<bool> before = StatesOf(form);
    Key(form, Qt::Key_Left, Qt::ControlModifier);
    Key(form, Qt::Key_Right, Qt::ShiftModifier);
    Key(form, Qt::Key_Space, Qt::ShiftModifier);
    Key(form, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(form.BoardCursor->Index(), 60);
    QCOMPARE(StatesOf(form), before);

    Key(form, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(!form.BoardCursor->Shown());
    Key(form, Qt::Key_Left);
    Key(form, Qt::Key_Up);
    QCOMPARE(form.BoardCursor->Index(), 60);
    QCOMPARE(StatesOf(form), before);
    QCOMPARE(form.Game.State().Moves, 0);
    Key(form, Qt::Key_Space); // the instructions' own button has the keys
    QVERIFY(!form.Panel4->isVisible());
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(StatesOf(form), before);
}

// Guards against the cursor swallowing the window's shortcuts.
void TestBoardCursor::shortcutsStillActWhileTheCursorIsShown()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    Key(form, Qt::Key_Left); // shows the cursor
    Key(form, Qt::Key_Left);
    Key(form, Qt::Key_Space); // 59: level 1 stays unsolved
    Key(form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.Game.State().Lives, 2);
    QCOMPARE(form.Game.State().Moves, 1);
    QVERIFY(form.BoardCursor->Shown());
    Key(form, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(form.Panel4->isVisible());
    answerer.Queue(Answer::Yes());
    Key(form, Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(form.Game.State().Lives, StartLives);
    QCOMPARE(answerer.Shown, QStringList{"Are You Sure You Wish To Start A New Game?"});
    QVERIFY(!form.Panel4->isVisible());
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(form.BoardCursor->Index(), 59);
}

QTEST_MAIN(TestBoardCursor)
#include "tst_boardcursor.moc"
