// The main menu, the tool bar that shows it, and the action list.
#include "ui/window/mainmenu.h"

#include "designer/designer.h"
#include "designer/readout.h"
#include "rules/game.h"
#include "ui/access/menuaccessible.h"
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/platform/desktopfit.h"
#include "ui/platform/windowframe.h"
#include "ui/widgets/mvmenubar.h"
#include "ui/window/layout.h"
#include "ui/words/shownwords.h"
#include "ui/words/spokenwords.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr int ToolBarHeight = 26;

// A menu entry shows its key after a tab, as a label only: the key itself belongs to the
// window's action, so the entry never acts as a second shortcut.
QString WithKeyLabel(const QString &caption, const QKeySequence &key)
{
    return caption + u'\t' + key.toString(QKeySequence::NativeText);
}

// Check marks belong to the game: Qt's own toggle on a click is undone before any handler runs,
// so only the handlers move a mark.
void KeepCheckMarkForHandlers(QAction *entry)
{
    QObject::connect(entry, &QAction::triggered, entry,
                     [entry](bool checked) { entry->setChecked(!checked); });
}

QAction *AddEntry(QMenu *menu, const char *name, const QString &caption, bool checkable = false)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QString::fromLatin1(name));
    if (checkable) {
        entry->setCheckable(true);
        KeepCheckMarkForHandlers(entry);
    }
    return entry;
}

QMenu *AddSubmenu(QMenu *menu, const char *name, const QString &caption)
{
    QMenu *submenu = menu->addMenu(caption);
    submenu->setObjectName(QString::fromLatin1(name));
    submenu->menuAction()->setObjectName(QString::fromLatin1(name));
    return submenu;
}

QAction *AddSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

// The level authors' readout at the foot of the Designer menu: a disabled entry worked out
// afresh each time the menu opens, so it always speaks of the board as the author left it.
void AddSolvabilityReadout(QMenu *menu, const TGame &game)
{
    AddSeparator(menu, "N3");
    QAction *readout = menu->addAction(QString());
    readout->setObjectName(QStringLiteral("Solvability1"));
    readout->setEnabled(false);
    QObject::connect(menu, &QMenu::aboutToShow, readout,
                     Guarded([&game, readout] { readout->setText(SolvabilityText(game.Board())); }));
}

} // namespace

void TMainMenu::BuildToolBarArea(QWidget *window)
{
    ControlBar1 = new QWidget(window);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    ControlBar1->setGeometry(Zoomed(QRect(0, 0, ClientWidth, ToolBarHeight)));
}

void TMainMenu::BuildMainMenu(QWidget *window, const TGame &game)
{
    MainMenu1 = new QMenu(window);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    Game1 = AddSubmenu(MainMenu1, "Game1", Shown(GameMenuCaption));
    NewGame1 = AddEntry(Game1, "NewGame1",
                        WithKeyLabel(Shown(NewGameCaption),
                                     QKeySequence(Qt::CTRL | Qt::Key_N)));
    N1 = AddSeparator(Game1, "N1");
    RestartCurrentLevelloose1life1 =
        AddEntry(Game1, "RestartCurrentLevelloose1life1",
                 WithKeyLabel(Shown(RestartCaption),
                              QKeySequence(Qt::CTRL | Qt::Key_R)));
    N2 = AddSeparator(Game1, "N2");
    Exit1 = AddEntry(Game1, "Exit1", Shown(ExitCaption));

    Options1 = AddSubmenu(MainMenu1, "Options1", Shown(OptionsMenuCaption));
    Nothingyet1 = AddSubmenu(Options1, "Nothingyet1", Shown(TileSetMenuCaption));
    TechnoButtons1 = AddEntry(Nothingyet1, "TechnoButtons1", Shown(TechnoButtonsCaption));
    ChemicalRock1 = AddEntry(Nothingyet1, "ChemicalRock1", Shown(ChemicalRockCaption));
    PlasmaStone1 = AddEntry(Nothingyet1, "PlasmaStone1", Shown(PlasmaStoneCaption));
    SmileyFaces1 = AddEntry(Nothingyet1, "SmileyFaces1", Shown(SmileyFacesCaption));
    Diamonds1 = AddEntry(Nothingyet1, "Diamonds1", Shown(DiamondsCaption));
    TechnoButtons1->setIcon(ArtPicture(QStringLiteral("glyph_techno")));
    ChemicalRock1->setIcon(ArtPicture(QStringLiteral("glyph_chemical")));
    PlasmaStone1->setIcon(ArtPicture(QStringLiteral("glyph_plasma")));
    SmileyFaces1->setIcon(ArtPicture(QStringLiteral("glyph_smiley")));
    Diamonds1->setIcon(ArtPicture(QStringLiteral("glyph_diamonds")));

    DifficultyLevel1 =
        AddSubmenu(Options1, "DifficultyLevel1", Shown(StartMenuCaption));
    Whatsthisgame1 = AddEntry(DifficultyLevel1, "Whatsthisgame1", Shown(StartAt1Caption), true);
    WhostheWimp1 = AddEntry(DifficultyLevel1, "WhostheWimp1", Shown(StartAt11Caption), true);
    Begentletome1 = AddEntry(DifficultyLevel1, "Begentletome1", Shown(StartAt21Caption), true);
    Seasonedmoi1 = AddEntry(DifficultyLevel1, "Seasonedmoi1", Shown(StartAt31Caption), true);
    Bringiton1 = AddEntry(DifficultyLevel1, "Bringiton1", Shown(StartAt41Caption), true);
    Whatsthisgame1->setChecked(true);
    // The captions are the game's jokes; a screen reader also says where each one starts.
    for (const auto &[entry, level] : {std::pair{Whatsthisgame1, 1}, std::pair{WhostheWimp1, 11},
                                       std::pair{Begentletome1, 21}, std::pair{Seasonedmoi1, 31},
                                       std::pair{Bringiton1, 41}})
        DescribeEntry(entry, StartsAtLevelText(level));

    Help1 = AddSubmenu(MainMenu1, "Help1", Shown(HelpMenuCaption));
    Howtoplay1 = AddEntry(Help1, "Howtoplay1",
                          WithKeyLabel(Shown(InstructionsCaption), QKeySequence(Qt::CTRL | Qt::Key_I)));
    About1 = AddEntry(Help1, "About1", Shown(AboutCaption));

    // The designer's tools are for level authors; the players' build never shows them.
    Special1 = AddSubmenu(MainMenu1, "Special1", Shown(DesignerMenuCaption));
    Special1->menuAction()->setVisible(DesignerMenuShown());
    ExportLevel1 = AddEntry(Special1, "ExportLevel1", Shown(ExportLevelCaption));
    ClearLevelDesign1 = AddEntry(Special1, "ClearLevelDesign1", Shown(ClearLevelCaption));
    BlockType1 = AddSubmenu(Special1, "BlockType1", Shown(BlockTypeMenuCaption));
    Normal1 = AddEntry(BlockType1, "Normal1", Shown(NormalBlockCaption), true);
    Blocker1 = AddEntry(BlockType1, "Blocker1", Shown(BlockerCaption), true);
    Normal1->setChecked(true);
    if (DesignerMenuShown())
        AddSolvabilityReadout(Special1, game);
    // Hidden or not, an entry of the menu bar is there for a screen reader; the players' build
    // keeps the tools for the tests that use them, off the menu bar.
    else
        MainMenu1->removeAction(Special1->menuAction());
}

void TMainMenu::BuildActionList(QWidget *window)
{
    const auto newAction = [window](const char *name, QList<QKeySequence> keys) {
        auto *action = new QAction(QString::fromLatin1(name), window);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        return action;
    };
    NewGame = newAction("NewGame", {QKeySequence(Qt::CTRL | Qt::Key_N)});
    RestartLevel = newAction("RestartLevel", {QKeySequence(Qt::CTRL | Qt::Key_R)});
    // F1 is help wherever else a player has been; the menu names the game's own key.
    Help = newAction("Help", {QKeySequence(Qt::CTRL | Qt::Key_I), QKeySequence(Qt::Key_F1)});
}

void TMainMenu::BuildMenuBar(QWidget *window)
{
    MenuBar = new MVMenuBar(window);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    MenuBar->setParent(ControlBar1);
    MenuBar->setGeometry(0, 0, OuterSize(window).width(), ControlBar1->height());
    MenuBar->SetMenu(MainMenu1);
    MenuBar->hide(); // until the window is shown
}

void TMainMenu::SetRestartEnabled(bool enabled)
{
    RestartCurrentLevelloose1life1->setEnabled(enabled);
    RestartLevel->setEnabled(enabled);
}

void TMainMenu::MoveStartCheckMark(QAction *entry)
{
    for (QAction *each : {Whatsthisgame1, WhostheWimp1, Begentletome1, Seasonedmoi1, Bringiton1})
        each->setChecked(each == entry);
}
