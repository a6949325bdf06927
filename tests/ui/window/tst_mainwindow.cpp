// The main window as a player meets it: layout, tiles, presses, level loading, menus and keys.
#include "support/play.h"

#include "rules/design.h"
#include "designer/designer.h"
#include "ui/widgets/mvmenubar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void tileShowsTheFaceItsStateCallsFor();
    void tileHandsEveryPressOnWithItsIndex_data();
    void tileHandsEveryPressOnWithItsIndex();

    void startsAtLevelOneWithEverythingInPlace();
    void layoutMatchesTheDesign();

    void pressInvertsTheTilesAndCountsAMove_data();
    void pressInvertsTheTilesAndCountsAMove();
    void blockerNeighbourFlipsUnseenAndABlockerTakesNoPress();
    void levelOneIsSolvedByThePressOnTileSixty();
    void closedBoardTakesNoPress();
    void pressAfterGameOverOnlyMarksTheGameInProgress();

    void loadingReplacesEveryTileFromTheDesign();
    void loadErrorStopsAtTheBadTileAndIsReported();

    void menuShowsEveryEntryWithItsCaptionAndMark();
    void menuBarOpensMenusFromTheKeyboard();
    void shortcutsReachTheirCommandsOnlyWhileEnabled();
    void eitherHelpKeyOpensTheInstructions_data();
    void eitherHelpKeyOpensTheInstructions();
    void noShortcutActsWhileAModalBoxIsOpen();
    void exceptionInAHandlerIsShownAndTheGameGoesOn();
};

void TestMainWindow::cleanup()
{
    QVERIFY(NoTopLevelWindowVisible());
}

// Guards against the face rule: blocker first, then lit or background, never-given pictures kept.
void TestMainWindow::tileShowsTheFaceItsStateCallsFor()
{
    const QPixmap lit(4, 4), background(4, 4), blocker(4, 4);
    TBlock tile;
    tile.SetState(true);
    QVERIFY(tile.Picture().isNull()); // no picture given yet: the face stays as it was
    tile.SetPicture1(&lit);
    tile.SetPicture2(&background);
    tile.SetPicture3(&blocker);
    tile.SetState(false);
    QCOMPARE(tile.Picture().cacheKey(), background.cacheKey());
    tile.SetState(true);
    QCOMPARE(tile.Picture().cacheKey(), lit.cacheKey());

    tile.SetBlocker(true); // takes effect at the next SetState only
    QCOMPARE(tile.Picture().cacheKey(), lit.cacheKey());
    tile.SetState(false);
    QCOMPARE(tile.Picture().cacheKey(), blocker.cacheKey());
    tile.SetState(true);
    QCOMPARE(tile.Picture().cacheKey(), blocker.cacheKey());
    QVERIFY(tile.State());

    const QPixmap newLit(4, 4);
    tile.SetBlocker(false);
    tile.SetPicture1(&newLit); // shown only when the state is set again
    QCOMPARE(tile.Picture().cacheKey(), blocker.cacheKey());
    tile.SetState(tile.State());
    QCOMPARE(tile.Picture().cacheKey(), newLit.cacheKey());

    TBlock bare;
    bare.SetBlocker(true);
    bare.SetState(false);
    QVERIFY(bare.Picture().isNull()); // a blocker without a blocker picture shows an empty one
}

void TestMainWindow::tileHandsEveryPressOnWithItsIndex_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("presses");
    QTest::newRow("left") << Qt::LeftButton << false << 1;
    QTest::newRow("right") << Qt::RightButton << false << 1;
    QTest::newRow("middle") << Qt::MiddleButton << false << 1;
    QTest::newRow("double click is two presses") << Qt::LeftButton << true << 2;
}

// Guards against a button or the second press of a double click being lost.
void TestMainWindow::tileHandsEveryPressOnWithItsIndex()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(int, presses);
    TBlock tile;
    tile.resize(TileSize, TileSize);
    tile.SetBlockNumber(77);
    QList<int> received;
    tile.OnMouseDown = [&](TBlock *sender, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        QCOMPARE(sender, &tile);
        QCOMPARE(y, 30);
        received << x;
    };
    if (doubleClick) {
        QTest::mouseClick(&tile, button, {}, QPoint(5, 30));
        QTest::mouseDClick(&tile, button, {}, QPoint(5, 30));
    } else {
        QTest::mouseClick(&tile, button, {}, QPoint(5, 30));
    }
    QCOMPARE(received, QList<int>(presses, 77));

    tile.OnMouseDown = nullptr; // no handler: a press does nothing at all
    QTest::mouseClick(&tile, button, {}, QPoint(5, 30));
}

// Guards against a start-up that forgets a step: level, status line, overlays, marks.
void TestMainWindow::startsAtLevelOneWithEverythingInPlace()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tessaro"));
    QCOMPARE(DesignOf(BoardOf(form)), form.Game.LevelList->LevelData[0]);
    QCOMPARE(form.StatusPanels[0]->text(), QStringLiteral("Level : 1"));
    QCOMPARE(form.StatusPanels[1]->text(), QStringLiteral("Moves : 0"));
    QCOMPARE(form.StatusPanels[2]->text(), QStringLiteral("Lives : 3"));
    for (QWidget *overlay : {static_cast<QWidget *>(form.ImgLevelComplete),
                             static_cast<QWidget *>(form.ButNextLevel),
                             static_cast<QWidget *>(form.Panel2), static_cast<QWidget *>(form.Panel3),
                             static_cast<QWidget *>(form.Panel4)})
        QVERIFY2(!overlay->isVisible(), qPrintable(overlay->objectName()));
    QVERIFY(form.Whatsthisgame1->isChecked());
    QVERIFY(form.Normal1->isChecked());
    QCOMPARE(form.Special1->menuAction()->isVisible(), DesignerMenuShown());
    QCOMPARE(form.Blocks[60]->Picture().toImage(), form.Image6->Picture().toImage());
    QCOMPARE(form.Blocks[0]->Picture().toImage(), form.Image7->Picture().toImage());
    QVERIFY(!form.isMaximized());
    QCOMPARE(form.size(), QSize(ClientWidth, ClientHeight));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form2 && Form3 && AboutBox);
}

// Guards against drift from the designed pixel layout.
void TestMainWindow::layoutMatchesTheDesign()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QCOMPARE(form.BoardPanel->geometry(), QRect(2, 30, 536, 536));
    for (int index : {0, 10, 60, 110, 120}) {
        const QRect expected(4 + 48 * TileColumn(index), 4 + 48 * TileRow(index), 48, 48);
        QCOMPARE(form.Blocks[index]->geometry(), expected);
        QCOMPARE(form.Blocks[index]->parentWidget(), form.BoardPanel);
        QCOMPARE(form.Blocks[index]->BlockNumber(), index);
    }
    QCOMPARE(form.Panel1->geometry(), QRect(542, 30, 155, 536));
    QCOMPARE(form.Image16->geometry(), QRect(4, 492, 145, 41));
    QCOMPARE(form.ImgLevelComplete->geometry(), QRect(78, 107, 380, 222));
    QCOMPARE(form.ButNextLevel->geometry(), QRect(77, 349, 381, 29));
    QCOMPARE(form.Panel2->geometry(), QRect(95, 177, 345, 181));
    QCOMPARE(form.Panel3->geometry(), QRect(0, 0, 536, 536));
    QCOMPARE(form.Panel4->geometry(), QRect(0, 0, 536, 536));
    QCOMPARE(form.StatusBar1->geometry(), QRect(0, 567, 699, 24));
    const int third = form.frameGeometry().width() / 3; // a third of the outer width
    for (QLabel *panel : form.StatusPanels)
        QCOMPARE(panel->width(), third);

    // The overlays stack in the order they were moved onto the board, instructions on top.
    const QObjectList &stack = form.BoardPanel->children();
    const auto at = [&](QObject *child) { return stack.indexOf(child); };
    QVERIFY(at(form.Blocks[120]) < at(form.ImgLevelComplete));
    QVERIFY(at(form.ImgLevelComplete) < at(form.ButNextLevel));
    QVERIFY(at(form.ButNextLevel) < at(form.Panel2));
    QVERIFY(at(form.Panel2) < at(form.Panel3));
    QVERIFY(at(form.Panel3) < at(form.Panel4));
}

void TestMainWindow::pressInvertsTheTilesAndCountsAMove_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QList<int>>("changed");
    QTest::newRow("top-left corner") << 0 << QList<int>{0, 1, 11};
    QTest::newRow("top-right corner, no wrap to 11") << 10 << QList<int>{9, 10, 21};
    QTest::newRow("left edge, no wrap to 10") << 11 << QList<int>{0, 11, 12, 22};
    QTest::newRow("bottom-right corner") << 120 << QList<int>{109, 119, 120};
}

// Guards against the press handler and the press rule disagreeing on the real board.
void TestMainWindow::pressInvertsTheTilesAndCountsAMove()
{
    QFETCH(int, pressed);
    QFETCH(QList<int>, changed);
    GameWindows windows;
    TForm1 &form = windows.Form;
    QList<bool> before;
    for (TBlock *tile : form.Blocks)
        before << tile->State();
    PressTile(form, pressed, Qt::RightButton);
    QList<int> differ;
    for (int k = 0; k < TileCount; ++k)
        if (form.Blocks[k]->State() != before[k])
            differ << k;
    QCOMPARE(differ, changed);
    QCOMPARE(form.Game.State().Moves, 1);
    QVERIFY(form.Game.State().GameInProgress);
    QCOMPARE(form.StatusPanels[1]->text(), QStringLiteral("Moves : 1"));

    PressTile(form, pressed); // the same press again restores the board
    for (int k = 0; k < TileCount; ++k)
        QCOMPARE(form.Blocks[k]->State(), before[k]);
    QCOMPARE(form.StatusPanels[1]->text(), QStringLiteral("Moves : 2"));
}

// Guards against a blocker that changes face, takes a press or keeps a level unsolved.
void TestMainWindow::blockerNeighbourFlipsUnseenAndABlockerTakesNoPress()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    GoToLevel(form, 31);
    TBlock *centre = form.Blocks[60];
    QVERIFY(centre->Blocker());
    const QImage blockerFace = form.ImgBlocker->Picture().toImage();
    QCOMPARE(centre->Picture().toImage(), blockerFace);

    const bool centreState = centre->State();
    const bool leftState = form.Blocks[58]->State();
    PressTile(form, 59);
    QCOMPARE(centre->State(), !centreState);
    QCOMPARE(centre->Picture().toImage(), blockerFace);
    QCOMPARE(form.Blocks[58]->State(), !leftState);
    QCOMPARE(form.Game.State().Moves, 1);

    const QString board = DesignOf(BoardOf(form));
    PressTile(form, 60); // a blocker takes no press and counts no move
    QCOMPARE(centre->State(), !centreState);
    QCOMPARE(DesignOf(BoardOf(form)), board);
    QCOMPARE(form.Game.State().Moves, 1);
}

// Guards against completion found before, or not on, the press that solves.
void TestMainWindow::levelOneIsSolvedByThePressOnTileSixty()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QVERIFY(!form.LevelSolved());
    PressTile(form, 0);
    PressTile(form, 0);
    QVERIFY(!form.Game.State().LevelComplete);
    QVERIFY(form.RestartLevel->isEnabled());
    PressTile(form, 60);
    QVERIFY(form.LevelSolved());
    QVERIFY(form.Game.State().LevelComplete);
    QCOMPARE(form.Game.State().Moves, 3);
    QVERIFY(form.ImgLevelComplete->isVisible());
    QVERIFY(form.ButNextLevel->isVisible());
    QVERIFY(!form.RestartLevel->isEnabled());
    QVERIFY(!form.RestartCurrentLevelloose1life1->isEnabled());
}

// Guards against presses that still change a solved board.
void TestMainWindow::closedBoardTakesNoPress()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 60);
    QVERIFY(form.Game.State().LevelComplete);
    PressTile(form, 0);
    PressTile(form, 120, Qt::RightButton);
    QVERIFY(!form.Blocks[0]->State());
    QVERIFY(!form.Blocks[120]->State());
    QCOMPARE(form.Game.State().Moves, 1);

    // A press inside the banner goes to the banner, not to the tile under it.
    const QPoint inBanner = form.ImgLevelComplete->geometry().center();
    QTest::mouseClick(form.ImgLevelComplete, Qt::LeftButton, {},
                      form.ImgLevelComplete->mapFrom(form.BoardPanel, inBanner));
    QCOMPARE(form.Game.State().Moves, 1);
}

// Guards against a game-over board that takes presses or forgets that a tile was pressed.
void TestMainWindow::pressAfterGameOverOnlyMarksTheGameInProgress()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    LoseToTodaysBest(form, answerer);
    QVERIFY(form.Game.State().LevelComplete);
    QVERIFY(form.Game.State().GameOver);
    QVERIFY(!form.Game.State().GameInProgress);
    const QString gameOverBoard = form.Game.LevelList->LevelData[GameOverDesign - 1];
    QCOMPARE(DesignOf(BoardOf(form)), gameOverBoard);
    // The left end of the lit band, beside today's best game: a tile the player can reach.
    constexpr int bandEnd = 3 * BoardSize + 1;
    QCOMPARE(form.BoardPanel->childAt(form.Blocks[bandEnd]->geometry().center()), form.Blocks[bandEnd]);
    PressTile(form, bandEnd);
    PressTile(form, 60);
    QVERIFY(form.Game.State().GameInProgress);
    QCOMPARE(form.Game.State().Moves, 0);
    QVERIFY(form.Blocks[bandEnd]->State());
    QVERIFY(form.Blocks[60]->State()); // the lit band of the game-over board is untouched
    QCOMPARE(DesignOf(BoardOf(form)), gameOverBoard);
    QVERIFY(!form.ImgLevelComplete->isVisible());
}

// Guards against a tile keeping a flag from the level before.
void TestMainWindow::loadingReplacesEveryTileFromTheDesign()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    for (int level : {31, 30, 41, 1}) {
        form.LoadLevel(level);
        QCOMPARE(DesignOf(BoardOf(form)), form.Game.LevelList->LevelData[level - 1]);
    }
    QCOMPARE(form.Blocks[60]->Picture().toImage(), form.Image6->Picture().toImage());
}

// Guards against a bad design crashing the game or loading past the bad tile.
void TestMainWindow::loadErrorStopsAtTheBadTileAndIsReported()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QString &design = form.Game.LevelList->LevelData[1];
    design[50] = u'x';
    ModalAnswerer answerer;
    PressTile(form, 60);
    const QString before = DesignOf(BoardOf(form));
    QTest::mouseClick(form.ButNextLevel, Qt::LeftButton);
    QTRY_COMPARE(answerer.Shown, QStringList{"'x' is not a valid integer value."});
    QCOMPARE(answerer.Titles, QStringList{"Tessaro"});
    QCOMPARE(answerer.Icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
    QCOMPARE(DesignOf(BoardOf(form)), design.left(50) + before.mid(50));
    QCOMPARE(form.StatusPanels[0]->text(), QStringLiteral("Level : 1")); // UpdateStatus never ran
    QVERIFY(form.isVisible());

    // An empty slot fails on its first tile, with nothing between the apostrophes.
    try {
        form.LoadLevel(53);
        QFAIL("an empty slot must not load");
    } catch (const EConvertError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("'' is not a valid integer value"));
    }
}

// Guards against a caption, an order or a check mark drifting from the game's menu.
void TestMainWindow::menuShowsEveryEntryWithItsCaptionAndMark()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    const auto captions = [](QMenu *menu) {
        QStringList list;
        for (QAction *action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    // The players' build keeps the Designer menu off the menu bar, where a screen reader would
    // still find it hidden.
    QStringList titles{"&Game", "&Options", "&Help"};
    if (DesignerMenuShown())
        titles << "&Designer";
    QCOMPARE(captions(form.MainMenu1), titles);
    QCOMPARE(captions(form.Game1),
             (QStringList{"&New Game  (Quit current game)\tCtrl+N", "-",
                          "&Restart Current Level  (Lose 1 life)\tCtrl+R", "-", "E&xit"}));
    QCOMPARE(captions(form.Options1), (QStringList{"Choose Tile Set", "&Starting level of difficulty"}));
    QCOMPARE(captions(form.Nothingyet1), (QStringList{"Techno Buttons", "Chemical Rock", "Plasma Stone",
                                                      "Smiley Faces", "Diamonds"}));
    QCOMPARE(captions(form.DifficultyLevel1),
             (QStringList{"What's this game?", "Me a wimp, never!", "Go easy on me", "Seasoned moi?",
                          "Bring it on!"}));
    QCOMPARE(captions(form.Help1), (QStringList{"Instructions\tCtrl+I", "About"}));
    QCOMPARE(captions(form.Special1).mid(0, 3),
             (QStringList{"&Export Level", "Clear Level Design", "Block Type"}));
    QCOMPARE(captions(form.BlockType1), (QStringList{"Normal", "Blocker"}));
    // The keys belong to the window's actions: no menu entry is a second shortcut.
    for (QAction *entry : form.MainMenu1->findChildren<QAction *>())
        QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->objectName()));
}

// Guards against menus that can't be reached from the keyboard, or a hidden one that can.
void TestMainWindow::menuBarOpensMenusFromTheKeyboard()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QCOMPARE(form.MenuBar->Menu(), form.MainMenu1);
    QCOMPARE(form.MenuBar->ButtonCount(), DesignerMenuShown() ? 4 : 3);
    const QList<std::pair<Qt::Key, QMenu *>> keys{
        {Qt::Key_G, form.Game1}, {Qt::Key_O, form.Options1}, {Qt::Key_H, form.Help1}};
    for (const auto &[key, menu] : keys) {
        QTest::keyClick(&form, key, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // The Designer menu opens only in the level authors' build.
    QTest::keyClick(&form, Qt::Key_D, Qt::AltModifier);
    if (DesignerMenuShown()) {
        QTRY_COMPARE(QApplication::activePopupWidget(), form.Special1);
        form.Special1->close();
    } else {
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
    }
}

// Guards against a disabled action taking its key, or a key missing its command.
void TestMainWindow::shortcutsReachTheirCommandsOnlyWhileEnabled()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 60); // solved: the restart command is closed
    ModalAnswerer answerer;
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.Game.State().Lives, 3);
    QVERIFY(form.Game.State().LevelComplete);

    answerer.Queue(Answer::Yes());
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(!form.Game.State().LevelComplete);
    QCOMPARE(answerer.Shown, QStringList{"Are You Sure You Wish To Start A New Game?"});
    QCOMPARE(form.Game.State().CurrentLevel, 1);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    PressTile(form, 0);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.Game.State().Lives, 2);
    QCOMPARE(form.Game.State().Moves, 1);

    QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(form.Panel4->isVisible());
    QVERIFY(!form.RestartLevel->isEnabled());
}

void TestMainWindow::eitherHelpKeyOpensTheInstructions_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers();
}

// Guards against a help key that the board's keyboard frame swallows, or that opens the
// instructions without closing the restart command under them.
void TestMainWindow::eitherHelpKeyOpensTheInstructions()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, held);
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Right); // the board has the keyboard
    QVERIFY(!form.Panel4->isVisible());
    Key(form, key, held);
    QVERIFY(form.Panel4->isVisible());
    QVERIFY(!form.RestartLevel->isEnabled());
    QVERIFY(!form.RestartCurrentLevelloose1life1->isEnabled());
    Key(form, Qt::Key_Escape);
    QVERIFY(!form.Panel4->isVisible());
    QVERIFY(form.RestartLevel->isEnabled());
}

// Guards against the main window's keys acting behind a modal box.
void TestMainWindow::noShortcutActsWhileAModalBoxIsOpen()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 0);
    bool keysTried = false;
    QTimer typist;
    connect(&typist, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || keysTried)
            return;
        keysTried = true;
        QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_F1);
        QTest::keyClick(box, Qt::Key_R, Qt::ControlModifier);
        box->button(QMessageBox::No)->click();
    });
    typist.start(5);
    form.NewGame->trigger(); // a game is in progress: the question comes up
    QVERIFY(keysTried);
    QVERIFY(!form.Panel4->isVisible());
    QCOMPARE(form.Game.State().Lives, 3);
    QCOMPARE(form.Game.State().Moves, 1);
}

// Guards against an exception crossing Qt's event loop or ending the program.
void TestMainWindow::exceptionInAHandlerIsShownAndTheGameGoesOn()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    form.Game.LevelList->LevelData[0] = QStringLiteral("0?");
    ModalAnswerer answerer;
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier); // nothing pressed yet: no question
    QTRY_COMPARE(answerer.Shown, QStringList{"'?' is not a valid integer value."});
    QCOMPARE(form.Game.State().Lives, 3);
    PressTile(form, 5);
    QCOMPARE(form.Game.State().Moves, 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
