// The board's view: the board panel, its 121 tiles, the tile sets' pictures, the completion
// banner and the next-level button, the overlays stacked over the tiles, and the keyboard's frame.
// It shows the game's board and phase, and is the host the keyboard's cursor and a screen reader
// ask about the board.
#pragma once

#include "rules/game.h"
#include "ui/access/boardhost.h"
#include "ui/board/block.h"

#include <array>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QFrame;
class QPushButton;
class QWidget;
class TBestGamePanel;
class TCreditsPanel;
class THelpPanel;

class TBoardView : public TBoardHost
{
public:
    // The tiles, by the index of the board.
    std::array<TBlock *, TileCount> Blocks{};
    QFrame *BoardPanel = nullptr;

    // The picture holders: the two faces of each tile set and the blocker face; never shown.
    TImage *Image1 = nullptr, *Image2 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
        *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr,
        *Image10 = nullptr, *Image11 = nullptr, *ImgBlocker = nullptr;

    TImage *ImgLevelComplete = nullptr; // the completion banner
    QPushButton *ButNextLevel = nullptr;

    // --- What the keyboard and a screen reader ask of the board ---
    const BoardFlags &ShownBoard() const override;
    const std::array<TBlock *, TileCount> &BoardTiles() const override { return Blocks; }
    QWidget *BoardArea() const override;
    std::array<QWidget *, OverlayCount> BoardOverlays() const override;
    bool BoardOpen() const override;
    QWidget *CoverControl() const override;
    int CursorTile() const override;
    void ShowCursorFrame(int index) override;
    void PressTile(int index) override;

protected:
    void BuildPictureHolders(QWidget *window);
    void BuildBanner(QWidget *window);
    // The tiles show `game`'s board; a mouse press on one goes to `mouseDown`, every press of a
    // tile, whoever makes it, to `press`.
    void BuildBoard(QWidget *window, const TGame &game, TBlock::TMouseEvent mouseDown,
                    std::function<void(int)> press);
    // The overlays go onto the board, in their stack from the banner up to the instructions.
    void PlaceOverlays(const TBestGamePanel &bestGame, const TCreditsPanel &credits,
                       const THelpPanel &help);

    // Only the tiles that changed are touched, so a press repaints five tiles at most.
    void ShowTiles(const std::vector<int> &tiles);
    // What covers the board follows from the game's phase.
    void ShowOverlays();
    void ChooseTileSet(TImage *lit, TImage *background);
    // The tiles have been let go: the board answers nothing any more.
    void ForgetTiles();

private:
    bool InstructionsUp() const;
    TImage *NewPictureHolder(QWidget *window, const QString &art);
    void ReadHolderArt(TImage *holder);

    std::map<const TImage *, QString> FHolderArt; // each holder's picture, by its name in the art
    const TGame *FGame = nullptr;
    std::function<void(int)> FPress;
    const TBestGamePanel *FBestGame = nullptr;
    const TCreditsPanel *FCredits = nullptr;
    const THelpPanel *FHelp = nullptr;
    QWidget *FCursorFrame = nullptr; // made the first time the keyboard shows on the board
    int FFrameTile = NoTile;         // the tile the frame is on while it shows
};
