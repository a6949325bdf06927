// The main window: how it is built, laid out and torn down.
#include "ui/window/mainwindow.h"

#include "ui/access/accessibility.h"
#include "ui/access/boardcursor.h"
#include "ui/access/linkkeys.h"
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/fonts.h"
#include "ui/platform/settings.h"
#include "ui/platform/windowframe.h"
#include "ui/widgets/builtonshow.h"
#include "ui/widgets/mvmenubar.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

TForm1 *Form1 = nullptr;

namespace {

constexpr int ToolBarHeight = 26;
constexpr int StatusBarHeight = 24;
constexpr int SidePanelLeft = 542;
constexpr int SidePanelWidth = 155;

QFrame *StylePanel(QFrame *panel, QFrame::Shadow shadow)
{
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    return panel;
}

QFrame *NewPanel(QWidget *parent, QFrame::Shadow shadow)
{
    return StylePanel(new QFrame(parent), shadow);
}

// A holder only keeps a picture for the tiles to copy and is never shown. It is a window of its
// own that never opens, so that it is no control of the main window: a screen reader walking
// the window's controls meets nothing there to read.
TImage *NewPictureHolder(QWidget *parent, const QString &art)
{
    auto *holder = new TImage(parent);
    holder->setWindowFlag(Qt::Window);
    holder->SetAutoSize(true);
    holder->SetPicture(ArtPicture(art));
    holder->hide();
    return holder;
}

} // namespace

// The window is built in the order the game relies on: designed controls, menu bar, board, the
// window following the game, first level, overlays, status line, the keyboard's cursor. The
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

    BuildPictureHolders();
    BuildDesignedControls();
    BuildMainMenu();
    BuildActionList();
    BuildBestGamePanel();

    BuildMenuBar();
    BuildBoard();
    connect(&Game, &TGame::Changed, this, &TForm1::ShowGame);
    LoadLevel(CurrentLevel);
    PlaceOverlays();
    SizeStatusPanels();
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

void TForm1::BuildPictureHolders()
{
    Image1 = NewPictureHolder(this, QStringLiteral("techno_lit"));
    Image2 = NewPictureHolder(this, QStringLiteral("techno_back"));
    Image4 = NewPictureHolder(this, QStringLiteral("chemical_lit"));
    Image5 = NewPictureHolder(this, QStringLiteral("chemical_back"));
    Image6 = NewPictureHolder(this, QStringLiteral("plasma_lit"));
    Image7 = NewPictureHolder(this, QStringLiteral("plasma_back"));
    Image8 = NewPictureHolder(this, QStringLiteral("smiley_lit"));
    Image9 = NewPictureHolder(this, QStringLiteral("smiley_back"));
    Image10 = NewPictureHolder(this, QStringLiteral("diamonds_lit"));
    Image11 = NewPictureHolder(this, QStringLiteral("diamonds_back"));
    ImgBlocker = NewPictureHolder(this, QStringLiteral("blocker"));
}

void TForm1::BuildDesignedControls()
{
    ControlBar1 = new QWidget(this);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    ControlBar1->setGeometry(Zoomed(QRect(0, 0, ClientWidth, ToolBarHeight)));

    // The banner takes its picture's size at once, for the overlays are placed by it.
    ImgLevelComplete = new TBuiltOnShow<TImage>(this, [this] {
        ImgLevelComplete->SetPicture(ArtPicture(QStringLiteral("level_complete")));
    });
    ImgLevelComplete->setObjectName(QStringLiteral("ImgLevelComplete"));
    ImgLevelComplete->SetAutoSize(true);
    ImgLevelComplete->SetTransparent(true);
    ImgLevelComplete->resize(ArtPictureSize(QStringLiteral("level_complete")));
    ImgLevelComplete->setCursor(Qt::PointingHandCursor);
    ImgLevelComplete->hide();

    ButNextLevel = new QPushButton(QStringLiteral("CLICK HERE FOR THE NEXT LEVEL"), this);
    ButNextLevel->setObjectName(QStringLiteral("ButNextLevel"));
    ButNextLevel->resize(Zoomed(QSize(381, 29)));
    ButNextLevel->hide();
    connect(ButNextLevel, &QPushButton::clicked, this, Guarded([this] { ButNextLevelClick(); }));

    Panel1 = NewPanel(this, QFrame::Sunken);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(Zoomed(QRect(SidePanelLeft, BoardTop - 2, SidePanelWidth, BoardPanelSize)));
    Image3 = new TImage(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(QRect(1, 1, Panel1->width() - 2, Panel1->height() - 2));
    Image3->SetPicture(ArtPicture(QStringLiteral("side")));
    Image16 = new TImage(Panel1);
    Image16->setObjectName(QStringLiteral("Image16"));
    Image16->setGeometry(Zoomed(QRect(4, 492, 145, 41)));
    Image16->setCursor(Qt::PointingHandCursor);
    connect(Image16, &TImage::Click, this, Guarded([this] { Image16Click(); }));
    // The foot of the side picture shows the maker's name, and is a link to its page.
    Image16->setAccessibleName(MakerName());
    MakeLink(Image16, [this] { emit Image16->Click(); });

    StatusBar1 = new QFrame(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(
        Zoomed(QRect(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight)));
    for (QLabel *&panel : StatusPanels) {
        panel = new QLabel(StatusBar1);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(MonoFont(16));
    }

    Panel2 = NewPanel(this, QFrame::Raised);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->resize(Zoomed(QSize(345, 181)));
    Panel2->hide();
    Panel3 = StylePanel(new TBuiltOnShow<QFrame>(this, [this] { BuildCreditsPanel(); }),
                        QFrame::Raised);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->resize(Zoomed(QSize(525, 529)));
    Panel3->hide();
    Panel4 = StylePanel(new TBuiltOnShow<QFrame>(this, [this] { BuildHelpPanel(); }),
                        QFrame::Raised);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->resize(Zoomed(QSize(529, 529)));
    Panel4->hide();
}

void TForm1::BuildMenuBar()
{
    MenuBar = new MVMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    MenuBar->setParent(ControlBar1);
    MenuBar->setGeometry(0, 0, OuterSize(this).width(), ControlBar1->height());
    MenuBar->SetMenu(MainMenu1);
    MenuBar->hide(); // until the window is shown
}

// The menu titles are measured in the window's fonts; loading those fonts need not hold up the
// window's start, and the titles are still in place for its first painting.
void TForm1::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible && MenuBar && MenuBar->isHidden())
        MenuBar->show();
}

void TForm1::BuildBoard()
{
    BoardPanel = NewPanel(this, QFrame::Sunken);
    BoardPanel->setObjectName(QStringLiteral("BoardPanel"));
    BoardPanel->setGeometry(Zoomed(QRect(BoardLeft - 2, BoardTop - 2, BoardPanelSize, BoardPanelSize)));
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            auto *tile = new TBlock(this);
            Blocks[TileIndex(row, column)] = tile;
            tile->setParent(BoardPanel);
            tile->SetPicture1(&Image6->Picture());
            tile->SetPicture2(&Image7->Picture());
            tile->SetPicture3(&ImgBlocker->Picture());
            tile->setCursor(Qt::PointingHandCursor);
            tile->setGeometry(Zoomed(QRect(column * TileSize + 4, row * TileSize + 4, TileSize, TileSize)));
            tile->SetState(false);
            tile->OnMouseDown = Guarded([this](auto... args) { BlockMouseDown(args...); });
            tile->SetBlockNumber(TileIndex(row, column));
            tile->show();
        }
    }
}

// The overlays lie over the board in the order they are moved onto it.
void TForm1::PlaceOverlays()
{
    for (QWidget *overlay : BoardOverlays()) {
        const bool visible = !overlay->isHidden();
        overlay->setParent(BoardPanel);
        overlay->setVisible(visible);
    }
    Panel3->setGeometry(BoardPanel->rect());
    Panel4->setGeometry(BoardPanel->rect());
    Panel2->move((BoardPanel->width() - Panel2->width()) / 2,
                 (BoardPanel->height() - Panel2->height()) / 2);
    ImgLevelComplete->move((BoardPanel->width() - ImgLevelComplete->width()) / 2,
                           (BoardPanel->height() - ImgLevelComplete->height()) / 2 - Zoomed(50));
    ButNextLevel->move((BoardPanel->width() - ButNextLevel->width()) / 2,
                       ImgLevelComplete->y() + ImgLevelComplete->height() + Zoomed(20));
}

// Each status panel is a third of the window's outer width.
void TForm1::SizeStatusPanels()
{
    const int width = OuterSize(this).width() / 3;
    for (int i = 0; i < int(StatusPanels.size()); ++i)
        StatusPanels[i]->setGeometry(i * width, 0, width, StatusBar1->height());
}

// The window's command keys are keys too: one that leaves the board covered hands the keys to
// what covers it, Ctrl+I above all, so that a screen reader follows them there.
void TForm1::BuildCursor()
{
    BoardCursor = new TBoardCursor(*this, *this);
    connect(BoardCursor, &TBoardCursor::Placed, this, &TForm1::SpeakCursor);
    connect(BoardCursor, &TBoardCursor::Edged, this, &TForm1::SpeakEdge);
    connect(BoardCursor, &TBoardCursor::Asked, this, &TForm1::SpeakAnswer);
    for (QAction *command : {NewGame, RestartLevel, Help})
        connect(command, &QAction::triggered, BoardCursor, &TBoardCursor::CommandKeyUsed);
}

// The tiles, the menu bar and the catalogue go first, in that order; the rest goes with the window.
void TForm1::FormDestroy()
{
    if (FDestroyed)
        return;
    FDestroyed = true;
    for (TBlock *&tile : Blocks) {
        delete tile;
        tile = nullptr;
    }
    delete MenuBar;
    MenuBar = nullptr;
    LevelList.reset();
}
