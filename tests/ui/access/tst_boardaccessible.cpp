// What a screen reader is told: the board as a table of named tiles, the focused cell under the
// keyboard cursor, the announcements after a press, and the names of the status line and overlays.
#include "support/listener.h"
#include "support/play.h"

#include "designer/designer.h"
#include "rules/solver.h"
#include "ui/access/accessibility.h"
#include "ui/access/boardaccessible.h"
#include "ui/access/boardcursor.h"
#include "ui/access/boardhost.h"
#include "ui/board/block.h"
#include "ui/words/spokenwords.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QWindow>

namespace {

QAccessibleInterface *Cell(const TForm1 &form, int index)
{
    return QAccessible::queryAccessibleInterface(form.Blocks[index]);
}

// Everything a screen reader finds by walking down from `root`, as it walks: children first
// asked of their parent.
QList<QAccessibleInterface *> TreeUnder(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i)
        for (int child = 0; child < tree[i]->childCount(); ++child)
            if (QAccessibleInterface *face = tree[i]->child(child))
                tree << face;
    return tree;
}

QAccessibleInterface *FoundUnder(QAccessibleInterface *root, const QObject *object)
{
    for (QAccessibleInterface *face : TreeUnder(root))
        if (face->object() == object)
            return face;
    return nullptr;
}

// The level authors' menu and everything in it.
QList<QObject *> AuthorsMenu(const TForm1 &form)
{
    QList<QObject *> items{form.Special1, form.Special1->menuAction()};
    for (QMenu *menu : {form.Special1, form.BlockType1})
        for (QAction *entry : menu->actions())
            items << entry;
    return items;
}

// A board whose tiles hold whatever flags the test gives them, even those no step of the game
// makes, for a screen reader to ask about.
class TGivenBoard : public QWidget, public TBoardHost
{
public:
    TGivenBoard()
    {
        for (int k = 0; k < TileCount; ++k) {
            FTiles[k] = new TBlock(this);
            FTiles[k]->SetBlockNumber(k);
        }
    }

    const BoardFlags &ShownBoard() const override { return Board; }
    const std::array<TBlock *, TileCount> &BoardTiles() const override { return FTiles; }
    QWidget *BoardArea() const override { return const_cast<TGivenBoard *>(this); }
    std::array<QWidget *, OverlayCount> BoardOverlays() const override { return {}; }
    bool BoardOpen() const override { return true; }
    QWidget *CoverControl() const override { return nullptr; }
    int CursorTile() const override { return NoTile; }
    void ShowCursorFrame(int) override {}
    void PressTile(int) override {}

    BoardFlags Board{};

private:
    std::array<TBlock *, TileCount> FTiles{};
};

} // namespace

class TestBoardAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void tileIsSpokenByRowColumnAndState_data();
    void tileIsSpokenByRowColumnAndState();
    void boardReadsAsATableOfTiles();
    void tilesTellTheirStateAsTheBoardStands();
    void cellIsCheckedOnlyWhileItsTileIsLit_data();
    void cellIsCheckedOnlyWhileItsTileIsLit();
    void cursorsTileIsTheFocusedCell();
    void pressAnnouncesTheNewStateOfEveryTileItChanges_data();
    void pressAnnouncesTheNewStateOfEveryTileItChanges();
    void statusLineAndOverlaysHaveNames_data();
    void statusLineAndOverlaysHaveNames();
    void windowHoldsNoHiddenFillerNorTheAuthorsMenu();
    void menuEntriesTellTheirKeyApartFromTheirName_data();
    void menuEntriesTellTheirKeyApartFromTheirName();
    void difficultyEntriesSayWhereTheyStart_data();
    void difficultyEntriesSayWhereTheyStart();
    void commandKeysAreHeardEvenAsTheFirstKey_data();
    void commandKeysAreHeardEvenAsTheFirstKey();
    void tileActionPressesExactlyAsAClick();
    void pressSpeaksTheTilesNewStateAndWhatItDid_data();
    void pressSpeaksTheTilesNewStateAndWhatItDid();
    void blockerBesideAPressIsNotAnnounced();
    void placedBlockerIsTheOneTileThePressChanged();
    void loadAnnouncesOnlyTheTilesThatChanged();
    void gameOverKeepsTheTilesQuietUntilALevelIsBack();
    void tilesChangedBehindABoxAreToldAfterTheWindowsWords();
    void firstKeySaysHowToPlayByKeys();
    void instructionsReadFirstLeaveTheFirstKeyQuiet();
    void gameEventsAreSpokenWhereTheKeysAre();
    void creditsTakeTheKeysAndAreSpokenWhole();
    void mainWindowIsAFrameAndTheNameFieldIsNamed();
};

// Screen readers switch Qt's accessibility on; here the test does, and listens in their place.
// The game's own accessible faces are there from the start, as the main window installs them
// before any board is made: a test of a bare board meets them even when it runs alone.
void TestBoardAccessible::initTestCase()
{
    InstallAccessibility();
    ListenAsAScreenReader();
}

void TestBoardAccessible::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void TestBoardAccessible::init()
{
    Events().clear();
}

void TestBoardAccessible::cleanup()
{
    QVERIFY(NoTopLevelWindowVisible());
}

void TestBoardAccessible::tileIsSpokenByRowColumnAndState_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("blocker");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("top-left, dark") << 0 << false << false << "Row 1, column 1, dark";
    QTest::newRow("row 3, column 5, lit") << 26 << true << false << "Row 3, column 5, lit";
    QTest::newRow("top-right, not row 2") << 10 << true << false << "Row 1, column 11, lit";
    QTest::newRow("left edge of row 2") << 11 << false << false << "Row 2, column 1, dark";
    QTest::newRow("lit blocker") << 60 << true << true << "Row 6, column 6, blocker";
    QTest::newRow("bottom-right blocker") << 120 << false << true << "Row 11, column 11, blocker";
}

// Guards against rows and columns swapped, counted from 0, or a blocker spoken as lit.
void TestBoardAccessible::tileIsSpokenByRowColumnAndState()
{
    QFETCH(int, index);
    QFETCH(bool, lit);
    QFETCH(bool, blocker);
    QFETCH(QString, spoken);
    QCOMPARE(TileSpokenText(index, lit, blocker), spoken);
}

// Guards against a board that a screen reader cannot walk as rows and columns.
void TestBoardAccessible::boardReadsAsATableOfTiles()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(form.BoardPanel);
    QVERIFY(board);
    // A panel that answers as a table: a table's role makes screen readers read whole rows.
    QCOMPARE(board->role(), QAccessible::Pane);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
    QCOMPARE(board->parent()->object(), &form);
    QVERIFY(board->parent()->indexOfChild(board) >= 0);
    QAccessibleTableInterface *table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), BoardSize);
    QCOMPARE(table->columnCount(), BoardSize);
    QCOMPARE(table->rowDescription(2), QStringLiteral("Row 3"));
    QCOMPARE(table->columnDescription(4), QStringLiteral("Column 5"));
    QCOMPARE(table->cellAt(BoardSize, 0), nullptr);
    QCOMPARE(table->cellAt(0, -1), nullptr);

    for (int index : {0, 10, 11, 60, 110, 120}) {
        QAccessibleInterface *cell = table->cellAt(TileRow(index), TileColumn(index));
        QVERIFY(cell);
        QCOMPARE(cell->object(), form.Blocks[index]);
        QCOMPARE(cell, Cell(form, index));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(place->rowIndex(), TileRow(index));
        QCOMPARE(place->columnIndex(), TileColumn(index));
        QCOMPARE(place->table(), board);
        QCOMPARE(cell->parent(), board);
        QCOMPARE(board->indexOfChild(cell), index);
        QCOMPARE(board->child(index), cell);
    }

    // After the tiles come the overlays, bottom of the stack first; the keyboard's frame is none.
    Key(form, Qt::Key_Space);
    QCOMPARE(board->childCount(), TileCount + 5);
    const QList<QWidget *> overlays{form.ImgLevelComplete, form.ButNextLevel, form.Panel2,
                                    form.Panel3, form.Panel4};
    for (int k = 0; k < overlays.size(); ++k) {
        QAccessibleInterface *overlay = board->child(TileCount + k);
        QCOMPARE(overlay->object(), overlays[k]);
        QCOMPARE(board->indexOfChild(overlay), TileCount + k);
    }
    // What lies on top at a point: the tile, until the banner covers it.
    const QPoint centre = form.Blocks[60]->mapToGlobal(QPoint(TileSize / 2, TileSize / 2));
    QCOMPARE(board->childAt(centre.x(), centre.y()), Cell(form, 60));
    Key(form, Qt::Key_Space);
    QVERIFY(form.Game.State().LevelComplete);
    QCOMPARE(board->childAt(centre.x(), centre.y())->object(), form.ImgLevelComplete);
}

// Guards against a tile whose spoken state lags behind what the board shows.
void TestBoardAccessible::tilesTellTheirStateAsTheBoardStands()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    GoToLevel(form, 31);
    int lit = -1, dark = -1;
    for (int k = 0; k < TileCount; ++k) {
        if (form.Blocks[k]->Blocker())
            continue;
        (form.Blocks[k]->State() ? lit : dark) = k;
    }
    QVERIFY(lit >= 0 && dark >= 0);
    QVERIFY(form.Blocks[60]->Blocker());

    const QAccessible::State litState = Cell(form, lit)->state();
    QCOMPARE(Cell(form, lit)->text(QAccessible::Name), TileSpokenText(lit, true, false));
    QVERIFY(litState.checkable && litState.checked && !litState.disabled);
    const QAccessible::State darkState = Cell(form, dark)->state();
    QCOMPARE(Cell(form, dark)->text(QAccessible::Name), TileSpokenText(dark, false, false));
    QVERIFY(darkState.checkable && !darkState.checked);
    const QAccessible::State blockerState = Cell(form, 60)->state();
    QCOMPARE(Cell(form, 60)->text(QAccessible::Name), QStringLiteral("Row 6, column 6, blocker"));
    QVERIFY(blockerState.disabled && !blockerState.checkable && !blockerState.checked);

    PressTile(form, lit);
    QCOMPARE(Cell(form, lit)->text(QAccessible::Name), TileSpokenText(lit, false, false));
    QVERIFY(!Cell(form, lit)->state().checked);
}

void TestBoardAccessible::cellIsCheckedOnlyWhileItsTileIsLit_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("blocker");
    QTest::addColumn<bool>("checked");
    QTest::newRow("dark") << false << false << false;
    QTest::newRow("lit") << true << false << true;
    QTest::newRow("blocker") << false << true << false;
    // A blocker is never lit, whatever state it keeps underneath.
    QTest::newRow("blocker over a lit state") << true << true << false;
}

// Guards against a cell that takes its checked state from the tile's state alone, so that a
// blocker is heard as lit.
void TestBoardAccessible::cellIsCheckedOnlyWhileItsTileIsLit()
{
    QFETCH(bool, state);
    QFETCH(bool, blocker);
    QFETCH(bool, checked);
    TGivenBoard board;
    constexpr int Tile = 27;
    board.Board[Tile] = {.State = state, .Blocker = blocker};
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(board.BoardTiles()[Tile]);
    QVERIFY(cell);
    const QAccessible::State said = cell->state();
    QCOMPARE(bool(said.checked), checked);
    QCOMPARE(bool(said.checkable), !blocker);
    QCOMPARE(bool(said.disabled), blocker);
    QCOMPARE(cell->text(QAccessible::Name), TileSpokenText(Tile, checked, blocker));
}

// Guards against a screen reader that can't tell where the keyboard is on the board.
void TestBoardAccessible::cursorsTileIsTheFocusedCell()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(form.BoardPanel);
    QVERIFY(!Cell(form, 60)->state().focused);
    QVERIFY(HeardAbout(QAccessible::Focus).isEmpty());

    Key(form, Qt::Key_Down);
    QVERIFY(Cell(form, 60)->state().focused);
    QVERIFY(Cell(form, 60)->state().focusable);
    QCOMPARE(board->focusChild(), Cell(form, 60));
    QCOMPARE(HeardAbout(QAccessible::Focus), QList<QObject *>{form.Blocks[60]});

    Events().clear();
    Key(form, Qt::Key_Right);
    QVERIFY(Cell(form, 61)->state().focused);
    QVERIFY(!Cell(form, 60)->state().focused);
    QCOMPARE(board->focusChild(), Cell(form, 61));
    QCOMPARE(HeardAbout(QAccessible::Focus), QList<QObject *>{form.Blocks[61]});

    Events().clear();
    Key(form, Qt::Key_Up);
    for (int k = 0; k < 4; ++k) // along the top edge nothing moves, and nothing is announced
        Key(form, Qt::Key_Up);
    QCOMPARE(form.BoardCursor->Index(), 6);
    QCOMPARE(HeardAbout(QAccessible::Focus).size(), 5);

    PressTile(form, 0); // the mouse puts the keyboard aside
    QVERIFY(!Cell(form, 6)->state().focused);
    QVERIFY(board->focusChild() == nullptr || board->focusChild()->role() != QAccessible::Cell);
}

void TestBoardAccessible::pressAnnouncesTheNewStateOfEveryTileItChanges_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("keyboard") << true;
    QTest::newRow("mouse") << false;
}

// Guards against a press whose result a screen-reader player never hears.
void TestBoardAccessible::pressAnnouncesTheNewStateOfEveryTileItChanges()
{
    QFETCH(bool, byKey);
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Left); // shows the cursor
    Key(form, Qt::Key_Left);
    Events().clear();
    if (byKey)
        Key(form, Qt::Key_Space);
    else
        PressTile(form, 59);
    QCOMPARE(form.Game.State().Moves, 1);

    const QList<int> changed{48, 58, 59, 60, 70};
    QCOMPARE(TileIndexes(HeardAbout(QAccessible::NameChanged)), changed);
    QCOMPARE(TileIndexes(HeardAbout(QAccessible::StateChanged)), changed);
    QVERIFY(WasTold(form.StatusPanels[1], QAccessible::NameChanged)); // "Moves : 1"
    for (const Heard &heard : Events())
        if (heard.Type == QAccessible::StateChanged)
            QVERIFY(heard.Changed.checked);
    QCOMPARE(Cell(form, 59)->text(QAccessible::Name), QStringLiteral("Row 6, column 5, dark"));
    QCOMPARE(Cell(form, 58)->text(QAccessible::Name), QStringLiteral("Row 6, column 4, lit"));

    // A blocker takes no press: nothing changes, and the press says so.
    Events().clear();
    GoToLevel(form, 31);
    // The new level's tiles are told after its words; the blocker at the centre among them.
    QTRY_VERIFY(HeardAbout(QAccessible::NameChanged).contains(form.Blocks[60]));
    Events().clear();
    if (byKey) {
        Key(form, Qt::Key_Right);
        Key(form, Qt::Key_Space);
    } else {
        PressTile(form, 60);
    }
    QVERIFY(HeardAbout(QAccessible::NameChanged).isEmpty());
    QVERIFY(HeardAbout(QAccessible::StateChanged).isEmpty());
    QCOMPARE(LastSpoken(), Spoken(BlockerPressedText));
}

void TestBoardAccessible::statusLineAndOverlaysHaveNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("level panel") << "level" << QAccessible::StaticText << "Level : 1";
    QTest::newRow("moves panel") << "moves" << QAccessible::StaticText << "Moves : 0";
    QTest::newRow("lives panel") << "lives" << QAccessible::StaticText << "Lives : 3";
    QTest::newRow("status line") << "StatusBar1" << QAccessible::StatusBar << "Status line";
    QTest::newRow("banner") << "ImgLevelComplete" << QAccessible::Graphic << "Level complete!";
    QTest::newRow("next-level button") << "ButNextLevel" << QAccessible::Button
                                       << "CLICK HERE FOR THE NEXT LEVEL";
    QTest::newRow("best game") << "Panel2" << QAccessible::Pane << "Today's best game";
    QTest::newRow("credits") << "Panel3" << QAccessible::Pane << "Credits";
    QTest::newRow("instructions") << "Panel4" << QAccessible::Pane << "Instructions";
}

// Guards against panels and pictures that a screen reader can only call "pane" or "graphic".
void TestBoardAccessible::statusLineAndOverlaysHaveNames()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    GameWindows windows;
    TForm1 &form = windows.Form;
    const QStringList status{"level", "moves", "lives"};
    QWidget *widget = status.contains(control)
                          ? form.StatusPanels[status.indexOf(control)]
                          : form.findChild<QWidget *>(control);
    QVERIFY(widget);
    widget->show(); // the overlays are shown as the game shows them
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
}

// Guards against a screen reader walking the window into things no player can see or use:
// unnamed hidden fillers, or the level authors' menu in the players' build.
void TestBoardAccessible::windowHoldsNoHiddenFillerNorTheAuthorsMenu()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    const QList<QObject *> authorsMenu = DesignerMenuShown() ? QList<QObject *>() : AuthorsMenu(form);
    QStringList found;
    for (QAccessibleInterface *face : TreeUnder(QAccessible::queryAccessibleInterface(&form))) {
        QObject *object = face->object();
        const QString which = QStringLiteral("%1 %2").arg(QLatin1String(object->metaObject()->className()),
                                                          object->objectName());
        if (face->role() == QAccessible::Client && face->state().invisible
            && face->text(QAccessible::Name).isEmpty())
            found << QStringLiteral("unnamed hidden filler: ") + which;
        if (authorsMenu.contains(object))
            found << QStringLiteral("authors' menu: ") + which;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
}

void TestBoardAccessible::menuEntriesTellTheirKeyApartFromTheirName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("command"); // the window's action that serves the key
    QTest::addColumn<QString>("name");
    QTest::newRow("new game") << "NewGame1" << "NewGame" << "New Game  (Quit current game)";
    QTest::newRow("restart") << "RestartCurrentLevelloose1life1" << "RestartLevel"
                             << "Restart Current Level  (Lose 1 life)";
    QTest::newRow("instructions") << "Howtoplay1" << "Help" << "Instructions";
}

// Guards against a menu entry read out with its key label glued to its name, or telling a key
// other than the one that runs its command.
void TestBoardAccessible::menuEntriesTellTheirKeyApartFromTheirName()
{
    QFETCH(QString, entry);
    QFETCH(QString, command);
    QFETCH(QString, name);
    GameWindows windows;
    TForm1 &form = windows.Form;
    QAccessibleInterface *face = FoundUnder(QAccessible::queryAccessibleInterface(&form),
                                            form.MainMenu1->findChild<QAction *>(entry));
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::MenuItem);
    QCOMPARE(face->text(QAccessible::Name), name);
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(face->actionInterface()->actionNames(), QStringList{press});
    const QStringList binding = face->actionInterface()->keyBindingsForAction(press);
    QVERIFY(!binding.isEmpty());
    QCOMPARE(binding.last(), form.findChild<QAction *>(command)->shortcut().toString(QKeySequence::NativeText));
}

void TestBoardAccessible::difficultyEntriesSayWhereTheyStart_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("first") << "Whatsthisgame1" << "What's this game?" << "Starts at level 1";
    QTest::newRow("second") << "WhostheWimp1" << "Me a wimp, never!" << "Starts at level 11";
    QTest::newRow("third") << "Begentletome1" << "Go easy on me" << "Starts at level 21";
    QTest::newRow("fourth") << "Seasonedmoi1" << "Seasoned moi?" << "Starts at level 31";
    QTest::newRow("fifth") << "Bringiton1" << "Bring it on!" << "Starts at level 41";
    QTest::newRow("an entry that says what it does") << "NewGame1" << "New Game  (Quit current game)" << "";
}

// Guards against starting entries a screen reader names only by their jokes, with no word of the
// level each one starts at, or telling another entry's level.
void TestBoardAccessible::difficultyEntriesSayWhereTheyStart()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QString, description);
    GameWindows windows;
    TForm1 &form = windows.Form;
    auto *action = form.MainMenu1->findChild<QAction *>(entry);
    QVERIFY(action);
    QAccessibleInterface *face = FoundUnder(QAccessible::queryAccessibleInterface(&form), action);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::MenuItem);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
    QVERIFY(!action->text().contains(QLatin1String("Starts at"))); // on screen, the caption alone
}

void TestBoardAccessible::commandKeysAreHeardEvenAsTheFirstKey_data()
{
    QTest::addColumn<int>("key"); // with Ctrl
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("focused"); // what takes the keys after it, if anything new
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << "Level 1, 5 lit, 3 lives" << "";
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << "Level 1, 5 lit, 2 lives" << "";
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << "" << "Button2";
}

// Guards against a command key that a screen reader has nothing to say about, before any key
// has been used on the board: the instructions opening with the focus left behind them.
void TestBoardAccessible::commandKeysAreHeardEvenAsTheFirstKey()
{
    QFETCH(int, key);
    QFETCH(QString, spoken);
    QFETCH(QString, focused);
    GameWindows windows;
    TForm1 &form = windows.Form;
    Events().clear();
    QTest::keyClick(form.windowHandle(), Qt::Key(key), Qt::ControlModifier);
    if (!spoken.isEmpty())
        QCOMPARE(Spoken(), QStringList{spoken});
    if (focused.isEmpty())
        return;
    auto *control = form.findChild<QWidget *>(focused);
    QVERIFY(control && control->isVisible());
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(WasTold(control, QAccessible::Focus));
}

// Guards against a tile a screen reader's own command cannot press, or presses otherwise than a
// click does.
void TestBoardAccessible::tileActionPressesExactlyAsAClick()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QAccessibleActionInterface *action = Cell(form, 59)->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    action->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(form.Game.State().Moves, 1);
    TGame clicked;
    clicked.LoadLevel(1);
    clicked.Press(59);
    QVERIFY(BoardOf(form) == clicked.Board());
    // 59 and the centre go dark, 48, 58 and 70 light up: six lit.
    QCOMPARE(Spoken().last(), QStringLiteral("dark, 5 tiles changed, 6 lit"));

    GoToLevel(form, 31);
    QVERIFY(form.Blocks[60]->Blocker());
    QVERIFY(Cell(form, 60)->actionInterface()->actionNames().isEmpty());
}

void TestBoardAccessible::pressSpeaksTheTilesNewStateAndWhatItDid_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

// Guards against a press heard as "space" alone: the player hears the tile's new state, how many
// tiles changed and how many are lit, on the tile the cursor stays on.
void TestBoardAccessible::pressSpeaksTheTilesNewStateAndWhatItDid()
{
    QFETCH(int, key);
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Left); // shows the cursor on the centre tile
    Key(form, Qt::Key_Up);   // row 5, column 6: lit, the top of level 1's cross
    QVERIFY(form.Blocks[49]->State());
    Events().clear();
    Key(form, key);
    QCOMPARE(form.Game.State().Moves, 1);
    QCOMPARE(form.BoardCursor->Index(), 49);
    // 49 and the centre go dark, the three above light up: six lit.
    QCOMPARE(Spoken(), QStringList{QStringLiteral("dark, 5 tiles changed, 6 lit")});
    Events().clear();
    Key(form, key); // back as it was, and said again
    QCOMPARE(Spoken(), QStringList{QStringLiteral("lit, 5 tiles changed, 5 lit")});

    // A held key presses once, and says nothing more.
    Events().clear();
    QTest::sendKeyEvent(QTest::Press, form.windowHandle(), Qt::Key(key), QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Press, form.windowHandle(), Qt::Key(key), QString(), Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&form, &repeat);
    QCOMPARE(form.Game.State().Moves, 4);
    QCOMPARE(Spoken().size(), 2);

    QCOMPARE(PressSpokenText(true, false, 1, 1), QStringLiteral("lit, 1 tile changed, 1 lit"));
}

// Guards against a blocker spoken as changed, though it stays a blocker, when its neighbour is
// pressed.
void TestBoardAccessible::blockerBesideAPressIsNotAnnounced()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Events().clear();
    GoToLevel(form, 31);
    QVERIFY(form.Blocks[60]->Blocker() && !form.Blocks[59]->Blocker());
    // The new level's tiles are told after its words; the blocker at the centre among them.
    QTRY_VERIFY(HeardAbout(QAccessible::NameChanged).contains(form.Blocks[60]));
    Events().clear();
    PressTile(form, 59);
    QCOMPARE(form.Game.State().Moves, 1);
    QVERIFY(!HeardAbout(QAccessible::StateChanged).contains(form.Blocks[60]));
    QVERIFY(!HeardAbout(QAccessible::NameChanged).contains(form.Blocks[60]));
    QVERIFY(!HeardAbout(QAccessible::StateChanged).isEmpty());
}

// Guards against a press that turns its tile into a blocker and is heard as changing nothing.
void TestBoardAccessible::placedBlockerIsTheOneTileThePressChanged()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    form.Blocker1->trigger();
    QVERIFY(form.Blocks[49]->State()); // the top of level 1's cross
    Events().clear();
    PressTile(form, 49);
    QVERIFY(form.Blocks[49]->Blocker());
    QCOMPARE(Spoken(), QStringList{QStringLiteral("blocker, 1 tile changed, 4 lit")});
}

// Guards against a restart or a load that makes a screen reader hear all 121 tiles.
void TestBoardAccessible::loadAnnouncesOnlyTheTilesThatChanged()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 59);
    Events().clear();
    Key(form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.Game.State().Lives, 2);
    // After the level's words, so that they are not lost in the tiles' news.
    QCOMPARE(Spoken(), QStringList{QStringLiteral("Level 1, 5 lit, 2 lives")});
    QVERIFY(HeardAbout(QAccessible::StateChanged).isEmpty());
    const QList<int> changed{48, 58, 59, 60, 70};
    QTRY_COMPARE(TileIndexes(HeardAbout(QAccessible::StateChanged)), changed);
    QCOMPARE(TileIndexes(HeardAbout(QAccessible::NameChanged)), changed);
}

// Guards against the game over's pictures flooding a screen reader with a hundred tiles, which
// then drops today's best game and the next level, and against a new game whose tiles leave it
// believing the board it last heard.
void TestBoardAccessible::gameOverKeepsTheTilesQuietUntilALevelIsBack()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    for (int k = 0; k < StartLives; ++k)
        Key(form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.Game.State().Lives, 0);
    PressTile(form, 59); // the board as lost differs from level 1 in these tiles
    const QList<int> pressed{48, 58, 59, 60, 70};

    ModalAnswerer answerer;
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(QStringLiteral("Ada"), Answer::Enter));
    Events().clear();
    Key(form, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(!form.Panel2->isHidden());
    QCOMPARE(TilesTold(form, QAccessible::StateChanged), QList<int>{});
    QCOMPARE(TilesTold(form, QAccessible::NameChanged), QList<int>{});
    // Said once the window is back at the front, after the name dialog.
    QTRY_VERIFY(LastSpoken().startsWith(QLatin1String("Today's best game")));

    Events().clear();
    Key(form, Qt::Key_Space);
    QCOMPARE(form.Game.State().CurrentLevel, 1);
    QVERIFY(form.Panel2->isHidden());
    QCOMPARE(TilesTold(form, QAccessible::StateChanged), pressed);
    QCOMPARE(TilesTold(form, QAccessible::NameChanged), pressed);
    // The Space is the run's first key for the board, so the way to play by keys comes first.
    QCOMPARE(Spoken(), (QStringList{BoardKeysHelp(), QStringLiteral("Level 1, 5 lit, 3 lives")}));
}

// Guards against a new level's tiles told while a box has the keys: they flood the screen reader
// as the window comes back, and it drops the level's words. They wait, and come after the words.
void TestBoardAccessible::tilesChangedBehindABoxAreToldAfterTheWindowsWords()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressTile(form, 0); // a game under way, so that a new game asks first
    const QList<int> pressed{0, 1, 11};
    ModalAnswerer answerer;
    answerer.Queue(Answer::Yes());
    Events().clear();
    PressCtrl(form, Qt::Key_N);
    QCOMPARE(answerer.Shown.size(), 1);
    QCOMPARE(form.Game.State().Moves, 0);
    // Ctrl+N is the run's first key, so the keys come to the board with the way to play by keys.
    QTRY_COMPARE(Spoken(), (QStringList{BoardKeysHelp(), QStringLiteral("Level 1, 5 lit, 3 lives")}));
    QTRY_COMPARE(TilesTold(form, QAccessible::NameChanged), pressed);
    QCOMPARE(TilesTold(form, QAccessible::StateChanged), pressed);
    const auto first = [](auto test) {
        return std::find_if(Events().cbegin(), Events().cend(), test) - Events().cbegin();
    };
    const qsizetype words = first([](const Heard &heard) { return heard.Voice != 0; });
    const qsizetype tiles = first([&](const Heard &heard) {
        return heard.Type == QAccessible::NameChanged && heard.Object == form.Blocks[0];
    });
    QVERIFY2(words < tiles, "the tiles were told before the level's words");
}

// Guards against a first key that says where the cursor is but not how to play by keys.
void TestBoardAccessible::firstKeySaysHowToPlayByKeys()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Events().clear(); // the start-up words
    Key(form, Qt::Key_Right);
    QCOMPARE(HeardAbout(QAccessible::Focus), QList<QObject *>{form.Blocks[60]});
    QCOMPARE(Spoken().size(), 1);
    const QString help = Spoken().first();
    const char *keys[] = {"Arrow", "Space", "Enter", "Home and End", "Page Up",
                          "L reads the lit tiles and the blockers", "Shift N", "S tells"};
    for (const char *part : keys)
        QVERIFY2(help.contains(QLatin1String(part)), qPrintable(help));
    for (const char *part : {"Turn every lit tile dark", "Control I reads the instructions"})
        QVERIFY2(help.contains(QLatin1String(part)), qPrintable(help));
    Events().clear();
    Key(form, Qt::Key_Right);
    QVERIFY(Spoken().isEmpty()); // once is enough

    // Heard again with the instructions: their button, which has the keys while they are up,
    // reads them. The board, a stop of Tab, is not read out with them each time it is reached.
    QVERIFY(QAccessible::queryAccessibleInterface(form.BoardPanel)->text(QAccessible::Description).isEmpty());
    PressCtrl(form, Qt::Key_I);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    const QString instructions =
        QAccessible::queryAccessibleInterface(form.Button2)->text(QAccessible::Description);
    for (const char *part : keys)
        QVERIFY2(instructions.contains(QLatin1String(part)), qPrintable(instructions));
}

// Guards against the keys' help heard twice in a row: a player who opens the instructions before
// touching the board has heard the keys there, and the first key after them only finds the tile.
void TestBoardAccessible::instructionsReadFirstLeaveTheFirstKeyQuiet()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressCtrl(form, Qt::Key_I);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    QVERIFY(QAccessible::queryAccessibleInterface(form.Button2)
                ->text(QAccessible::Description)
                .contains(QLatin1String("L reads the lit tiles")));
    Events().clear();
    Key(form, Qt::Key_Escape); // the keys come back to the board, and the cursor shows
    QVERIFY(form.Panel4->isHidden());
    Key(form, Qt::Key_Right);
    QVERIFY(form.BoardCursor->Shown());
    QCOMPARE(HeardAbout(QAccessible::Focus), (QList<QObject *>{form.Blocks[60], form.Blocks[61]}));
    QVERIFY2(!Spoken().contains(BoardKeysHelp()), qPrintable(Spoken().join(u'|')));
}

// Guards against a level closing, the next level, a lost life and today's best game passing in
// silence, or spoken where the screen reader's focus is not.
void TestBoardAccessible::gameEventsAreSpokenWhereTheKeysAre()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    Key(form, Qt::Key_Right); // the cursor on the centre tile, whose press solves level 1
    Events().clear();
    Key(form, Qt::Key_Space);
    QVERIFY(form.Game.State().LevelComplete);
    QCOMPARE(form.focusWidget(), form.ButNextLevel);
    // The press and the level closing are one step, heard in one go.
    QCOMPARE(Spoken(), QStringList{QStringLiteral("dark, 5 tiles changed, 0 lit. Level complete!")});

    Events().clear();
    Key(form, Qt::Key_Space);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QCOMPARE(Spoken(), QStringList{QStringLiteral("Level 2, 25 lit, 3 lives")});
    QVERIFY(form.BoardCursor->Shown());

    Events().clear();
    Key(form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(Spoken(), QStringList{QStringLiteral("Level 2, 25 lit, 2 lives")});

    // The game over: the lives run out, the box is answered, the name typed.
    ModalAnswerer answerer;
    answerer.Queue(Answer::Ok());
    answerer.Queue(Answer::Type(QStringLiteral("Ada"), Answer::Enter));
    Key(form, Qt::Key_R, Qt::ControlModifier);
    Key(form, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form.Game.State().Lives, 0);
    Events().clear();
    Key(form, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(!form.Panel2->isHidden());
    QCOMPARE(form.Game.State().BestLevel, 2);
    QCOMPARE(form.focusWidget(), form.Button1);
    // Said once the window is back at the front, after the name dialog.
    QTRY_VERIFY(LastSpoken().startsWith(QLatin1String("Today's best game")));
    QCOMPARE(form.Game.State().BestMoves, 1);
    QCOMPARE(LastSpoken(), QStringLiteral("Today's best game, Level 2, 1 move, Ada"));
}

// Guards against credits that cover the board while the keys stay on the next-level button
// under them, and against credits never read.
void TestBoardAccessible::creditsTakeTheKeysAndAreSpokenWhole()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    form.StartGame(50);
    Key(form, Qt::Key_Right);
    TGame solver;
    solver.LoadLevel(50);
    const std::vector<int> presses = SolveBoard(solver.Board()).Presses;
    QVERIFY(!presses.empty());
    for (size_t k = 0; k + 1 < presses.size(); ++k)
        PressTile(form, presses[k]);
    Key(form, Qt::Key_Right); // back to the keys
    Events().clear();
    // The last press by the screen reader's own command, the keys still in use.
    Cell(form, presses.back())->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!form.Panel3->isHidden());
    QCOMPARE(form.focusWidget(), form.Panel3);
    QVERIFY(form.Panel3->isVisible());
    const QString said = Spoken().last();
    QVERIFY2(said.contains(QLatin1String("0 lit. Level complete! Thank you for playing"))
                 && said.contains(QLatin1String("Congratulations on getting to the end!"))
                 && said.contains(QLatin1String("Credits:")),
             qPrintable(said));
    QCOMPARE(said.count(QLatin1String("Congratulations on getting to the end!")), 1);
    // The panel that has the keys says how to play again, not the credits a second time, and Tab
    // goes round it and the links, never to the next-level button under it.
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Panel3)->text(QAccessible::Description),
             GameEndSpokenText());
    QVERIFY(GameEndSpokenText().contains(QLatin1String("Control N starts a new game")));
    QList<QWidget *> stops;
    for (int k = 0; k < 6; ++k) {
        Key(form, Qt::Key_Tab);
        stops << form.focusWidget();
    }
    QVERIFY(stops.contains(form.Label12) && stops.contains(form.Panel3));
    QVERIFY(!stops.contains(form.ButNextLevel));
}

// Guards against "read title" and "read status bar" finding nothing, and a nameless text field.
void TestBoardAccessible::mainWindowIsAFrameAndTheNameFieldIsNamed()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), form.windowTitle());
    QVERIFY(!form.windowTitle().isEmpty());

    ModalAnswerer answerer;
    QString fieldName;
    answerer.Look = [&fieldName](QWidget *dialog) {
        if (auto *field = dialog->findChild<QLineEdit *>())
            fieldName = QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    };
    Form3->exec();
    QCOMPARE(fieldName, QStringLiteral("Your name"));
}

QTEST_MAIN(TestBoardAccessible)
#include "tst_boardaccessible.moc"
