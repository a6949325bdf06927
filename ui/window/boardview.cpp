// The board's view: its tiles, the banner and the overlays, shown from the game's board and phase.
#include "ui/window/boardview.h"

#include "rules/flow.h"
#include "ui/board/cursorframe.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/widgets/builtonshow.h"
#include "ui/widgets/panels.h"
#include "ui/window/bestgamepanel.h"
#include "ui/window/creditspanel.h"
#include "ui/window/helppanel.h"
#include "ui/window/layout.h"
#include "ui/words/shownwords.h"

#include <QPushButton>

// A holder only keeps a picture for the tiles to copy and is never shown. It is a window of its
// own that never opens, so that it is no control of the main window: a screen reader walking
// the window's controls meets nothing there to read.
TImage *TBoardView::NewPictureHolder(QWidget *window, const QString &art)
{
    auto *holder = new TImage(window);
    holder->setWindowFlag(Qt::Window);
    holder->SetAutoSize(true);
    holder->hide();
    FHolderArt[holder] = art;
    return holder;
}

// A holder's picture is read the first time its set is chosen: until then no tile shows it.
void TBoardView::ReadHolderArt(TImage *holder)
{
    if (holder->Picture().isNull())
        holder->SetPicture(ArtPicture(FHolderArt.at(holder)));
}

// The board starts with the plasma stones, so their faces and the blocker's are read with it.
void TBoardView::BuildPictureHolders(QWidget *window)
{
    Image1 = NewPictureHolder(window, QStringLiteral("techno_lit"));
    Image2 = NewPictureHolder(window, QStringLiteral("techno_back"));
    Image4 = NewPictureHolder(window, QStringLiteral("chemical_lit"));
    Image5 = NewPictureHolder(window, QStringLiteral("chemical_back"));
    Image6 = NewPictureHolder(window, QStringLiteral("plasma_lit"));
    Image7 = NewPictureHolder(window, QStringLiteral("plasma_back"));
    Image8 = NewPictureHolder(window, QStringLiteral("smiley_lit"));
    Image9 = NewPictureHolder(window, QStringLiteral("smiley_back"));
    Image10 = NewPictureHolder(window, QStringLiteral("diamonds_lit"));
    Image11 = NewPictureHolder(window, QStringLiteral("diamonds_back"));
    ImgBlocker = NewPictureHolder(window, QStringLiteral("blocker"));
    for (TImage *holder : {Image6, Image7, ImgBlocker})
        ReadHolderArt(holder);
}

void TBoardView::BuildBanner(QWidget *window)
{
    // The banner takes its picture's size at once, for the overlays are placed by it.
    ImgLevelComplete = new TBuiltOnShow<TImage>(window, [this] {
        ImgLevelComplete->SetPicture(ArtPicture(QStringLiteral("level_complete")));
    });
    ImgLevelComplete->setObjectName(QStringLiteral("ImgLevelComplete"));
    ImgLevelComplete->SetAutoSize(true);
    ImgLevelComplete->SetTransparent(true);
    ImgLevelComplete->resize(ArtPictureSize(QStringLiteral("level_complete")));
    ImgLevelComplete->setCursor(Qt::PointingHandCursor);
    ImgLevelComplete->hide();

    ButNextLevel = new QPushButton(Shown(NextLevelCaption), window);
    ButNextLevel->setObjectName(QStringLiteral("ButNextLevel"));
    ButNextLevel->resize(Zoomed(QSize(381, 29)));
    ButNextLevel->hide();
}

void TBoardView::BuildBoard(QWidget *window, const TGame &game, TBlock::TMouseEvent mouseDown,
                            std::function<void(int)> press)
{
    FGame = &game;
    FPress = std::move(press);
    BoardPanel = NewPanel(window, QFrame::Sunken);
    BoardPanel->setObjectName(QStringLiteral("BoardPanel"));
    BoardPanel->setGeometry(Zoomed(QRect(BoardLeft - 2, BoardTop - 2, BoardPanelSize, BoardPanelSize)));
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            auto *tile = new TBlock(window);
            Blocks[TileIndex(row, column)] = tile;
            tile->setParent(BoardPanel);
            tile->SetPicture1(&Image6->Picture());
            tile->SetPicture2(&Image7->Picture());
            tile->SetPicture3(&ImgBlocker->Picture());
            tile->setCursor(Qt::PointingHandCursor);
            tile->setGeometry(Zoomed(QRect(column * TileSize + 4, row * TileSize + 4, TileSize, TileSize)));
            tile->SetState(false);
            tile->OnMouseDown = mouseDown;
            tile->SetBlockNumber(TileIndex(row, column));
            tile->show();
        }
    }
}

// The overlays lie over the board in the order they are moved onto it.
void TBoardView::PlaceOverlays(const TBestGamePanel &bestGame, const TCreditsPanel &credits,
                               const THelpPanel &help)
{
    FBestGame = &bestGame;
    FCredits = &credits;
    FHelp = &help;
    for (QWidget *overlay : BoardOverlays()) {
        const bool visible = !overlay->isHidden();
        overlay->setParent(BoardPanel);
        overlay->setVisible(visible);
    }
    QFrame *Panel2 = bestGame.Panel2;
    credits.Panel3->setGeometry(BoardPanel->rect());
    help.Panel4->setGeometry(BoardPanel->rect());
    Panel2->move((BoardPanel->width() - Panel2->width()) / 2,
                 (BoardPanel->height() - Panel2->height()) / 2);
    ImgLevelComplete->move((BoardPanel->width() - ImgLevelComplete->width()) / 2,
                           (BoardPanel->height() - ImgLevelComplete->height()) / 2 - Zoomed(50));
    ButNextLevel->move((BoardPanel->width() - ButNextLevel->width()) / 2,
                       ImgLevelComplete->y() + ImgLevelComplete->height() + Zoomed(20));
}

void TBoardView::ShowTiles(const std::vector<int> &tiles)
{
    const BoardFlags &board = FGame->Board();
    for (int index : tiles) {
        Blocks[index]->SetBlocker(board[index].Blocker);
        Blocks[index]->SetState(board[index].State);
    }
}

// The banner and the next-level button over a solved level, the credits over the last one as
// well, today's best game once a game is over.
void TBoardView::ShowOverlays()
{
    const GamePhase phase = FGame->Phase();
    const bool levelClosed = phase == GamePhase::LevelClosed;
    ImgLevelComplete->setVisible(levelClosed);
    ButNextLevel->setVisible(levelClosed);
    // Under the credits the button leads nowhere: Tab passes it by.
    const bool lastLevel = !HasNextLevel(FGame->State().CurrentLevel);
    ButNextLevel->setFocusPolicy(lastLevel ? Qt::NoFocus : Qt::StrongFocus);
    FCredits->Panel3->setVisible(levelClosed && lastLevel);
    FBestGame->Panel2->setVisible(phase == GamePhase::BestGameShown);
}

// Every tile takes the set's two faces and shows the one the game's board calls for; a blocker
// keeps its own face and no tile changes state.
void TBoardView::ChooseTileSet(TImage *lit, TImage *background)
{
    ReadHolderArt(lit);
    ReadHolderArt(background);
    const BoardFlags &board = FGame->Board();
    for (int index = 0; index < TileCount; ++index) {
        TBlock *tile = Blocks[index];
        tile->SetPicture1(&lit->Picture());
        tile->SetPicture2(&background->Picture());
        tile->SetState(board[index].State);
    }
}

void TBoardView::ForgetTiles()
{
    for (TBlock *&tile : Blocks) {
        delete tile;
        tile = nullptr;
    }
}

const BoardFlags &TBoardView::ShownBoard() const
{
    return FGame->Board();
}

QWidget *TBoardView::BoardArea() const
{
    return BoardPanel;
}

// The overlays lie over the board in this order: banner, button, best game, credits,
// instructions on top.
std::array<QWidget *, OverlayCount> TBoardView::BoardOverlays() const
{
    return {ImgLevelComplete, ButNextLevel, FBestGame->Panel2, FCredits->Panel3, FHelp->Panel4};
}

bool TBoardView::InstructionsUp() const
{
    return !FHelp->Panel4->isHidden();
}

bool TBoardView::BoardOpen() const
{
    return FGame->Phase() == GamePhase::Playing && !InstructionsUp();
}

// Instructions over everything, then the credits (the panel itself, since it has nothing to
// press), the next-level button, today's best game. While the game over is being told, nothing.
QWidget *TBoardView::CoverControl() const
{
    if (InstructionsUp())
        return FHelp->Button2;
    switch (FGame->Phase()) {
    case GamePhase::LevelClosed:
        return HasNextLevel(FGame->State().CurrentLevel) ? static_cast<QWidget *>(ButNextLevel)
                                                         : FCredits->Panel3;
    case GamePhase::BestGameShown:
        return FBestGame->Button1;
    default:
        return nullptr;
    }
}

int TBoardView::CursorTile() const
{
    return FFrameTile;
}

// The frame lies over the tiles and under every overlay.
void TBoardView::ShowCursorFrame(int index)
{
    FFrameTile = index;
    if (index != NoTile && !FCursorFrame) {
        FCursorFrame = new TCursorFrame(BoardPanel);
        FCursorFrame->stackUnder(ImgLevelComplete);
    }
    if (!FCursorFrame)
        return;
    if (index != NoTile)
        FCursorFrame->setGeometry(Blocks[index]->geometry());
    FCursorFrame->setVisible(index != NoTile);
}

void TBoardView::PressTile(int index)
{
    FPress(index);
}
