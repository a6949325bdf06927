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

#include <QWidget>
#include <array>
#include <memory>

class MVMenuBar;
class TBoardCursor;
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
    TImage *Image1, *Image2, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image10,
        *Image11, *ImgBlocker;

    // --- Designed controls ---
    QWidget *ControlBar1;
    TImage *ImgLevelComplete;  // the completion banner
    QPushButton *ButNextLevel;
    QFrame *Panel1;            // the side panel
    TImage *Image3;            // the side picture
    TImage *Image16;           // click area at the foot of the side picture
    QFrame *StatusBar1;
    std::array<QLabel *, 3> StatusPanels{}; // level, moves, lives

    // Today's best game
    QFrame *Panel2;
    QLabel *Label1, *Label2, *Label3, *Label4, *lbLevel, *lbMoves, *lbName;
    QFrame *Bevel1, *Bevel2;
    QPushButton *Button1;

    // Credits
    QFrame *Panel3;
    TImage *Image12, *Image13;
    QLabel *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13,
        *Label14;

    // Instructions
    QFrame *Panel4;
    TImage *Image14, *Image15;
    QLabel *Label15, *Label16, *Label17, *Label18, *RichEdit1, *RichEdit2;
    QPushButton *Button2;

    QFileDialog *SaveDialog1 = nullptr;

    // --- The main menu, shown only through MenuBar ---
    QMenu *MainMenu1;
    QMenu *Game1;
    QAction *NewGame1, *N1, *RestartCurrentLevelloose1life1, *N2, *Exit1;
    QMenu *Options1, *Nothingyet1;
    QAction *TechnoButtons1, *ChemicalRock1, *PlasmaStone1, *SmileyFaces1, *Diamonds1;
    QMenu *DifficultyLevel1;
    QAction *Whatsthisgame1, *WhostheWimp1, *Begentletome1, *Seasonedmoi1, *Bringiton1;
    QMenu *Help1;
    QAction *Howtoplay1, *About1;
    QMenu *Special1, *BlockType1;
    QAction *ExportLevel1, *ClearLevelDesign1, *Normal1, *Blocker1;

    // --- ActionList1: the keys Ctrl+N, Ctrl+R and Ctrl+I ---
    QAction *NewGame, *RestartLevel, *Help;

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
    const std::array<TBlock *, TileCount> &BoardTiles() const override { return Blocks; }
    QWidget *BoardArea() const override;
    std::array<QWidget *, OverlayCount> BoardOverlays() const override;
    bool BoardOpen() const override;
    QWidget *CoverControl() const override;
    int CursorTile() const override;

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
};

extern TForm1 *Form1;
