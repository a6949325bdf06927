// Checks that the tool-bar menu shows a menu model as drop-down titles the player can use with
// the mouse and the keyboard.
#include "ui/widgets/menustyle.h"
#include "ui/access/accessibility.h"
#include "ui/widgets/mvmenubar.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {

constexpr int WindowWidth = 480;
constexpr int WindowHeight = 320;
constexpr int NoItem = -1;
constexpr int DesignerItem = 3;
// How far a drop-down may sit from the bottom-left corner of its title, in pixels.
constexpr int DropDownSlack = 4;

// A window with the bar along its top and a model shaped like the game's main menu:
// Game, Options (with a nested sub-menu), Help and a hidden Designer.
struct Fixture
{
    Fixture();

    QMenu Model;
    QWidget Window;
    MVMenuBar *Bar;
    QMenu *Items[4];
    QAction *NewGame;
    QAction *Restart;
    QAction *CheckedOne;
    QMenu *TileSets;
};

Fixture::Fixture()
    : Bar(new MVMenuBar(&Window))
{
    Window.resize(WindowWidth, WindowHeight);
    auto *layout = new QVBoxLayout(&Window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Bar);
    layout->addStretch();

    QMenu *game = Items[0] = Model.addMenu(QStringLiteral("&Game"));
    NewGame = game->addAction(QStringLiteral("&New"));
    Restart = game->addAction(QStringLiteral("&Restart"));
    Restart->setEnabled(false);
    CheckedOne = game->addAction(QStringLiteral("Checked one"));
    CheckedOne->setCheckable(true);

    QMenu *options = Items[1] = Model.addMenu(QStringLiteral("&Options"));
    TileSets = options->addMenu(QStringLiteral("Choose &Tile Set"));
    TileSets->addAction(QStringLiteral("&Classic"));
    TileSets->addAction(QStringLiteral("&Marble"));
    options->addAction(QStringLiteral("&Sound"));

    Items[2] = Model.addMenu(QStringLiteral("&Help"));
    Items[2]->addAction(QStringLiteral("&About"));

    Items[DesignerItem] = Model.addMenu(QStringLiteral("&Designer"));
    Items[DesignerItem]->addAction(QStringLiteral("&Export"));
    Items[DesignerItem]->menuAction()->setVisible(false);
}

QMenu *OpenMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// One menu entry as the style draws it, in a menu where entries can carry a check mark.
// An icon as a button paints it into a place of `size`.
QImage Painted(const QIcon &icon, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

QImage DrawnEntry(const QStyle &style, QStyleOptionMenuItem::CheckType checkType, bool checked)
{
    QStyleOptionMenuItem entry;
    entry.rect = QRect(0, 0, 160, 24);
    entry.palette = style.standardPalette();
    entry.state = QStyle::State_Enabled;
    entry.menuItemType = QStyleOptionMenuItem::Normal;
    entry.text = QStringLiteral("Go easy on me");
    entry.font = QApplication::font();
    entry.fontMetrics = QFontMetrics(entry.font);
    entry.checkType = checkType;
    entry.checked = checked;
    entry.menuHasCheckableItems = true;
    entry.maxIconWidth = 16;
    QImage image(entry.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(entry.palette.color(QPalette::Window));
    QPainter painter(&image);
    style.drawControl(QStyle::CE_MenuItem, &entry, &painter);
    return image;
}

void CloseMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Mouse input goes in through the window, as a real mouse's does. (QTest's widget overload
// moves the offscreen cursor instead, and Qt's menus ignore such synthesized moves.)
QPoint TitleCentre(const Fixture &f, int i)
{
    return f.Bar->mapTo(&f.Window, f.Bar->ButtonRect(i).center());
}

void ClickTitle(Fixture &f, int i)
{
    QTest::mouseClick(f.Window.windowHandle(), Qt::LeftButton, {}, TitleCentre(f, i));
}

void HoverTitle(Fixture &f, int i)
{
    QTest::mouseMove(f.Window.windowHandle(), TitleCentre(f, i));
}

void ClickEntry(QMenu *menu, QAction *entry)
{
    const QPoint centre = menu->actionGeometry(entry).center();
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, centre);
}

QImage EntryImage(QMenu *menu, QAction *entry)
{
    return menu->grab(menu->actionGeometry(entry)).toImage();
}

// The drop-down's entry as a screen reader reaches it: from the window, through the bar, its
// title and the title's drop-down.
QAccessibleInterface *EntryFace(Fixture &f, int title, QAction *entry)
{
    QAccessibleInterface *titles = nullptr;
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(f.Bar);
    for (int i = 0; i < bar->childCount(); ++i)
        if (bar->child(i)->role() == QAccessible::MenuBar)
            titles = bar->child(i);
    if (!titles)
        return nullptr;
    QAccessibleInterface *dropDown = titles->child(title)->child(0);
    return dropDown->child(int(f.Items[title]->actions().indexOf(entry)));
}

// The offscreen platform cannot grab the keyboard or raise a window, and says so at every
// drop-down; those notes would drown the test log.
QtMessageHandler PassOnMessage = nullptr;
QString DefaultStyle;

void DropOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        PassOnMessage(type, context, text);
}

// A replacement model: count items "&1", "&2", ... each with one entry; none share a letter
// with the fixture's items.
std::unique_ptr<QMenu> NumberedMenu(int count)
{
    auto menu = std::make_unique<QMenu>();
    for (int i = 1; i <= count; ++i)
        menu->addMenu(QStringLiteral("&%1").arg(i))->addAction(QStringLiteral("Entry"));
    return menu;
}

} // namespace

class TestMVMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void NextMenuTitleStepsOverTitlesThatCannotOpenAndWraps_data();
    void NextMenuTitleStepsOverTitlesThatCannotOpenAndWraps();
    void TitlesFollowTheItemsInMenuOrderAndStayBoundToThem();
    void SettingTheSameMenuAgainKeepsTheOpenDropDown();
    void ReplacingTheMenuLeavesExactlyTheNewItems_data();
    void ReplacingTheMenuLeavesExactlyTheNewItems();
    void DeletingTheModelLeavesTheBarEmpty();
    void PressingATitleDropsItsMenuBelowIt_data();
    void PressingATitleDropsItsMenuBelowIt();
    void ChoosingAnEntryTriggersItsAction();
    void AltLetterDropsTheMenuOfAVisibleEnabledItem_data();
    void AltLetterDropsTheMenuOfAVisibleEnabledItem();
    void AltAloneEntersMenuModeOnTheFirstTitle();
    void AltAloneShowsTheTitleTheArrowsStartFrom_data();
    void AltAloneShowsTheTitleTheArrowsStartFrom();
    void OnlyTheCheckedEntryShowsAMark_data();
    void OnlyTheCheckedEntryShowsAMark();
    void TheExtensionArrowIsTheStylesOwnAtEverySize_data();
    void TheExtensionArrowIsTheStylesOwnAtEverySize();
    void LeftAndRightMoveBetweenMenusAndWrap_data();
    void LeftAndRightMoveBetweenMenusAndWrap();
    void RightOpensANestedSubMenuAndLeftClosesIt();
    void HoveringATitleSwitchesMenusOnlyWhileOneIsOpen_data();
    void HoveringATitleSwitchesMenusOnlyWhileOneIsOpen();
    void AHoveredTitleIsNotDrawnAsChosen_data();
    void AHoveredTitleIsNotDrawnAsChosen();
    void DropDownsShowEntryStatesChangedWhileClosed();
    void AnEntryIsReadWithoutItsKeyLabelWhichIsItsKeyBinding_data();
    void AnEntryIsReadWithoutItsKeyLabelWhichIsItsKeyBinding();
    void AKeyLabelledEntryIsFoundAndPressedAsAScreenReaderDoes();

private:
    // Shows the window and waits until it takes keys; Alt+letter needs an active window.
    bool ShowActive();

    std::unique_ptr<Fixture> F;
};

void TestMVMenuBar::initTestCase()
{
    PassOnMessage = qInstallMessageHandler(DropOffscreenNotes);
    DefaultStyle = QApplication::style()->name();
    InstallAccessibility();
}

void TestMVMenuBar::cleanupTestCase()
{
    qInstallMessageHandler(PassOnMessage);
}

void TestMVMenuBar::init()
{
    F = std::make_unique<Fixture>();
    F->Bar->SetMenu(&F->Model);
}

void TestMVMenuBar::cleanup()
{
    CloseMenus();
    F.reset();
    if (QApplication::style()->name() != DefaultStyle)
        QApplication::setStyle(DefaultStyle);
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (const QWidget *w : topLevels)
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
}

bool TestMVMenuBar::ShowActive()
{
    F->Window.show();
    F->Window.activateWindow();
    return QTest::qWaitForWindowActive(&F->Window);
}

void TestMVMenuBar::NextMenuTitleStepsOverTitlesThatCannotOpenAndWraps_data()
{
    QTest::addColumn<QString>("canOpen"); // one character a title, '1' for one that can open
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");

    QTest::newRow("right to the next") << "1111" << 0 << 1 << 1;
    QTest::newRow("left to the previous") << "1111" << 2 << -1 << 1;
    QTest::newRow("right over one that cannot open") << "1011" << 0 << 1 << 2;
    QTest::newRow("left over one that cannot open") << "1101" << 3 << -1 << 1;
    QTest::newRow("right from the last wraps to the first") << "1110" << 2 << 1 << 0;
    QTest::newRow("left from the first wraps to the last") << "0111" << 1 << -1 << 3;
    QTest::newRow("the only one stays") << "0100" << 1 << 1 << 1;
    QTest::newRow("from one that cannot open") << "1010" << 1 << 1 << 2;
}

void TestMVMenuBar::NextMenuTitleStepsOverTitlesThatCannotOpenAndWraps()
{
    // Guards against arrow travel that stops at either end or lands on a title that can't open.
    QFETCH(QString, canOpen);
    QFETCH(int, from);
    QFETCH(int, step);
    QFETCH(int, expected);
    std::vector<bool> flags;
    for (QChar c : canOpen)
        flags.push_back(c == u'1');

    QCOMPARE(NextMenuTitle(flags, from, step), expected);
}

void TestMVMenuBar::TitlesFollowTheItemsInMenuOrderAndStayBoundToThem()
{
    // Guards against titles out of order, shown for hidden items, or deaf to item changes.
    QVERIFY(ShowActive());
    QCOMPARE(F->Bar->Menu(), &F->Model);
    QCOMPARE(F->Bar->ButtonCount(), 4);
    for (int i = 0; i < DesignerItem; ++i)
        QVERIFY2(!F->Bar->ButtonRect(i).isEmpty(), qPrintable(QString::number(i)));
    QVERIFY(F->Bar->ButtonRect(0).right() < F->Bar->ButtonRect(1).left());
    QVERIFY(F->Bar->ButtonRect(1).right() < F->Bar->ButtonRect(2).left());
    QVERIFY(F->Bar->ButtonRect(DesignerItem).isEmpty());

    const int gameWidth = F->Bar->ButtonRect(0).width();
    F->Items[0]->menuAction()->setText(QStringLiteral("&Game with a longer caption"));
    QTRY_VERIFY(F->Bar->ButtonRect(0).width() > gameWidth);
    F->Items[DesignerItem]->menuAction()->setVisible(true);
    QTRY_VERIFY(F->Bar->ButtonRect(DesignerItem).left() > F->Bar->ButtonRect(2).right());
    QCOMPARE(F->Bar->ButtonCount(), 4);
}

void TestMVMenuBar::SettingTheSameMenuAgainKeepsTheOpenDropDown()
{
    // Guards against a rebuild on a repeated SetMenu, which would shut the player's open menu.
    QVERIFY(ShowActive());
    QTest::keyClick(&F->Window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(OpenMenu(), F->Items[0]);

    F->Bar->SetMenu(&F->Model);
    QCOMPARE(OpenMenu(), F->Items[0]);
    QCOMPARE(F->Bar->ButtonCount(), 4);
    QTest::keyClick(OpenMenu(), Qt::Key_Right);
    QTRY_COMPARE(OpenMenu(), F->Items[1]);
}

void TestMVMenuBar::ReplacingTheMenuLeavesExactlyTheNewItems_data()
{
    QTest::addColumn<int>("newCount"); // NoItem stands for no menu at all

    QTest::newRow("four items by two") << 2;
    QTest::newRow("four items by five") << 5;
    QTest::newRow("four items by an empty menu") << 0;
    QTest::newRow("four items by no menu") << NoItem;
}

void TestMVMenuBar::ReplacingTheMenuLeavesExactlyTheNewItems()
{
    // Guards against old titles surviving a replacement, or new titles bound to wrong items.
    QFETCH(int, newCount);
    std::unique_ptr<QMenu> replacement = newCount == NoItem ? nullptr : NumberedMenu(newCount);
    QVERIFY(ShowActive());

    F->Bar->SetMenu(replacement.get());
    QCOMPARE(F->Bar->Menu(), replacement.get());
    QCOMPARE(F->Bar->ButtonCount(), std::max(newCount, 0));
    for (int i = 0; i < newCount; ++i) {
        ClickTitle(*F, i);
        QTRY_COMPARE(OpenMenu(), replacement->actions().at(i)->menu());
        CloseMenus();
    }
    QTest::keyClick(&F->Window, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(OpenMenu(), nullptr);
}

void TestMVMenuBar::DeletingTheModelLeavesTheBarEmpty()
{
    // Guards against the bar holding on to a model that its owner has destroyed.
    auto doomed = NumberedMenu(3);
    F->Bar->SetMenu(doomed.get());
    QCOMPARE(F->Bar->ButtonCount(), 3);

    doomed.reset();
    QCOMPARE(F->Bar->Menu(), nullptr);
    QCOMPARE(F->Bar->ButtonCount(), 0);
    F->Bar->SetMenu(&F->Model);
    QCOMPARE(F->Bar->ButtonCount(), 4);
}

void TestMVMenuBar::PressingATitleDropsItsMenuBelowIt_data()
{
    QTest::addColumn<int>("title");
    QTest::addColumn<bool>("itemEnabled");

    QTest::newRow("Game") << 0 << true;
    QTest::newRow("Options") << 1 << true;
    QTest::newRow("Help") << 2 << true;
    QTest::newRow("disabled Options") << 1 << false;
}

void TestMVMenuBar::PressingATitleDropsItsMenuBelowIt()
{
    // Guards against a title opening another item's menu, far from the title, or while disabled.
    QFETCH(int, title);
    QFETCH(bool, itemEnabled);
    F->Items[title]->menuAction()->setEnabled(itemEnabled);
    QVERIFY(ShowActive());

    ClickTitle(*F, title);
    if (!itemEnabled) {
        QCOMPARE(OpenMenu(), nullptr);
        return;
    }
    QTRY_COMPARE(OpenMenu(), F->Items[title]);
    const QRect titleOnScreen(F->Bar->mapToGlobal(F->Bar->ButtonRect(title).topLeft()),
                              F->Bar->ButtonRect(title).size());
    const QPoint offset = OpenMenu()->geometry().topLeft() - titleOnScreen.bottomLeft();
    QVERIFY2(offset.y() >= 0 && offset.manhattanLength() <= DropDownSlack,
             qPrintable(QStringLiteral("offset %1,%2").arg(offset.x()).arg(offset.y())));
}

void TestMVMenuBar::ChoosingAnEntryTriggersItsAction()
{
    // Guards against a drop-down that shows the entries but never reaches the model's actions.
    QVERIFY(ShowActive());
    QSignalSpy triggered(F->NewGame, &QAction::triggered);

    ClickTitle(*F, 0);
    QTRY_COMPARE(OpenMenu(), F->Items[0]);
    ClickEntry(OpenMenu(), F->NewGame);
    QTRY_COMPARE(triggered.count(), 1);
    QTRY_COMPARE(OpenMenu(), nullptr);
}

void TestMVMenuBar::AltLetterDropsTheMenuOfAVisibleEnabledItem_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("disabledItem");
    QTest::addColumn<int>("expectedItem");

    QTest::newRow("Alt+G opens Game") << int(Qt::Key_G) << NoItem << 0;
    QTest::newRow("Alt+O opens Options") << int(Qt::Key_O) << NoItem << 1;
    QTest::newRow("Alt+H opens Help") << int(Qt::Key_H) << NoItem << 2;
    QTest::newRow("Alt+D: Designer is hidden") << int(Qt::Key_D) << NoItem << NoItem;
    QTest::newRow("Alt+O: Options is disabled") << int(Qt::Key_O) << 1 << NoItem;
}

void TestMVMenuBar::AltLetterDropsTheMenuOfAVisibleEnabledItem()
{
    // Guards against accelerators that open the wrong menu, or a hidden or disabled one.
    QFETCH(int, key);
    QFETCH(int, disabledItem);
    QFETCH(int, expectedItem);
    if (disabledItem != NoItem)
        F->Items[disabledItem]->menuAction()->setEnabled(false);
    QVERIFY(ShowActive());

    QTest::keyClick(&F->Window, Qt::Key(key), Qt::AltModifier);
    if (expectedItem == NoItem)
        QCOMPARE(OpenMenu(), nullptr);
    else
        QTRY_COMPARE(OpenMenu(), F->Items[expectedItem]);
}

void TestMVMenuBar::AltAloneEntersMenuModeOnTheFirstTitle()
{
    // Guards against the bar ignoring a lone Alt, which leaves keyboard players no way in.
    QVERIFY(ShowActive());
    QTest::keyPress(&F->Window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&F->Window, Qt::Key_Alt);
    QWidget *menuMode = QApplication::focusWidget();
    QVERIFY(menuMode && F->Bar->isAncestorOf(menuMode));

    QTest::keyClick(menuMode, Qt::Key_Down);
    QTRY_COMPARE(OpenMenu(), F->Items[0]);
}

void TestMVMenuBar::AltAloneShowsTheTitleTheArrowsStartFrom_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

void TestMVMenuBar::AltAloneShowsTheTitleTheArrowsStartFrom()
{
    // Guards against a menu mode that shows nothing: the player cannot tell the arrows now
    // move along the bar.
    QFETCH(QString, style);
    QApplication::setStyle(new TMenuStyle(QStyleFactory::create(style)));
    QVERIFY(ShowActive());
    const QRect firstTitle = F->Bar->ButtonRect(0);
    const QImage before = F->Bar->grab(firstTitle).toImage();
    QTest::keyPress(&F->Window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&F->Window, Qt::Key_Alt);
    QVERIFY(QApplication::focusWidget() && F->Bar->isAncestorOf(QApplication::focusWidget()));
    QTRY_VERIFY(F->Bar->grab(firstTitle).toImage() != before);
}

void TestMVMenuBar::OnlyTheCheckedEntryShowsAMark_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

void TestMVMenuBar::OnlyTheCheckedEntryShowsAMark()
{
    // Guards against empty boxes on the unchecked entries, which read as separate switches.
    QFETCH(QString, style);
    const TMenuStyle menus(QStyleFactory::create(style));
    const QImage plain = DrawnEntry(menus, QStyleOptionMenuItem::NotCheckable, false);
    QCOMPARE(DrawnEntry(menus, QStyleOptionMenuItem::NonExclusive, false), plain);
    QCOMPARE(DrawnEntry(menus, QStyleOptionMenuItem::Exclusive, false), plain);
    QVERIFY(DrawnEntry(menus, QStyleOptionMenuItem::NonExclusive, true) != plain);
}

void TestMVMenuBar::TheExtensionArrowIsTheStylesOwnAtEverySize_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("direction");
    const auto across = int(QStyle::SP_ToolBarHorizontalExtensionButton);
    const auto down = int(QStyle::SP_ToolBarVerticalExtensionButton);
    for (const char *style : {"Fusion", "Windows"}) {
        const QByteArray name(style);
        const QString kind = QString::fromLatin1(style);
        QTest::newRow(name + " across") << kind << across << int(Qt::LeftToRight);
        QTest::newRow(name + " across, right to left") << kind << across << int(Qt::RightToLeft);
        QTest::newRow(name + " down") << kind << down << int(Qt::LeftToRight);
    }
}

void TestMVMenuBar::TheExtensionArrowIsTheStylesOwnAtEverySize()
{
    // Guards against a menu bar too narrow for its titles showing another arrow than the
    // desktop's style draws, or none, at some size.
    QFETCH(QString, style);
    QFETCH(int, arrow);
    QFETCH(int, direction);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style));
    const TMenuStyle menus(QStyleFactory::create(style));
    QStyleOption option;
    option.direction = Qt::LayoutDirection(direction);
    const auto kind = QStyle::StandardPixmap(arrow);
    const QIcon expected = plain->standardIcon(kind, &option);
    const QIcon shown = menus.standardIcon(kind, &option);
    QVERIFY(!expected.availableSizes().isEmpty());
    QCOMPARE(shown.availableSizes(), expected.availableSizes());
    for (const QSize &size : expected.availableSizes()) {
        QCOMPARE(shown.pixmap(size).toImage(), expected.pixmap(size).toImage());
        QCOMPARE(Painted(shown, size), Painted(expected, size));
    }
}

void TestMVMenuBar::LeftAndRightMoveBetweenMenusAndWrap_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("altKey");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("disabledItem");
    QTest::addColumn<int>("expectedItem");
    QTest::addColumn<bool>("rightToLeft");

    const int right = Qt::Key_Right;
    const int left = Qt::Key_Left;
    const int g = Qt::Key_G;
    const int o = Qt::Key_O;
    const int h = Qt::Key_H;
    // The Windows style lets Qt's own menu bar stop on disabled titles.
    for (const QString &style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        const QByteArray name = style.toLatin1();
        const char *tag = name.constData();
        QTest::addRow("%s: Game, Right: Options", tag)
            << style << g << right << NoItem << 1 << false;
        QTest::addRow("%s: Options, Left: Game", tag)
            << style << o << left << NoItem << 0 << false;
        QTest::addRow("%s: Help, Left: Options", tag)
            << style << h << left << NoItem << 1 << false;
        QTest::addRow("%s: Help, Right: wraps past Designer to Game", tag)
            << style << h << right << NoItem << 0 << false;
        QTest::addRow("%s: Game, Left: wraps to Help", tag)
            << style << g << left << NoItem << 2 << false;
        QTest::addRow("%s: Game, Right: skips disabled Options", tag)
            << style << g << right << 1 << 2 << false;
        QTest::addRow("%s: Help, Right: wraps past disabled Game", tag)
            << style << h << right << 0 << 1 << false;
        // Right to left, Game is the rightmost title and Options sits to its left.
        QTest::addRow("%s: right to left: Game, Left: Options", tag)
            << style << g << left << NoItem << 1 << true;
    }
}

void TestMVMenuBar::LeftAndRightMoveBetweenMenusAndWrap()
{
    // Guards against arrows that stop at the ends, land on unusable titles, or hang on the style.
    QFETCH(QString, style);
    QFETCH(int, altKey);
    QFETCH(int, arrow);
    QFETCH(int, disabledItem);
    QFETCH(int, expectedItem);
    QFETCH(bool, rightToLeft);
    QApplication::setStyle(style);
    if (rightToLeft)
        F->Window.setLayoutDirection(Qt::RightToLeft);
    if (disabledItem != NoItem)
        F->Items[disabledItem]->menuAction()->setEnabled(false);
    QVERIFY(ShowActive());

    QTest::keyClick(&F->Window, Qt::Key(altKey), Qt::AltModifier);
    QTRY_VERIFY(OpenMenu());
    QMenu *before = OpenMenu();
    QTest::keyClick(before, Qt::Key(arrow));
    QMenu *expected = F->Items[expectedItem];
    QTRY_COMPARE(OpenMenu(), expected);
    QCOMPARE(expected->activeAction(), expected->actions().first());
    QVERIFY(!before->isVisible());
}

void TestMVMenuBar::RightOpensANestedSubMenuAndLeftClosesIt()
{
    // Guards against Right leaving for the next menu from an entry that has its own sub-menu.
    QVERIFY(ShowActive());
    QTest::keyClick(&F->Window, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(OpenMenu(), F->Items[1]);
    QCOMPARE(F->Items[1]->activeAction(), F->TileSets->menuAction());

    QTest::keyClick(OpenMenu(), Qt::Key_Right);
    QTRY_COMPARE(OpenMenu(), F->TileSets);
    QTest::keyClick(OpenMenu(), Qt::Key_Left);
    QTRY_COMPARE(OpenMenu(), F->Items[1]);
    QVERIFY(!F->TileSets->isVisible());
}

void TestMVMenuBar::HoveringATitleSwitchesMenusOnlyWhileOneIsOpen_data()
{
    QTest::addColumn<int>("openFirst");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<int>("expectedItem");

    QTest::newRow("Game open, onto Help") << 0 << 2 << 2;
    QTest::newRow("Help open, onto Options") << 2 << 1 << 1;
    QTest::newRow("nothing open, onto Help") << NoItem << 2 << NoItem;
}

void TestMVMenuBar::HoveringATitleSwitchesMenusOnlyWhileOneIsOpen()
{
    // Guards against a bar that needs a click per title, or opens menus on a mere pass-over.
    QFETCH(int, openFirst);
    QFETCH(int, hovered);
    QFETCH(int, expectedItem);
    QVERIFY(ShowActive());
    if (openFirst != NoItem) {
        ClickTitle(*F, openFirst);
        QTRY_COMPARE(OpenMenu(), F->Items[openFirst]);
    }

    HoverTitle(*F, hovered);
    if (expectedItem == NoItem) {
        QCOMPARE(OpenMenu(), nullptr);
        return;
    }
    QTRY_COMPARE(OpenMenu(), F->Items[expectedItem]);
    QVERIFY(!F->Items[openFirst]->isVisible());
}

void TestMVMenuBar::AHoveredTitleIsNotDrawnAsChosen_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

void TestMVMenuBar::AHoveredTitleIsNotDrawnAsChosen()
{
    // Guards against a title that looks open, or chosen by the keyboard, when the mouse merely
    // passes over it.
    QFETCH(QString, style);
    QApplication::setStyle(new TMenuStyle(QStyleFactory::create(style)));
    QVERIFY(ShowActive());
    const QRect options = F->Bar->ButtonRect(1);
    HoverTitle(*F, 1);
    QTRY_COMPARE(F->Bar->findChild<QMenuBar *>()->activeAction(), F->Items[1]->menuAction());
    const QImage hovered = F->Bar->grab(options).toImage();

    ClickTitle(*F, 1);
    QTRY_COMPARE(OpenMenu(), F->Items[1]);
    QVERIFY(F->Bar->grab(options).toImage() != hovered);
    CloseMenus();

    // Alt alone: the keyboard is on the first title.
    const QRect game = F->Bar->ButtonRect(0);
    HoverTitle(*F, 0);
    QTRY_COMPARE(F->Bar->findChild<QMenuBar *>()->activeAction(), F->Items[0]->menuAction());
    const QImage hoveredGame = F->Bar->grab(game).toImage();
    QTest::keyPress(&F->Window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&F->Window, Qt::Key_Alt);
    QVERIFY(QApplication::focusWidget() && F->Bar->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(F->Bar->grab(game).toImage() != hoveredGame);

    // Escape ends menu mode; the bar keeps the focus, as nothing else had it.
    auto *titles = F->Bar->findChild<QMenuBar *>();
    QTest::keyClick(titles, Qt::Key_Escape);
    QCOMPARE(titles->activeAction(), nullptr);
    HoverTitle(*F, 1);
    QTRY_COMPARE(titles->activeAction(), F->Items[1]->menuAction());
    QCOMPARE(F->Bar->grab(options).toImage(), hovered);
}

void TestMVMenuBar::DropDownsShowEntryStatesChangedWhileClosed()
{
    // Guards against drop-downs copied at SetMenu that miss later enabled and checked changes.
    QVERIFY(ShowActive());
    ClickTitle(*F, 0);
    QTRY_COMPARE(OpenMenu(), F->Items[0]);
    const QImage restartBefore = EntryImage(OpenMenu(), F->Restart);
    const QImage checkedBefore = EntryImage(OpenMenu(), F->CheckedOne);
    const QImage newBefore = EntryImage(OpenMenu(), F->NewGame);
    CloseMenus();

    F->Restart->setEnabled(true);
    F->CheckedOne->setChecked(true);
    ClickTitle(*F, 0);
    QTRY_COMPARE(OpenMenu(), F->Items[0]);
    QCOMPARE(EntryImage(OpenMenu(), F->NewGame), newBefore);
    QVERIFY(EntryImage(OpenMenu(), F->Restart) != restartBefore);
    QVERIFY(EntryImage(OpenMenu(), F->CheckedOne) != checkedBefore);

    QSignalSpy restarted(F->Restart, &QAction::triggered);
    ClickEntry(OpenMenu(), F->Restart);
    QTRY_COMPARE(restarted.count(), 1);
}

void TestMVMenuBar::AnEntryIsReadWithoutItsKeyLabelWhichIsItsKeyBinding_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // As Linux screen readers take it: mnemonic;key path;shortcut.
    QTest::addColumn<QString>("binding");

    QTest::newRow("letter, label")
        << "&New Game  (Quit current game)\tCtrl+N" << "New Game  (Quit current game)" << "N;;Ctrl+N";
    QTest::newRow("no letter, label") << "Instructions\tCtrl+I" << "Instructions" << ";;Ctrl+I";
    QTest::newRow("drawn ampersand, label") << "Save && &quit\tCtrl+Q" << "Save & quit" << "Q;;Ctrl+Q";
    QTest::newRow("no label") << "&New" << "New" << "";
}

void TestMVMenuBar::AnEntryIsReadWithoutItsKeyLabelWhichIsItsKeyBinding()
{
    // Guards against a screen reader saying "tab Ctrl+N" as part of the entry's name, and
    // never telling the key as the entry's key.
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, binding);
    F->NewGame->setText(caption);
    QVERIFY(ShowActive());
    ClickTitle(*F, 0);
    QTRY_COMPARE(OpenMenu(), F->Items[0]);

    QAccessibleInterface *entry = EntryFace(*F, 0, F->NewGame);
    QVERIFY(entry);
    QCOMPARE(entry->object(), F->NewGame);
    QCOMPARE(entry->role(), QAccessible::MenuItem);
    QCOMPARE(entry->text(QAccessible::Name), name);
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(entry->actionInterface()->keyBindingsForAction(press).join(u';'), binding);
}

void TestMVMenuBar::AKeyLabelledEntryIsFoundAndPressedAsAScreenReaderDoes()
{
    // Guards against an entry that a screen reader cannot place in its drop-down, whose
    // highlight or greying it is not told, or whose press differs from a click.
    F->Restart->setText(QStringLiteral("&Restart\tCtrl+R"));
    QVERIFY(ShowActive());
    QTest::keyClick(&F->Window, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(OpenMenu(), F->Items[0]);
    QMenu *game = OpenMenu();
    QAccessibleInterface *restart = EntryFace(*F, 0, F->Restart);
    QVERIFY(restart);
    QAccessibleInterface *dropDown = QAccessible::queryAccessibleInterface(game);
    QCOMPARE(restart->parent(), dropDown);
    QCOMPARE(dropDown->indexOfChild(restart), int(game->actions().indexOf(F->Restart)));
    QCOMPARE(restart->rect(), QRect(game->mapToGlobal(game->actionGeometry(F->Restart).topLeft()),
                                    game->actionGeometry(F->Restart).size()));
    QVERIFY(restart->state().disabled);
    QSignalSpy triggered(F->Restart, &QAction::triggered);
    restart->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(triggered.count(), 0);

    F->Restart->setEnabled(true);
    QTest::keyClick(game, Qt::Key_Down);
    QTRY_COMPARE(game->activeAction(), F->Restart);
    QVERIFY(restart->state().focused);
    QVERIFY(!restart->state().disabled && !restart->state().invisible);
    restart->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(triggered.count(), 1);
}

QTEST_MAIN(TestMVMenuBar)
#include "tst_mvmenubar.moc"
