// What a screen reader and a keyboard player find on the panels and in the About box: links
// reached with Tab and followed by keys or by the screen reader's press, pictures named by what
// they show, and the About box's every text in reading order.
#include "support/play.h"
#include "support/urlrecorder.h"

#include "ui/widgets/image.h"
#include "ui/widgets/linklabel.h"
#include "ui/access/accessibility.h"
#include "ui/access/linkkeys.h"
#include "ui/access/panelaccessible.h"
#include "ui/platform/settings.h"
#include "ui/words/shownwords.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QUrl>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QAccessibleInterface *Face(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Shows what holds the control, as the player gets there, and returns the control.
QWidget *ShowHolder(TForm1 &form, const QString &holder, const QString &control)
{
    if (holder == u"instructions")
        form.Howtoplay1->trigger();
    if (holder == u"credits")
        ReachTheCredits(form);
    QWidget *top = &form;
    if (holder == u"About box") {
        AboutBox->show();
        top = AboutBox;
    }
    if (!QTest::qWaitForWindowActive(top))
        return nullptr;
    return top->findChild<QWidget *>(control);
}

// Tab from control to control until the focus comes to `target`, once round the window at most.
bool TabTo(QWidget *target)
{
    QWidget *top = target->window();
    for (int k = 0; k < 40 && QApplication::focusWidget() != target; ++k)
        QTest::keyClick(top->windowHandle(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

} // namespace

class TestPanelsAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void linkIsReachedWithTabAndFollowedAsAClick_data();
    void linkIsReachedWithTabAndFollowedAsAClick();
    void linkShowsTheFocusOnlyWhenTheKeysBringIt();
    void examplePicturesSayWhatTheyShow();
    void controlAskedAboutBeforeIsMetAnewAsALinkOrPicture();
    void aboutBoxReadsEveryTextInReadingOrder();
    void instructionsAreReadWholeOnTheirButton();
    void closeHelpReachedAgainByTabIsOnlyTheButton();
    void bestGameFiguresAreLabelledByTheirCaptions();

private:
    UrlRecorder FBrowser;
};

// Screen readers switch Qt's accessibility on; here the test does, in their place.
void TestPanelsAccessible::initTestCase()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    InstallAccessibility();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &FBrowser, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &FBrowser, "Open");
}

void TestPanelsAccessible::cleanup()
{
    FBrowser.Opened.clear();
    QVERIFY(NoTopLevelWindowVisible());
}

void TestPanelsAccessible::linkIsReachedWithTabAndFollowedAsAClick_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("foot of the side picture") << "main window" << "Image16" << MakerName();
    QTest::newRow("maker on the instructions") << "instructions" << "Label17" << MakerName();
    QTest::newRow("address on the credits") << "credits" << "Label12" << WebAddress();
    QTest::newRow("maker in the About box") << "About box" << "Label1" << MakerName();
    QTest::newRow("address in the About box") << "About box" << "Label5" << WebAddress();
}

// Guards against a link that Tab passes by, that a screen reader cannot name or press, or whose
// keys or press do something else than a click; a held Space follows it once.
void TestPanelsAccessible::linkIsReachedWithTabAndFollowedAsAClick()
{
    QFETCH(QString, holder);
    QFETCH(QString, control);
    QFETCH(QString, name);
    GameWindows windows;
    QWidget *link = ShowHolder(windows.Form, holder, control);
    QVERIFY(link);
    QAccessibleInterface *face = Face(link);
    QCOMPARE(face->role(), QAccessible::Link);
    QCOMPARE(face->text(QAccessible::Name), name);
    QVERIFY(face->state().focusable);
    QVERIFY(face->state().linked);
    QAccessibleActionInterface *actions = face->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

    const QUrl page(WebPage());
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(FBrowser.Opened, QList<QUrl>{page});
    QVERIFY(!link->hasFocus()); // a click leaves the focus where it was

    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(TabTo(link));
    QVERIFY(face->state().focused);
    QTest::keyClick(link->window()->windowHandle(), Qt::Key_Return);
    QTest::keyClick(link->window()->windowHandle(), Qt::Key_Space);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(link, &held);
    QCOMPARE(FBrowser.Opened, QList<QUrl>(4, page));
    AboutBox->hide();
}

// Guards against a mouse player seeing anything new: the window's first control taking the focus
// when the window comes to the front, or a focus frame without the keys; and against a link that
// keeps the keys after an arrow, so that Space opens the page instead of pressing a tile.
void TestPanelsAccessible::linkShowsTheFocusOnlyWhenTheKeysBringIt()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QTest::qWait(0);
    QVERIFY(QApplication::focusWidget() != form.Image16);
    const QImage asDesigned = form.grab().toImage();

    // Back from a box: the keys still belong to the board.
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowActive(AboutBox));
    QVERIFY(AboutBox->OKButton->hasFocus());
    AboutBox->hide();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::qWait(0);
    QVERIFY(QApplication::focusWidget() != form.Image16);
    QTest::mouseClick(form.Image16, Qt::LeftButton, {}, QPoint(72, 20));
    QCOMPARE(form.grab().toImage(), asDesigned);

    QVERIFY(TabTo(form.Image16));
    QVERIFY(form.grab().toImage() != asDesigned);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right); // the logo lets the keys go
    QVERIFY(!form.Image16->hasFocus());
    QTest::keyClick(form.windowHandle(), Qt::Key_Right); // the cursor shows
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    QCOMPARE(form.Game.State().Moves, 1);

    // The next-level button has the keys and is hidden as it takes them: they do not pass on.
    form.LoadLevel(1);
    PressTile(form, 60);
    QVERIFY(form.ButNextLevel->isVisible());
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    QCOMPARE(form.Game.State().CurrentLevel, 2);
    QVERIFY(QApplication::focusWidget() != form.Image16);
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    QCOMPARE(FBrowser.Opened.size(), 1); // the click above, nothing more
}

// Guards against pictures a screen reader calls only "image", and arrows read out as punctuation.
void TestPanelsAccessible::examplePicturesSayWhatTheyShow()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    form.Howtoplay1->trigger();
    const struct
    {
        QWidget *Control;
        QAccessible::Role Role;
        const char *Start;
    } shown[] = {
        {form.Image14, QAccessible::Graphic, "Before: a cross of nine tiles"},
        {form.Label15, QAccessible::StaticText, "becomes"},
        {form.Image15, QAccessible::Graphic, "After: the middle tile is lit"},
    };
    for (const auto &control : shown) {
        QAccessibleInterface *face = Face(control.Control);
        QCOMPARE(face->role(), control.Role);
        QVERIFY2(face->text(QAccessible::Name).startsWith(QLatin1String(control.Start)),
                 qPrintable(face->text(QAccessible::Name)));
    }
}

// Guards against a screen reader that asked about a control before it was made a link or named
// keeping what it was told then: a nameless filler.
void TestPanelsAccessible::controlAskedAboutBeforeIsMetAnewAsALinkOrPicture()
{
    QWidget holder;
    auto *link = new TImage(&holder);
    auto *picture = new TImage(&holder);
    QCOMPARE(Face(link)->role(), QAccessible::Client);
    QCOMPARE(Face(picture)->role(), QAccessible::Client);
    link->setAccessibleName(QStringLiteral("Maker"));
    MakeLink(link, [] {});
    NamePicture(picture, QStringLiteral("A cross of tiles"));
    QCOMPARE(Face(link)->role(), QAccessible::Link);
    QCOMPARE(Face(picture)->role(), QAccessible::Graphic);
    QCOMPARE(Face(picture)->text(QAccessible::Name), QStringLiteral("A cross of tiles"));
}

// Guards against an About box whose short lines (the game's name, the maker, the web address)
// a screen reader drops, or reads out of order, or reads twice: the box's description is the
// whole text, and each text of it belongs to the box rather than standing alone.
void TestPanelsAccessible::aboutBoxReadsEveryTextInReadingOrder()
{
    GameWindows windows;
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    QAccessibleInterface *box = Face(AboutBox);
    QCOMPARE(box->role(), QAccessible::Dialog);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("About Tessaro"));
    QCOMPARE(box->text(QAccessible::Description),
             QStringLiteral("Tessaro A Windows Puzzle Game For more great games like this visit our "
                            "website: %1 All graphics and programming: %2 Made by %3 - visit us!")
                 .arg(WebAddress(), AuthorName(), MakerName()));
    for (QLabel *label : AboutBox->findChildren<QLabel *>()) {
        QAccessibleInterface *face = Face(label);
        if (face->role() == QAccessible::Link)
            continue;
        const auto related = face->relations(QAccessible::Labelled);
        QVERIFY2(related.size() == 1 && related.first().first == box, qPrintable(label->text()));
    }
    AboutBox->hide();
}

// Guards against instructions a screen reader reads in pieces, drops the short lines of, reads
// without the maker and the keys, reads twice, or runs the pictures into the next text: the
// button that has the keys while they are up describes them whole, in the speech's words, once,
// and the panel's texts belong to the panel.
void TestPanelsAccessible::instructionsAreReadWholeOnTheirButton()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressCtrl(form, Qt::Key_I);
    QVERIFY(form.Panel4->isVisible());
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    const QString said = Face(form.Button2)->text(QAccessible::Description);
    const QStringList inOrder = {
        QStringLiteral("Instructions. "),
        QStringLiteral("Turn every lit tile dark"),
        QStringLiteral("lit becomes dark, and dark becomes lit"),
        QStringLiteral("Before: a cross of nine tiles"),
        QStringLiteral("which is dark. Becomes. After: the middle tile is lit"),
        QStringLiteral("are still lit. There are 50 levels."),
        QStringLiteral("Good luck, and look out for a surprise"),
        QStringLiteral("Tessaro is made by %1.").arg(MakerName()),
        QStringLiteral("L reads the lit tiles"),
        QStringLiteral("Control N starts a new game"),
        QStringLiteral("Tab goes between the board and the links."),
    };
    qsizetype at = 0;
    for (const QString &part : inOrder) {
        QVERIFY2(said.count(part) == 1, qPrintable(part + QStringLiteral(" in: ") + said));
        QVERIFY2(said.indexOf(part) >= at, qPrintable(part + QStringLiteral(" out of order: ") + said));
        at = said.indexOf(part);
    }
    // Told in the words of the board's speech, not in those of the pictures on the screen, which
    // stay as they are.
    for (const char *shownOnly : {"3 up and", "INSTRUCTIONS", "darker shade", "- visit us", ";", "!"})
        QVERIFY2(!said.contains(QLatin1String(shownOnly)), qPrintable(said));
    QCOMPARE(form.RichEdit1->text(), InstructionLines().join(u'\n'));
    QCOMPARE(form.RichEdit2->text(), ClosingLines().join(u'\n'));

    QAccessibleInterface *panel = Face(form.Panel4);
    for (QLabel *label : form.Panel4->findChildren<QLabel *>()) {
        QAccessibleInterface *face = Face(label);
        if (face->role() == QAccessible::Link)
            continue;
        const auto related = face->relations(QAccessible::Labelled);
        QVERIFY2(related.size() == 1 && related.first().first == panel, qPrintable(label->text()));
    }
    // The status line's texts stand on their own.
    QVERIFY(Face(form.StatusPanels[0])->relations(QAccessible::Labelled).isEmpty());
    Key(form, Qt::Key_Escape);
    QVERIFY(!form.Panel4->isVisible());
}

// Guards against the instructions read again each time Tab comes back to Close Help: once the
// keys have left the button it is only the button, until the instructions are put up again.
void TestPanelsAccessible::closeHelpReachedAgainByTabIsOnlyTheButton()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressCtrl(form, Qt::Key_I);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    const QString said = Face(form.Button2)->text(QAccessible::Description);
    QVERIFY(said.startsWith(QLatin1String("Instructions. ")));
    QVERIFY(TabTo(form.Label17));
    QVERIFY(TabTo(form.Button2));
    QCOMPARE(Face(form.Button2)->text(QAccessible::Name), QStringLiteral("Close Help"));
    QCOMPARE(Face(form.Button2)->text(QAccessible::Description), QString());
    Key(form, Qt::Key_Escape);
    QVERIFY(!form.Panel4->isVisible());
    PressCtrl(form, Qt::Key_I);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    QCOMPARE(Face(form.Button2)->text(QAccessible::Description), said);
}

// Guards against figures that a screen reader reads bare, "2", without the caption above them.
void TestPanelsAccessible::bestGameFiguresAreLabelledByTheirCaptions()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    const std::pair<QLabel *, QLabel *> pairs[] = {
        {form.Label2, form.lbLevel}, {form.Label3, form.lbMoves}, {form.Label4, form.lbName}};
    for (const auto &[caption, figure] : pairs) {
        const auto labels = Face(figure)->relations(QAccessible::Label);
        QVERIFY2(labels.size() == 1 && labels.first().first->object() == caption,
                 qPrintable(caption->text()));
    }
}

QTEST_MAIN(TestPanelsAccessible)
#include "tst_panelsaccessible.moc"
