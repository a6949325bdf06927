// The main window: the front of the game. It holds the game's model, builds its parts in order,
// hands the player's input to the model through its handlers, and brings the screen in line with
// every step the model reports (ShowGame).
//
// The window is made of parts, each a class of its own file that holds its designed controls:
//
//   part                 file              given names it holds
//   TMainMenu            mainmenu.h        ControlBar1, MenuBar, MainMenu1 and every entry:
//                                          Game1 (NewGame1, RestartCurrentLevelloose1life1,
//                                          Exit1), Options1 with Nothingyet1 (the tile-set menu:
//                                          TechnoButtons1 ... Diamonds1) and DifficultyLevel1
//                                          (the five starts, Whatsthisgame1 ... Bringiton1),
//                                          Help1 (Howtoplay1, About1), Special1 (the Designer
//                                          menu: ExportLevel1, ClearLevelDesign1, BlockType1
//                                          with Normal1 and Blocker1); ActionList1's NewGame,
//                                          RestartLevel and Help (Ctrl+N, Ctrl+R, Ctrl+I)
//   TBoardView           boardview.h       BoardPanel, Blocks (the tiles), Image1-Image11 but
//                                          Image3 (the tile sets' faces), ImgBlocker,
//                                          ImgLevelComplete (the banner), ButNextLevel
//   TSidePanel           sidepanel.h       Panel1, Image3 (the side picture), Image16 (its foot)
//   TStatusLine          statusline.h      StatusBar1, StatusPanels (level, moves, lives)
//   TBestGamePanel       bestgamepanel.h   Panel2, Label1-Label4, lbLevel, lbMoves, lbName,
//                                          Bevel1, Bevel2, Button1 (its New Game)
//   TCreditsPanel        creditspanel.h    Panel3, Image12, Image13 (banners), Label5-Label14
//   THelpPanel           helppanel.h       Panel4, Image14, Image15 (the example),
//                                          Label15-Label18, RichEdit1, RichEdit2, Button2
//                                          (Close Help)
//
// Beside the parts: TNarrator (narrator.h) says everything a screen reader hears, and
// TBoardCursor (ui/access) is the keyboard's way onto the board. Every handler of the window,
// ...Click and ...Execute, is defined in mainwindow.cpp and connected there.
#pragma once

#include "rules/game.h"
#include "ui/window/bestgamepanel.h"
#include "ui/window/boardview.h"
#include "ui/window/creditspanel.h"
#include "ui/window/helppanel.h"
#include "ui/window/layout.h"
#include "ui/window/mainmenu.h"
#include "ui/window/sidepanel.h"
#include "ui/window/statusline.h"

#include <QWidget>

class QFileDialog;
class TBoardCursor;
class TNarrator;

class TForm1 : public QWidget,
               public TMainMenu,
               public TBoardView,
               public TSidePanel,
               public TStatusLine,
               public TBestGamePanel,
               public TCreditsPanel,
               public THelpPanel
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *owner = nullptr);
    ~TForm1() override;

    // The menu bar goes on screen once the window is.
    void setVisible(bool visible) override;

    // The game: read its state by Game.State(), change it only by its steps.
    TGame Game;

    TBoardCursor *BoardCursor = nullptr; // the keyboard's place on the board
    QFileDialog *SaveDialog1 = nullptr;  // the export's dialog, made anew for every export

    // --- Shared steps ---
    void LoadLevel(int level);
    void UpdateStatus();
    bool LevelSolved() const;
    // Every new game goes through here: at `level`, with full lives and no moves.
    void StartGame(int level);

    // --- Board ---
    void BlockMouseDown(TBlock *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
    // The one door for a press of a tile, by its index: the mouse (BlockMouseDown), the
    // keyboard's cursor and a screen reader's action all come through here.
    void PressBlock(int index);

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

private:
    void ConnectHandlers();
    void BuildCursor();
    // The one way the screen follows the game: the tiles that changed, the status line, the
    // overlays and the commands, then what a screen reader hears, after every step of the game.
    void ShowGame(const TGameChanges &changes);
    // What the keys do now: the restart command closes while the board is not open, Escape
    // closes the instructions while they are up, and the keyboard's cursor follows.
    void ShowCommands();
    // The completion steps after the board has closed: a tenth level's password.
    void AnnounceCompletion();
    void StartGameFromEntry(QAction *entry, int startLevel);
    void RunGameOver();

    bool FDestroyed = false;
    QAction *FCloseHelp = nullptr; // Escape while the instructions are up; made at their first showing
    TNarrator *FNarrator = nullptr;
};

extern TForm1 *Form1;
