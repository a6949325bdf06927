// The main menu and the tool bar that shows it, and the action list: every entry with its
// caption and check mark, and the three keys that reach their commands through the actions
// alone. The window connects each entry to its handler.
#pragma once

class MVMenuBar;
class QAction;
class QMenu;
class QWidget;
class TGame;

class TMainMenu
{
public:
    QWidget *ControlBar1 = nullptr; // the strip the tool-bar menu lies in
    MVMenuBar *MenuBar = nullptr;

    // --- The main menu, shown only through MenuBar ---
    QMenu *MainMenu1 = nullptr;
    QMenu *Game1 = nullptr;
    QAction *NewGame1 = nullptr, *N1 = nullptr, *RestartCurrentLevelloose1life1 = nullptr,
        *N2 = nullptr, *Exit1 = nullptr;
    QMenu *Options1 = nullptr, *Nothingyet1 = nullptr; // Nothingyet1 is the tile-set menu
    QAction *TechnoButtons1 = nullptr, *ChemicalRock1 = nullptr, *PlasmaStone1 = nullptr,
        *SmileyFaces1 = nullptr, *Diamonds1 = nullptr;
    QMenu *DifficultyLevel1 = nullptr;
    QAction *Whatsthisgame1 = nullptr, *WhostheWimp1 = nullptr, *Begentletome1 = nullptr,
        *Seasonedmoi1 = nullptr, *Bringiton1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Howtoplay1 = nullptr, *About1 = nullptr;
    QMenu *Special1 = nullptr, *BlockType1 = nullptr; // Special1 is the Designer menu
    QAction *ExportLevel1 = nullptr, *ClearLevelDesign1 = nullptr, *Normal1 = nullptr,
        *Blocker1 = nullptr;

    // --- ActionList1: the keys Ctrl+N, Ctrl+R and Ctrl+I ---
    QAction *NewGame = nullptr, *RestartLevel = nullptr, *Help = nullptr;

protected:
    void BuildToolBarArea(QWidget *window);
    // The Designer menu's readout speaks of `game`'s board.
    void BuildMainMenu(QWidget *window, const TGame &game);
    void BuildActionList(QWidget *window);
    void BuildMenuBar(QWidget *window);

    // The restart command's two switches, the menu item and the key, always move together.
    void SetRestartEnabled(bool enabled);
    // The starting level's check mark goes to `entry` alone.
    void MoveStartCheckMark(QAction *entry);
};
