// The main window: how it is built and torn down, how the screen follows the game, and every
// handler of the window, from the board and the menus to the links.
#include "ui/window/mainwindow.h"

#include "designer/export.h"
#include "designer/mapfile.h"
#include "rules/flow.h"
#include "ui/access/accessibility.h"
#include "ui/access/boardcursor.h"
#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/dialogplace.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form3.h"
#include "ui/dialogs/levelmapdialog.h"
#include "ui/dialogs/messages.h"
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/platform/weblinks.h"
#include "ui/platform/windowframe.h"
#include "ui/widgets/mvmenubar.h"
#include "ui/window/narrator.h"
#include "ui/words/shownwords.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

TForm1 *Form1 = nullptr;

// --- Building and tearing down ---

// The window is built in the order the game relies on: designed controls, menu bar, board and
// the overlays on it, the narrator, the window following the game, first level, status line,
// the keyboard's cursor. The
// credits and the instructions are built when they are first shown.
TForm1::TForm1(QWidget *owner)
    : QWidget(owner)
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(ApplicationTitle));
    setWindowFlags(MainWindowFlags);
    setWindowIcon(ProgramIcon());
    setFont(SansFont());
    setFixedSize(Zoomed(QSize(ClientWidth, ClientHeight)));
    // Before any control is made, so that a screen reader's questions reach the game's answers.
    InstallAccessibility();

    BuildPictureHolders(this);
    BuildToolBarArea(this);
    BuildBanner(this);
    BuildSidePanel(this, [this] { Image16Click(); });
    BuildStatusLine(this);
    BuildBestGamePanel(this);
    BuildCreditsPanel(this, [this] { Label12Click(); });
    BuildHelpPanel(this, [this] { Label17Click(); }, [this] { Button2Click(); });
    BuildMainMenu(this, Game);
    BuildActionList(this);
    ConnectHandlers();

    BuildMenuBar(this);
    BuildBoard(this, Game, Guarded([this](auto... args) { BlockMouseDown(args...); }),
               Guarded([this](int index) { PressBlock(index); }));
    PlaceOverlays(*this, *this, *this);
    // Before the first level, so that it knows what a screen reader has been shown of the tiles.
    FNarrator = new TNarrator(*this, Game, *this);
    connect(&Game, &TGame::Changed, this, &TForm1::ShowGame);
    LoadLevel(Game.State().CurrentLevel);
    SizeStatusPanels(this);
    UpdateStatus();
    BuildCursor();

    // The window opens centred on the desktop.
    PlaceOnDesktopCentre(this);
}

TForm1::~TForm1()
{
    // The cursor watches the tiles and the overlays; it goes before they do.
    delete std::exchange(BoardCursor, nullptr);
    FormDestroy();
    if (Form1 == this)
        Form1 = nullptr;
}

// Each entry and key reaches its handler; an exception escaping a handler goes no further
// than the error box.
void TForm1::ConnectHandlers()
{
    const auto handle = [this](QAction *action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    handle(NewGame1, &TForm1::NewGame1Click);
    handle(RestartCurrentLevelloose1life1, &TForm1::RestartCurrentLevelloose1life1Click);
    handle(Exit1, &TForm1::Exit1Click);
    handle(TechnoButtons1, &TForm1::TechnoButtons1Click);
    handle(ChemicalRock1, &TForm1::ChemicalRock1Click);
    handle(PlasmaStone1, &TForm1::PlasmaStone1Click);
    handle(SmileyFaces1, &TForm1::SmileyFaces1Click);
    handle(Diamonds1, &TForm1::Diamonds1Click);
    handle(Whatsthisgame1, &TForm1::Whatsthisgame1Click);
    handle(WhostheWimp1, &TForm1::WhostheWimp1Click);
    handle(Begentletome1, &TForm1::Begentletome1Click);
    handle(Seasonedmoi1, &TForm1::Seasonedmoi1Click);
    handle(Bringiton1, &TForm1::Bringiton1Click);
    handle(Howtoplay1, &TForm1::Howtoplay1Click);
    handle(About1, &TForm1::About1Click);
    handle(ExportLevel1, &TForm1::ExportLevel1Click);
    handle(ClearLevelDesign1, &TForm1::ClearLevelDesign1Click);
    handle(Normal1, &TForm1::Normal1Click);
    handle(Blocker1, &TForm1::Blocker1Click);
    handle(NewGame, &TForm1::NewGameExecute);
    handle(RestartLevel, &TForm1::RestartLevelExecute);
    handle(Help, &TForm1::HelpExecute);
    connect(ButNextLevel, &QPushButton::clicked, this, Guarded([this] { ButNextLevelClick(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

// The window's command keys are keys too: one that leaves the board covered hands the keys to
// what covers it, Ctrl+I above all, so that a screen reader follows them there.
void TForm1::BuildCursor()
{
    BoardCursor = new TBoardCursor(*this, *this);
    connect(BoardCursor, &TBoardCursor::Placed, FNarrator, &TNarrator::CursorPlaced);
    connect(BoardCursor, &TBoardCursor::Edged, FNarrator, &TNarrator::EdgeReached);
    connect(BoardCursor, &TBoardCursor::Asked, FNarrator, &TNarrator::Answer);
    connect(BoardCursor, &TBoardCursor::Unused, FNarrator, &TNarrator::KeyUnused);
    for (QAction *command : {NewGame, RestartLevel, Help})
        connect(command, &QAction::triggered, BoardCursor, &TBoardCursor::CommandKeyUsed);
}

// The menu titles are measured in the window's fonts; loading those fonts need not hold up the
// window's start, and the titles are still in place for its first painting.
void TForm1::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible && MenuBar && MenuBar->isHidden())
        MenuBar->show();
}

// The tiles, the menu bar and the catalogue go first, in that order; the rest goes with the window.
void TForm1::FormDestroy()
{
    if (FDestroyed)
        return;
    FDestroyed = true;
    ForgetTiles();
    delete MenuBar;
    MenuBar = nullptr;
    Game.LevelList.reset();
}

// --- How the screen follows the game ---

void TForm1::ShowGame(const TGameChanges &changes)
{
    ShowTiles(changes.Tiles);
    FNarrator->TilesShown(changes);
    if (changes.Counters)
        UpdateStatus();
    if (changes.Has(GameEvent::BestGameNamed))
        ShowTodaysBest(Game.State().BestLevel, Game.State().BestMoves,
                       BestPlayerName(Game.BestPlayer()));
    ShowOverlays();
    ShowCommands();
    // Told last, where the keys have just gone.
    FNarrator->StepShown(changes);
}

void TForm1::UpdateStatus()
{
    const GameState &state = Game.State();
    ShowStatus(state.CurrentLevel, state.Moves, state.Lives);
}

void TForm1::ShowCommands()
{
    SetRestartEnabled(BoardOpen());
    if (FCloseHelp)
        FCloseHelp->setEnabled(!Panel4->isHidden());
    if (BoardCursor)
        BoardCursor->FollowGame();
}

// --- Shared steps ---

// A bad design character stops the load at that tile; the error goes on to the caller's caller.
void TForm1::LoadLevel(int level)
{
    Game.LoadLevel(level);
}

bool TForm1::LevelSolved() const
{
    return Game.LevelSolved();
}

// A new game uncovers the board, the instructions included. Today's best game, the unlocked
// start levels and the tile set survive it.
void TForm1::StartGame(int level)
{
    Panel4->hide();
    Game.StartGame(level);
}

// --- The board: a press on a tile, and the next-level button over a solved level ---

void TForm1::BlockMouseDown(TBlock *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    PressBlock(X);
}

// A press that solves the level closes it in the game's own step; so does a press on a board
// already closed on a solved level, and a tenth level then announces its password again.
void TForm1::PressBlock(int index)
{
    if (Blocker1->isChecked())
        Game.PlaceBlocker(index);
    else
        Game.Press(index);
    if (Game.Phase() == GamePhase::LevelClosed)
        AnnounceCompletion();
}

// The banner and the button are up by now, and on the last level the credits cover them.
void TForm1::AnnounceCompletion()
{
    const int solved = Game.State().CurrentLevel;
    const auto start = AnnouncedStart(solved);
    if (!start)
        return;
    ShowGameMessage(this, PasswordAnnouncement(*start, AnnouncedPassword(*start)));
    MoveStartCheckMark(solved == 10   ? WhostheWimp1
                       : solved == 20 ? Begentletome1
                       : solved == 30 ? Seasonedmoi1
                                      : Bringiton1);
}

// After the last level there is nothing to go on to; the credits cover the button.
void TForm1::ButNextLevelClick()
{
    Game.NextLevel();
}

// --- The Game menu and its keys ---

void TForm1::NewGame1Click()
{
    if (Game.State().GameInProgress
        && !AskGameQuestion(this, Shown(NewGameQuestion)))
        return;
    StartGame(NewGameLevel(Game.State().CurrentLevel));
}

void TForm1::NewGameExecute()
{
    NewGame1Click();
}

// With no life left the restart ends the game instead.
void TForm1::RestartCurrentLevelloose1life1Click()
{
    if (!Game.RestartLevel())
        RunGameOver();
}

void TForm1::RestartLevelExecute()
{
    RestartCurrentLevelloose1life1Click();
}

void TForm1::Button1Click()
{
    NewGame1Click();
}

// The game is over before the message comes up, and the lost-game face is on the board behind
// it; today's best game comes up once the player has answered. Whatever closes the name dialog,
// the text typed is taken.
void TForm1::RunGameOver()
{
    const BestOutcome outcome = Game.EndGame();
    ShowGameMessage(this, GameOverMessage(outcome));
    if (outcome == BestOutcome::Beaten) {
        ShowModalOver(Form3, this);
        Game.NameBestGame(Form3->EdName->text());
    }
    Game.ShowBestGame();
}

void TForm1::Exit1Click()
{
    QCoreApplication::quit();
}

// --- The starting level of difficulty, and the passwords that unlock the later starts ---

bool TForm1::ConfirmQuit()
{
    return AskGameQuestion(this, Shown(ChangeStartQuestion));
}

// A wrong password, or the dialog closed with its close box, gets no message.
bool TForm1::ChooseStartLevel(int level)
{
    if (ShowModalOver(Form2, this) != QDialog::Accepted)
        return false;
    if (!PasswordMatches(PasswordFor(level), Form2->EdPassword->text()))
        return false;
    Game.Unlock(level);
    return true;
}

// What each of the five start entries does. The question comes first, every time; a locked start
// then asks for its password (ChooseStartLevel). Anything but a completed choice leaves the
// running game and the check mark as they were.
void TForm1::StartGameFromEntry(QAction *entry, int startLevel)
{
    if (!ConfirmQuit())
        return;
    if (!Game.Unlocked(startLevel) && !ChooseStartLevel(startLevel)) {
        // Nothing is said of the password; the player hears which level is still on the board.
        FNarrator->LevelOnBoard();
        return;
    }
    MoveStartCheckMark(entry);
    StartGame(startLevel);
}

void TForm1::Whatsthisgame1Click()
{
    StartGameFromEntry(Whatsthisgame1, 1);
}

void TForm1::WhostheWimp1Click()
{
    StartGameFromEntry(WhostheWimp1, 11);
}

void TForm1::Begentletome1Click()
{
    StartGameFromEntry(Begentletome1, 21);
}

void TForm1::Seasonedmoi1Click()
{
    StartGameFromEntry(Seasonedmoi1, 31);
}

void TForm1::Bringiton1Click()
{
    StartGameFromEntry(Bringiton1, 41);
}

// --- The tile sets: each hands its lit and background pictures to every tile ---

void TForm1::TechnoButtons1Click()
{
    ChooseTileSet(Image1, Image2);
}

void TForm1::ChemicalRock1Click()
{
    ChooseTileSet(Image4, Image5);
}

void TForm1::PlasmaStone1Click()
{
    ChooseTileSet(Image6, Image7);
}

void TForm1::SmileyFaces1Click()
{
    ChooseTileSet(Image8, Image9);
}

void TForm1::Diamonds1Click()
{
    ChooseTileSet(Image10, Image11);
}

// --- The Help menu and its key, the About box and the links ---

// The instructions cover the whole board; the restart command waits until they are closed. They
// tell the keys too, which the first key on the board then need not tell again.
// Escape closes them as their own button does; a menu or menu mode that is still open takes
// Escape first.
void TForm1::Howtoplay1Click()
{
    Panel4->show();
    FNarrator->InstructionsShown();
    if (!FCloseHelp) {
        FCloseHelp = new QAction(this);
        FCloseHelp->setShortcut(QKeySequence(Qt::Key_Escape));
        FCloseHelp->setShortcutContext(Qt::WindowShortcut);
        connect(FCloseHelp, &QAction::triggered, Button2, &QPushButton::click);
        addAction(FCloseHelp);
    }
    ShowCommands();
}

void TForm1::HelpExecute()
{
    Howtoplay1Click();
}

// A solved level or a finished game keeps the restart command closed after the instructions.
void TForm1::Button2Click()
{
    Panel4->hide();
    ShowCommands();
}

// The box's centre goes 50 pixels up and left of the main window's centre, wherever that
// puts it; only its first showing is centred on the screen instead.
void TForm1::About1Click()
{
    ShowModalOver(AboutBox, this);
}

void TForm1::Image16Click()
{
    if (OpenMakerPage(this))
        FNarrator->PageOpening();
}

void TForm1::Label12Click()
{
    if (OpenMakerPage(this))
        FNarrator->PageOpening();
}

void TForm1::Label17Click()
{
    if (OpenMakerPage(this))
        FNarrator->PageOpening();
}

// --- The level designer's menu: block type, clearing the board and exporting it ---

void TForm1::Normal1Click()
{
    Normal1->setChecked(true);
    Blocker1->setChecked(false);
}

void TForm1::Blocker1Click()
{
    Blocker1->setChecked(true);
    Normal1->setChecked(false);
}

// Only the tiles change: the level, the moves and a closed board stay as they are.
void TForm1::ClearLevelDesign1Click()
{
    Game.ClearBoard();
}

void TForm1::ExportLevel1Click()
{
    delete SaveDialog1;
    SaveDialog1 = NewLevelMapDialog(this);
    const int answer = SaveDialog1->exec();
    // The keys go back to the main window as after every other box: under some window managers
    // the dialog's replace question leaves them with no window at all.
    activateWindow();
    if (answer != QDialog::Accepted)
        return;
    const QString name = SaveDialog1->selectedFiles().value(0);
    if (name.isEmpty())
        return;
    if (const auto failure = WriteLevelMap(name, LevelMapText(Game.Board())))
        ShowExportFailure(this, ExportFailureText(name, *failure));
}
