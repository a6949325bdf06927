// The main window: the board with its overlays, the side picture, the status line and the
// tool-bar menu. It shows the game's model and hands it the player's input.
//
// Which file holds what: buildwindow.cpp and the other build*.cpp make the window and its
// panels; show*.cpp bring the screen in line with the game, and speakgame.cpp tells a screen
// reader; each on*.cpp holds the handlers of one place the player acts from (the board, a menu
// of the tool bar and its keys, the links), named after it; steps.cpp holds the steps that
// handlers of several places share.
#pragma once

#include "rules/game.h"
#include "rules/geometry.h"
#include "ui/access/boardhost.h"
#include "ui/access/speech.h"
#include "ui/board/block.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

class MVMenuBar;
class TBoardCursor;
enum class BoardKey;
class QAction;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

// Client area of the main window, in pixels.
constexpr int ClientWidth = 699;
constexpr int ClientHeight = 591;
constexpr int BoardPanelSize = 536;
// Where the board area begins in the client area.
constexpr int BoardTop = 32;
constexpr int BoardLeft = 4;
// A single fixed frame: on Windows the last hint takes away the sizing border, which the fixed
// size alone leaves in place.
constexpr Qt::WindowFlags MainWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

class TForm1 : public QWidget, public TBoardHost
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *owner = nullptr);
    ~TForm1() override;

    // The menu bar goes on screen once the window is.
    void setVisible(bool visible) override;

    // --- The game, and its state by the names the window's handlers have always used ---
    TGame Game;
    int &CurrentLevel = Game.CurrentLevel;
    int &Lives = Game.Lives;
    int &Moves = Game.Moves;
    int &BestLevel = Game.BestLevel;
    int &BestMoves = Game.BestMoves;
    bool &LevelComplete = Game.LevelComplete;
    bool &GameOver = Game.GameOver;
    bool &GameInProgress = Game.GameInProgress;
    bool &Unlocked11 = Game.Unlocked11;
    bool &Unlocked21 = Game.Unlocked21;
    bool &Unlocked31 = Game.Unlocked31;
    bool &Unlocked41 = Game.Unlocked41;
    std::unique_ptr<Levels> &LevelList = Game.LevelList;

    // --- Board references ---
    std::array<TBlock *, TileCount> Blocks{};
    QFrame *BoardPanel = nullptr;
    MVMenuBar *MenuBar = nullptr;
    TBoardCursor *BoardCursor = nullptr; // the keyboard's place on the board

    // --- Picture holders: the two faces of each tile set and the blocker face; never shown ---
    TImage *Image1 = nullptr, *Image2 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
        *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr,
        *Image10 = nullptr, *Image11 = nullptr, *ImgBlocker = nullptr;

    // --- Designed controls ---
    QWidget *ControlBar1 = nullptr;
    TImage *ImgLevelComplete = nullptr;  // the completion banner
    QPushButton *ButNextLevel = nullptr;
    QFrame *Panel1 = nullptr;            // the side panel
    TImage *Image3 = nullptr;            // the side picture
    TImage *Image16 = nullptr;           // click area at the foot of the side picture
    QFrame *StatusBar1 = nullptr;
    std::array<QLabel *, 3> StatusPanels{}; // level, moves, lives

    // Today's best game
    QFrame *Panel2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
        *lbLevel = nullptr, *lbMoves = nullptr, *lbName = nullptr;
    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr;
    QPushButton *Button1 = nullptr;

    // Credits
    QFrame *Panel3 = nullptr;
    TImage *Image12 = nullptr, *Image13 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
        *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
        *Label13 = nullptr, *Label14 = nullptr;

    // Instructions
    QFrame *Panel4 = nullptr;
    TImage *Image14 = nullptr, *Image15 = nullptr;
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr,
        *RichEdit1 = nullptr, *RichEdit2 = nullptr;
    QPushButton *Button2 = nullptr;

    QFileDialog *SaveDialog1 = nullptr;

    // --- The main menu, shown only through MenuBar ---
    QMenu *MainMenu1 = nullptr;
    QMenu *Game1 = nullptr;
    QAction *NewGame1 = nullptr, *N1 = nullptr, *RestartCurrentLevelloose1life1 = nullptr,
        *N2 = nullptr, *Exit1 = nullptr;
    QMenu *Options1 = nullptr, *Nothingyet1 = nullptr;
    QAction *TechnoButtons1 = nullptr, *ChemicalRock1 = nullptr, *PlasmaStone1 = nullptr,
        *SmileyFaces1 = nullptr, *Diamonds1 = nullptr;
    QMenu *DifficultyLevel1 = nullptr;
    QAction *Whatsthisgame1 = nullptr, *WhostheWimp1 = nullptr, *Begentletome1 = nullptr,
        *Seasonedmoi1 = nullptr, *Bringiton1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Howtoplay1 = nullptr, *About1 = nullptr;
    QMenu *Special1 = nullptr, *BlockType1 = nullptr;
    QAction *ExportLevel1 = nullptr, *ClearLevelDesign1 = nullptr, *Normal1 = nullptr,
        *Blocker1 = nullptr;

    // --- ActionList1: the keys Ctrl+N, Ctrl+R and Ctrl+I ---
    QAction *NewGame = nullptr, *RestartLevel = nullptr, *Help = nullptr;

    // --- Shared steps ---
    void LoadLevel(int level);
    void UpdateStatus();
    bool LevelSolved() const;
    void StartGame();

    // --- Board ---
    void BlockMouseDown(TBlock *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);

    // --- Level completion, next level, new game ---
    void ButNextLevelClick();
    void NewGame1Click();
    void NewGameExecute();

    // --- Lives, restart, today's best game ---
    void RestartCurrentLevelloose1life1Click();
    void RestartLevelExecute();
    void Button1Click();

    // --- Starting level and passwords ---
    bool ConfirmQuit();
    bool ChooseStartLevel(int level);
    void Whatsthisgame1Click();
    void WhostheWimp1Click();
    void Begentletome1Click();
    void Seasonedmoi1Click();
    void Bringiton1Click();

    // --- Tile sets ---
    void TechnoButtons1Click();
    void ChemicalRock1Click();
    void PlasmaStone1Click();
    void SmileyFaces1Click();
    void Diamonds1Click();

    // --- Help, credits, About box, links ---
    void Howtoplay1Click();
    void HelpExecute();
    void Button2Click();
    void About1Click();
    void Image16Click();
    void Label12Click();
    void Label17Click();

    // --- Level designer ---
    void ExportLevel1Click();
    void ClearLevelDesign1Click();
    void Normal1Click();
    void Blocker1Click();

    // --- Program end ---
    void Exit1Click();
    void FormDestroy();

    // --- What the keyboard and a screen reader ask of the board ---
    const BoardFlags &ShownBoard() const override { return Game.Board(); }
    const std::array<TBlock *, TileCount> &BoardTiles() const override { return Blocks; }
    QWidget *BoardArea() const override;
    std::array<QWidget *, OverlayCount> BoardOverlays() const override;
    bool BoardOpen() const override;
    QWidget *CoverControl() const override;
    int CursorTile() const override;

protected:
    // The first time the window comes to the front, a screen reader hears the level it opens on.
    void changeEvent(QEvent *event) override;

private:
    // The one way the screen follows the game: the tiles that changed, the status line, the
    // overlays and the commands, after every step of the game.
    void ShowGame(const TGameChanges &changes);
    void ShowTiles(const std::vector<int> &tiles);
    void ShowOverlays();
    void ShowTodaysBest();
    // What the keys do now: the restart command closes while the board is not open, Escape
    // closes the instructions while they are up, and the keyboard's cursor follows.
    void ShowCommands();
    // The restart command's two switches, the menu item and the key, always move together.
    void SetRestartEnabled(bool enabled);
    // What a screen reader is told of a step of the game, and of the cursor's place.
    void TellTiles(const TGameChanges &changes);
    void SpeakGame(const TGameChanges &changes);
    void SpeakCursor(int index);
    void SpeakEdge(int index);
    void SpeakAnswer(BoardKey question, int index);
    void SpeakLevel();
    void Tell(const QString &text);
    void TellHeldWords();
    // The completion steps after the board has closed: a tenth level's password.
    void AnnounceCompletion();

    void BuildPictureHolders();
    void BuildDesignedControls();
    void BuildMainMenu();
    void BuildActionList();
    void BuildBestGamePanel();
    void BuildCreditsPanel();
    void BuildHelpPanel();
    void BuildSaveDialog();
    void BuildMenuBar();
    void BuildBoard();
    void BuildCursor();
    void PlaceOverlays();
    void SizeStatusPanels();
    void ChooseTileSet(const TImage *lit, const TImage *background);
    void StartGameAt(int level);
    void StartGameFromEntry(QAction *entry, int startLevel);
    void MoveStartCheckMark(QAction *entry);
    void RunGameOver();

    bool FDestroyed = false;
    QAction *FCloseHelp = nullptr; // Escape while the instructions are up; made at their first showing
    TTileNews FTileNews;           // what a screen reader has heard of the tiles
    bool FToldKeys = false;        // how to play by keys has been told
    bool FToldStart = false;       // the first level has been told
    QStringList FHeldWords;        // what waits for the window to come to the front
};

extern TForm1 *Form1;
