// How the game looks and helps: tile sets, the pictures, the instructions and credits panels,
// the About box, the links to the maker's page and the program icon.
#include "support/play.h"
#include "support/urlrecorder.h"

#include "ui/widgets/image.h"
#include "rules/solver.h"
#include "rules/flow.h"
#include "ui/dialogs/dialogplace.h"
#include "ui/platform/application.h"
#include "ui/platform/artwork.h"
#include "ui/widgets/linklabel.h"
#include "ui/platform/settings.h"
#include "ui/widgets/textfit.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QtEndian>

namespace {

enum Phase { InPlay, LevelDone, GameIsOver, CreditsShown };

// Brings the game into a phase the way a player gets there; `answerer` answers the boxes on the way.
void ReachPhase(TForm1 &form, ModalAnswerer &answerer, Phase phase)
{
    switch (phase) {
    case InPlay:
        PressTile(form, 0);
        break;
    case LevelDone:
        SolveOnTheTiles(form);
        break;
    case GameIsOver:
        LoseToTodaysBest(form, answerer);
        break;
    case CreditsShown:
        ReachTheCredits(form);
        break;
    }
}

// A blocker whose right-hand neighbour in the same row is an ordinary tile.
int BlockerBesideATile(const TForm1 &form)
{
    for (int k = 0; k < TileCount; ++k)
        if (form.Blocks[k]->Blocker() && k % BoardSize < BoardSize - 1
            && !form.Blocks[k + 1]->Blocker())
            return k;
    return -1;
}

bool RestartOpen(const TForm1 &form)
{
    return form.RestartLevel->isEnabled() && form.RestartCurrentLevelloose1life1->isEnabled();
}

bool RestartClosed(const TForm1 &form)
{
    return !form.RestartLevel->isEnabled() && !form.RestartCurrentLevelloose1life1->isEnabled();
}

// Whether what a player clicks at the board's `point` belongs to `overlay`.
bool ClickLandsOn(const TForm1 &form, QWidget *overlay, QPoint point)
{
    QWidget *hit = form.BoardPanel->childAt(point);
    return hit && (hit == overlay || overlay->isAncestorOf(hit));
}

// The instructions, the credits and the About box are built the first time they are shown.
void ShowEachPanelOnce(TForm1 &form)
{
    form.Howtoplay1->trigger();
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    form.Panel3->show();
    form.Panel3->hide();
    AboutBox->show();
    AboutBox->hide();
}

QWidget *Control(const QString &window, const QString &name)
{
    QWidget *parent = window == u"AboutBox" ? static_cast<QWidget *>(AboutBox) : Form1;
    return parent->findChild<QWidget *>(name);
}

double AverageLuminance(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            sum += qGray(rgb.pixel(x, y));
    return sum / (rgb.width() * rgb.height());
}

const QStringList InstructionsAsWritten = {
    "INSTRUCTIONS",
    "",
    "Tessaro is an incredibly easy and highly addictive game.  The idea of each level is ",
    "to set all tiles on screen to the background colour, identified as a darker shade.  ",
    "To complicate things, when you click on a square you invert a line of tiles 3 up and ",
    "3 across.  This includes the tile you clicked on.",
    "",
    "EXAMPLE",
    "",
    "The two pictures below demonstrate what would happen if you clicked on the very ",
    "middle square.",
    "",
    "",
};

const QStringList ClosingAsWritten = {
    "There are a total of 50 levels to complete in all.  A password is given for every 10  ",
    "levels successfully completed.",
    "",
    "Good luck, and look out for a surprise or two on later levels!",
};

} // namespace

class TestLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void tileSetDressesEveryTileAndKeepsItsState_data();
    void tileSetDressesEveryTileAndKeepsItsState();
    void tileSetEntriesCarryGlyphsAndNoCheckMark();

    void pictureLoadsAtItsSizeAndDepth_data();
    void pictureLoadsAtItsSizeAndDepth();
    void backgroundFaceIsDarkerThanLitFace_data();
    void backgroundFaceIsDarkerThanLitFace();

    void instructionsCoverEveryPhaseAndCloseHelpReopensRestartOnlyInPlay_data();
    void instructionsCoverEveryPhaseAndCloseHelpReopensRestartOnlyInPlay();
    void newGameHidesTheInstructions();
    void instructionsReadLineForLineAndCannotBeEdited();
    void controlShowsItsText_data();
    void controlShowsItsText();
    void controlSitsAtItsPlace_data();
    void controlSitsAtItsPlace();

    void aboutBoxOpensCentredThenOverTheMainWindow();
    void aboutBoxClosesWithOkEnterOrCloseBox_data();
    void aboutBoxClosesWithOkEnterOrCloseBox();

    void linkOpensTheMakersPage_data();
    void linkOpensTheMakersPage();

    void everyWindowWearsTheProgramIcon();

    void fittingFontNarrowsOnlyTextThatOverflows_data();
    void fittingFontNarrowsOnlyTextThatOverflows();
    void makerLineShowsEveryWordInsideItsPlace_data();
    void makerLineShowsEveryWordInsideItsPlace();

private:
    UrlRecorder FBrowser;
};

void TestLooks::initTestCase()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &FBrowser, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &FBrowser, "Open");
}

void TestLooks::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestLooks::cleanup()
{
    FBrowser.Opened.clear();
    QVERIFY(NoTopLevelWindowVisible());
}

void TestLooks::tileSetDressesEveryTileAndKeepsItsState_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("set"); // in the order of the menu
    QTest::addColumn<bool>("underInstructions");

    const char *entries[] = {"TechnoButtons1", "ChemicalRock1", "PlasmaStone1", "SmileyFaces1",
                             "Diamonds1"};
    for (int set = 0; set < 5; ++set) {
        QTest::addRow("%s", entries[set]) << entries[set] << set << false;
        QTest::addRow("%s under the instructions", entries[set]) << entries[set] << set << true;
    }
}

// Guards against a set that misses tiles, swaps the pair, repaints a blocker or flips a state.
void TestLooks::tileSetDressesEveryTileAndKeepsItsState()
{
    QFETCH(QString, entry);
    QFETCH(int, set);
    QFETCH(bool, underInstructions);
    GameWindows windows;
    TForm1 &form = windows.Form;
    GoToLevel(form, 32);
    // A press beside a blocker flips the blocker's hidden state: it must still wear its face.
    const int blocker = BlockerBesideATile(form);
    PressTile(form, blocker + 1);
    QVERIFY(form.Blocks[blocker]->State());
    if (underInstructions)
        PressCtrl(form, Qt::Key_I);

    std::array<bool, TileCount> states{};
    for (int k = 0; k < TileCount; ++k)
        states[k] = form.Blocks[k]->State();
    const int moves = form.Game.State().Moves;
    const QString movesText = form.StatusPanels[1]->text();

    form.findChild<QAction *>(entry)->trigger();

    // Each set's lit and background holders, in the order of the menu.
    const std::pair<TImage *, TImage *> holders[] = {
        {form.Image1, form.Image2}, {form.Image4, form.Image5}, {form.Image6, form.Image7},
        {form.Image8, form.Image9}, {form.Image10, form.Image11}};
    const auto [lit, background] = holders[set];
    const QImage litFace = lit->Picture().toImage();
    const QImage backgroundFace = background->Picture().toImage();
    const QImage blockerFace = form.ImgBlocker->Picture().toImage();
    QVERIFY(litFace != backgroundFace);
    int litTiles = 0, darkTiles = 0, blockers = 0;
    for (int k = 0; k < TileCount; ++k) {
        const TBlock *tile = form.Blocks[k];
        QCOMPARE(tile->State(), states[k]);
        QCOMPARE(tile->Picture1(), &lit->Picture());
        QCOMPARE(tile->Picture2(), &background->Picture());
        const QImage &expected = tile->Blocker() ? blockerFace
                                 : tile->State() ? litFace
                                                 : backgroundFace;
        QVERIFY2(tile->Picture().toImage() == expected, qPrintable(QString::number(k)));
        (tile->Blocker() ? blockers : tile->State() ? litTiles : darkTiles) += 1;
    }
    QVERIFY(litTiles > 0 && darkTiles > 0 && blockers > 0);
    QCOMPARE(form.Game.State().Moves, moves);
    QCOMPARE(form.StatusPanels[1]->text(), movesText);
    QCOMPARE(form.Panel4->isVisible(), underInstructions);
}

// Guards against a set entry that shows a check mark, as if one set were a mode to switch off.
void TestLooks::tileSetEntriesCarryGlyphsAndNoCheckMark()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    for (QAction *entry : {form.TechnoButtons1, form.ChemicalRock1, form.PlasmaStone1,
                           form.SmileyFaces1, form.Diamonds1}) {
        entry->trigger();
        QVERIFY2(!entry->isCheckable() && !entry->isChecked(), qPrintable(entry->objectName()));
        QVERIFY(!entry->icon().isNull());
        QVERIFY(entry->icon().availableSizes().contains(QSize(16, 16)));
    }
}

void TestLooks::pictureLoadsAtItsSizeAndDepth_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bitsPerPixel");

    for (const char *set : {"techno", "plasma", "smiley", "diamonds"}) {
        QTest::addRow("%s_lit", set) << QString("%1_lit").arg(set) << 48 << 48 << 24;
        QTest::addRow("%s_back", set) << QString("%1_back").arg(set) << 48 << 48 << 24;
        QTest::addRow("glyph_%s", set) << QString("glyph_%1").arg(set) << 16 << 16 << 24;
    }
    QTest::newRow("chemical_lit") << "chemical_lit" << 48 << 48 << 8;
    QTest::newRow("chemical_back") << "chemical_back" << 48 << 48 << 8;
    QTest::newRow("glyph_chemical") << "glyph_chemical" << 16 << 16 << 8;
    QTest::newRow("blocker") << "blocker" << 48 << 48 << 24;
    QTest::newRow("side") << "side" << 155 << 536 << 24;
    QTest::newRow("level_complete") << "level_complete" << 380 << 222 << 24;
    QTest::newRow("congratulations") << "congratulations" << 500 << 60 << 24;
    QTest::newRow("game_complete") << "game_complete" << 500 << 56 << 24;
    QTest::newRow("example_before") << "example_before" << 70 << 70 << 24;
    QTest::newRow("example_after") << "example_after" << 70 << 73 << 24;
    QTest::newRow("about") << "about" << 80 << 70 << 8;
    QTest::newRow("icon32") << "icon32" << 32 << 32 << 4;
    QTest::newRow("icon16") << "icon16" << 16 << 16 << 4;
}

// Guards against a missing, resized or re-encoded picture: the file's own header is read.
void TestLooks::pictureLoadsAtItsSizeAndDepth()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bitsPerPixel);
    const QString path = QStringLiteral(":/ui/art/%1.bmp").arg(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(54);
    QCOMPARE(header.left(2), QByteArray("BM"));
    const auto field16 = [&](int at) {
        return int(qFromLittleEndian<quint16>(header.constData() + at));
    };
    const auto field32 = [&](int at) {
        return int(qFromLittleEndian<qint32>(header.constData() + at));
    };
    QCOMPARE(field32(18), width);
    QCOMPARE(field32(22), height); // positive: stored bottom-up like any plain bitmap
    QCOMPARE(field16(28), bitsPerPixel);
    QCOMPARE(field32(30), 0); // uncompressed

    const QImage picture(path);
    QCOMPARE(picture.size(), QSize(width, height));
    if (bitsPerPixel <= 8)
        QCOMPARE(picture.colorCount(), 1 << bitsPerPixel);
    QCOMPARE(ArtPicture(name).size(), QSize(width, height));
}

void TestLooks::backgroundFaceIsDarkerThanLitFace_data()
{
    QTest::addColumn<QString>("set");
    for (const char *set : {"techno", "chemical", "plasma", "smiley", "diamonds"})
        QTest::newRow(set) << set;
}

// Guards against a set whose background is no darker shade, as the instructions promise.
void TestLooks::backgroundFaceIsDarkerThanLitFace()
{
    QFETCH(QString, set);
    const double lit = AverageLuminance(ArtPicture(set + QStringLiteral("_lit")).toImage());
    const double background = AverageLuminance(ArtPicture(set + QStringLiteral("_back")).toImage());
    QVERIFY2(background < 0.75 * lit,
             qPrintable(QStringLiteral("lit %1, background %2").arg(lit).arg(background)));
}

void TestLooks::instructionsCoverEveryPhaseAndCloseHelpReopensRestartOnlyInPlay_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("restartAfterClose");

    QTest::newRow("in play, Ctrl+I") << int(InPlay) << false << true;
    QTest::newRow("in play, menu entry") << int(InPlay) << true << true;
    QTest::newRow("level solved") << int(LevelDone) << false << false;
    QTest::newRow("game over") << int(GameIsOver) << false << false;
    QTest::newRow("credits after the last level") << int(CreditsShown) << false << false;
}

// Guards against help that leaves the board pressable, lets Ctrl+R through, or reopens the
// restart command over a solved level or a finished game.
void TestLooks::instructionsCoverEveryPhaseAndCloseHelpReopensRestartOnlyInPlay()
{
    QFETCH(int, phase);
    QFETCH(bool, fromMenu);
    QFETCH(bool, restartAfterClose);
    GameWindows windows;
    ModalAnswerer answerer;
    TForm1 &form = windows.Form;
    ReachPhase(form, answerer, Phase(phase));
    const bool banner = form.ImgLevelComplete->isVisible();
    const bool button = form.ButNextLevel->isVisible();
    const bool bestGame = form.Panel2->isVisible();
    const bool credits = form.Panel3->isVisible();
    QCOMPARE(bestGame, phase == GameIsOver);
    QCOMPARE(credits, phase == CreditsShown);
    const int moves = form.Game.State().Moves;
    const int lives = form.Game.State().Lives;
    const QStringList shown = answerer.Shown;

    if (fromMenu)
        form.Howtoplay1->trigger();
    else
        PressCtrl(form, Qt::Key_I);
    QVERIFY(form.Panel4->isVisible());
    QVERIFY(RestartClosed(form));
    const QPoint middleTile = form.Blocks[60]->geometry().center();
    QVERIFY(ClickLandsOn(form, form.Panel4, middleTile));
    QVERIFY(ClickLandsOn(form, form.Panel4, form.Blocks[0]->geometry().center()));
    PressCtrl(form, Qt::Key_R);
    QCOMPARE(form.Game.State().Lives, lives);

    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(form.Panel4->isHidden());
    QCOMPARE(RestartOpen(form), restartAfterClose);
    QCOMPARE(RestartClosed(form), !restartAfterClose);
    QCOMPARE(form.ImgLevelComplete->isVisible(), banner);
    QCOMPARE(form.ButNextLevel->isVisible(), button);
    QCOMPARE(form.Panel2->isVisible(), bestGame);
    QCOMPARE(form.Panel3->isVisible(), credits);
    QCOMPARE(form.Game.State().Moves, moves);
    QCOMPARE(answerer.Shown, shown);
    if (phase == InPlay)
        QVERIFY(ClickLandsOn(form, form.Blocks[60], middleTile));
}

// Guards against a new game that starts under a panel the player can no longer see past.
void TestLooks::newGameHidesTheInstructions()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressCtrl(form, Qt::Key_I);
    QVERIFY(form.Panel4->isVisible());
    PressCtrl(form, Qt::Key_N);
    QVERIFY(form.Panel4->isHidden());
    QVERIFY(RestartOpen(form));
}

// Guards against lost trailing or double blanks, and text the player could select or change.
void TestLooks::instructionsReadLineForLineAndCannotBeEdited()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    PressCtrl(form, Qt::Key_I);
    QCOMPARE(form.RichEdit1->text().split(u'\n'), InstructionsAsWritten);
    QCOMPARE(form.RichEdit2->text().split(u'\n'), ClosingAsWritten);
    for (QLabel *text : {form.RichEdit1, form.RichEdit2}) {
        QVERIFY(!text->isEnabled());
        QVERIFY(text->wordWrap());
        QCOMPARE(text->textFormat(), Qt::PlainText);
        // Disabled, yet not greyed out: the instructions are there to be read.
        QCOMPARE(text->palette().color(QPalette::Disabled, QPalette::WindowText),
                 text->palette().color(QPalette::Active, QPalette::WindowText));
        // Each designed line fits the box, so the lines break where they were written.
        const QFontMetrics metrics(text->font());
        for (QString line : text->text().split(u'\n'))
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= text->width(), qPrintable(line));
    }
}

void TestLooks::controlShowsItsText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    const QString author = AuthorName();
    QTest::newRow("Label15") << "Form1" << "Label15" << "< - becomes ->";
    QTest::newRow("Label17") << "Form1" << "Label17" << MakerName();
    QTest::newRow("Button2") << "Form1" << "Button2" << "&Close Help";
    QTest::newRow("Label5") << "Form1" << "Label5" << "Thank you for playing Tessaro and";
    QTest::newRow("Label6") << "Form1" << "Label6" << "Congratulations on getting to the end!";
    QTest::newRow("Label7") << "Form1" << "Label7" << "Credits:";
    QTest::newRow("Label8") << "Form1" << "Label8" << "Game design and programming: " + author + ".";
    QTest::newRow("Label9") << "Form1" << "Label9" << "Graphics: " + author + ".";
    QTest::newRow("Label10") << "Form1" << "Label10"
                             << "Game testing: " + TesterName() + " / " + author;
    QTest::newRow("Label11") << "Form1" << "Label11"
                             << "For more games like this please visit our website:";
    QTest::newRow("Label12") << "Form1" << "Label12" << QString(TESSARO_WEB_ADDRESS);
    QTest::newRow("Label13") << "Form1" << "Label13"
                             << "Thank you once again for playing, and I bet you";
    QTest::newRow("Label14") << "Form1" << "Label14" << "can not do it again!!!!";
    QTest::newRow("About caption") << "AboutBox" << "" << "About Tessaro";
    QTest::newRow("ProductName") << "AboutBox" << "ProductName" << "Tessaro";
    QTest::newRow("Version") << "AboutBox" << "Version" << "A Windows Puzzle Game";
    QTest::newRow("About Label1") << "AboutBox" << "Label1" << MakerName();
    QTest::newRow("About Label3") << "AboutBox" << "Label3" << "All graphics and programming: " + author;
    QTest::newRow("About Label4") << "AboutBox" << "Label4"
                                  << "For more great games like this visit our website:";
    QTest::newRow("About Label5") << "AboutBox" << "Label5" << QString(TESSARO_WEB_ADDRESS);
    QTest::newRow("OKButton") << "AboutBox" << "OKButton" << "OK";
}

// Guards against a changed text, a setting that does not reach its label, and an address shown
// with the "/" that only the links add.
void TestLooks::controlShowsItsText()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    GameWindows windows;
    if (control.isEmpty()) {
        QCOMPARE(AboutBox->windowTitle(), text);
        return;
    }
    ShowEachPanelOnce(windows.Form);
    QWidget *widget = Control(window, control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(widget->property("text").toString(), text);
    QVERIFY(!text.endsWith(u'/'));
}

void TestLooks::controlSitsAtItsPlace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");

    QTest::newRow("Image14") << "Form1" << "Image14" << QRect(16, 212, 70, 70);
    QTest::newRow("Image15") << "Form1" << "Image15" << QRect(232, 212, 70, 73);
    QTest::newRow("Label15") << "Form1" << "Label15" << QRect(116, 236, 88, 16);
    QTest::newRow("RichEdit1") << "Form1" << "RichEdit1" << QRect(16, 20, 481, 185);
    QTest::newRow("RichEdit2") << "Form1" << "RichEdit2" << QRect(16, 300, 481, 81);
    QTest::newRow("Button2") << "Form1" << "Button2" << QRect(436, 492, 93, 37);
    // The banners span the grown panel inside its bevel, against its top and bottom.
    QTest::newRow("Image12") << "Form1" << "Image12" << QRect(1, 1, 534, 81);
    QTest::newRow("Image13") << "Form1" << "Image13" << QRect(1, 466, 534, 69);
    QTest::newRow("Label5") << "Form1" << "Label5" << QRect(12, 100, 501, 25);
    QTest::newRow("Label11") << "Form1" << "Label11" << QRect(8, 316, 501, 25);
    QTest::newRow("Label12") << "Form1" << "Label12" << QRect(8, 340, 501, 25);
    QTest::newRow("Label14") << "Form1" << "Label14" << QRect(12, 412, 501, 25);
    QTest::newRow("About Panel1") << "AboutBox" << "Panel1" << QRect(8, 8, 237, 169);
    QTest::newRow("About Panel2") << "AboutBox" << "Panel2" << QRect(8, 8, 84, 74);
    QTest::newRow("ProgramIcon") << "AboutBox" << "ProgramIcon" << QRect(2, 2, 80, 70);
    QTest::newRow("About Label3") << "AboutBox" << "Label3" << QRect(12, 132, 221, 17);
    QTest::newRow("About Label4") << "AboutBox" << "Label4" << QRect(8, 92, 221, 17);
    QTest::newRow("OKButton") << "AboutBox" << "OKButton" << QRect(92, 188, 75, 25);
}

// Guards against controls built for the panels' design size and left there when they grow.
void TestLooks::controlSitsAtItsPlace()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    GameWindows windows;
    ShowEachPanelOnce(windows.Form);
    // Where the credits lie is what the player sees once they are shown.
    windows.Form.Panel3->show();
    QCOMPARE(windows.Form.Panel3->size(), QSize(BoardPanelSize, BoardPanelSize));
    QCOMPARE(AboutBox->size(), QSize(252, 221));
    QCOMPARE(Control(window, control)->geometry(), place);
}

// Guards against a box that opens over the window the first time, keeps its first place, or
// follows the window to where the player can't reach its title bar.
void TestLooks::aboutBoxOpensCentredThenOverTheMainWindow()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    QList<QRect> places, mainWindowAt;
    answerer.Look = [&](QWidget *box) {
        places << box->frameGeometry();
        mainWindowAt << form.frameGeometry();
    };
    const QRect screen = form.screen()->geometry();

    form.About1->trigger();
    form.move(form.pos() + QPoint(37, 23));
    form.About1->trigger();
    // The box follows even where that is partly off the screen, as long as its corner is on it.
    form.move(screen.right() - 300, screen.bottom() - 200);
    form.About1->trigger();
    form.move(-400, -300);
    form.About1->trigger();

    QCOMPARE(answerer.Shown, QStringList(4, QStringLiteral("[About Tessaro]")));
    QCOMPARE(places.size(), 4);
    const QSize box = places[0].size();
    QCOMPARE(places[0].topLeft(), screen.topLeft()
                                      + QPoint((screen.width() - box.width()) / 2,
                                               (screen.height() - box.height()) / 2));
    QVERIFY(places[0].topLeft() != DialogPlace(mainWindowAt[0], box));
    QCOMPARE(places[1].topLeft(), DialogPlace(mainWindowAt[1], box));
    QCOMPARE(places[2].topLeft(), DialogPlace(mainWindowAt[2], box));
    QVERIFY(!screen.contains(places[2]));
    QVERIFY(DialogPlace(mainWindowAt[3], box).x() < screen.left());
    QCOMPARE(places[3].topLeft(), screen.topLeft());
}

void TestLooks::aboutBoxClosesWithOkEnterOrCloseBox_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK button") << 0 << int(QDialog::Accepted);
    QTest::newRow("Enter") << 1 << int(QDialog::Accepted);
    QTest::newRow("close box") << 2 << int(QDialog::Rejected);
}

// Guards against an About box that the player cannot leave the usual ways.
void TestLooks::aboutBoxClosesWithOkEnterOrCloseBox()
{
    QFETCH(int, how);
    QFETCH(int, result);
    GameWindows windows;
    ModalAnswerer answerer;
    answerer.Look = [how](QWidget *box) {
        if (how == 0)
            QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(box, Qt::Key_Return);
    };
    int closedWith = -1;
    connect(AboutBox, &QDialog::finished, this, [&](int code) { closedWith = code; },
            Qt::SingleShotConnection);
    windows.Form.About1->trigger();
    QCOMPARE(closedWith, result);
    QVERIFY(AboutBox->isHidden());
}

void TestLooks::linkOpensTheMakersPage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("letGo"); // where the button is let go, by `at`
    QTest::addColumn<bool>("opens");

    const QPoint there;
    QTest::newRow("foot of the side picture")
        << "Form1" << "Image16" << QPoint(72, 20) << there << true;
    QTest::newRow("side picture above its foot")
        << "Form1" << "Image3" << QPoint(70, 200) << there << false;
    QTest::newRow("maker on the instructions")
        << "Form1" << "Label17" << QPoint(5, 8) << there << true;
    QTest::newRow("address on the credits")
        << "Form1" << "Label12" << QPoint(250, 10) << there << true;
    QTest::newRow("maker in the About box")
        << "AboutBox" << "Label1" << QPoint(5, 6) << there << true;
    QTest::newRow("address in the About box")
        << "AboutBox" << "Label5" << QPoint(20, 6) << there << true;
    // Like a button's, a press that leaves the link before it is let go takes nothing.
    QTest::newRow("maker in the About box, let go beside it")
        << "AboutBox" << "Label1" << QPoint(5, 6) << QPoint(-10, 0) << false;
    QTest::newRow("foot of the side picture, let go below it")
        << "Form1" << "Image16" << QPoint(72, 20) << QPoint(0, 400) << false;
}

// Guards against a link that opens nothing, opens the address without its "/", a click area
// that reaches beyond its place, or a link that opens when the press has left it.
void TestLooks::linkOpensTheMakersPage()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QPoint, letGo);
    QFETCH(bool, opens);
    GameWindows windows;
    TForm1 &form = windows.Form;
    if (control == u"Label17")
        PressCtrl(form, Qt::Key_I);
    if (control == u"Label12") {
        ModalAnswerer answerer;
        ReachPhase(form, answerer, CreditsShown);
        QVERIFY(form.Panel3->isVisible());
        QCOMPARE(answerer.Shown, QStringList{}); // the last level gives no password
    }
    if (window == u"AboutBox")
        AboutBox->show();
    // Nothing covers the control where the player clicks it.
    QWidget *link = Control(window, control);
    QWidget *top = link->window();
    QCOMPARE(top->childAt(link->mapTo(top, at)), link);

    QTest::mousePress(link, Qt::LeftButton, {}, at);
    QTest::mouseRelease(link, Qt::LeftButton, {}, at + letGo);
    AboutBox->hide();

    const QList<QUrl> expected = opens ? QList<QUrl>{QUrl(QString(TESSARO_WEB_ADDRESS) + u'/')}
                                       : QList<QUrl>{};
    QCOMPARE(FBrowser.Opened, expected);
    QCOMPARE(WebPage(), QString(TESSARO_WEB_ADDRESS) + u'/');
}

// Guards against a dialog or the task bar falling back to a generic icon.
void TestLooks::everyWindowWearsTheProgramIcon()
{
    GameWindows windows;
    const QIcon icon = ProgramIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    const QImage expected = icon.pixmap(32).toImage();
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage(), expected);
    for (QWidget *window : std::initializer_list<QWidget *>{Form1, Form2, Form3, AboutBox})
        QVERIFY2(window->windowIcon().pixmap(32).toImage() == expected,
                 qPrintable(window->objectName()));
}

void TestLooks::fittingFontNarrowsOnlyTextThatOverflows_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("extraRoom"); // pixels beyond the widest line at the normal font
    QTest::addColumn<bool>("narrowed");

    QTest::newRow("fits") << QStringList{"Credits:", "Thank you"} << 0 << false;
    const QString line = QStringLiteral("To complicate things, when you click");
    QTest::newRow("trailing blanks never count")
        << QStringList{"the idea of each level is      "} << 0 << false;
    QTest::newRow("a little too wide") << QStringList{line} << -20 << true;
    QTest::newRow("far too wide") << QStringList{"short", line} << -90 << true;
}

// Guards against designed line breaks lost to a wider font, and text narrowed for nothing or
// further than it needs.
void TestLooks::fittingFontNarrowsOnlyTextThatOverflows()
{
    QFETCH(QStringList, lines);
    QFETCH(int, extraRoom);
    QFETCH(bool, narrowed);
    QFont font;
    font.setPixelSize(13);
    const auto widest = [&](const QFont &f) {
        int most = 0;
        for (QString line : lines) {
            while (line.endsWith(u' '))
                line.chop(1);
            most = qMax(most, LineWidth(f, line));
        }
        return most;
    };
    const int width = widest(font) + extraRoom;
    const QFont fitted = FittingFont(font, lines, width);
    QCOMPARE(fitted != font, narrowed);
    QVERIFY(widest(fitted) <= width);
    QVERIFY(fitted.pixelSize() >= SmallestFontPixels);
    // A font that fits to the pixel, across and down, is the one kept.
    QCOMPARE(FittingFont(font, lines, widest(fitted)), fitted);
    QCOMPARE(FittingFont(font, lines, width, TextHeight(fitted, lines)), fitted);
}

void TestLooks::makerLineShowsEveryWordInsideItsPlace_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<bool>("keepsDesignedPlaces");

    QTest::newRow("short name") << "Mo" << true;
    QTest::newRow("name a little wider than its label") << "Morvandel" << false;
    QTest::newRow("name too long for the line") << "Morvandel Interactive Software" << false;
}

// Guards against a maker's name from the build's settings that covers the words after it or
// runs past the panel.
void TestLooks::makerLineShowsEveryWordInsideItsPlace()
{
    QFETCH(QString, maker);
    QFETCH(bool, keepsDesignedPlaces);
    constexpr int RightEdge = 229;
    QWidget panel;
    QFont font;
    font.setPixelSize(11);
    panel.setFont(font);
    auto *before = new QLabel(QStringLiteral("Made by"), &panel);
    auto *link = new TLinkLabel(maker, font, &panel);
    auto *after = new QLabel(QStringLiteral("- visit us!"), &panel);
    const QList<QRect> designed = {{32, 148, 60, 13}, {96, 148, 49, 13}, {150, 148, 69, 13}};
    before->setGeometry(designed[0]);
    link->setGeometry(designed[1]);
    after->setGeometry(designed[2]);

    FitInLine({before, link, after}, RightEdge);

    const QList<QLabel *> line = {before, link, after};
    QCOMPARE(before->x(), designed[0].x());
    for (int k = 0; k < line.size(); ++k) {
        QLabel *label = line[k];
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
        if (k == 0)
            continue;
        QVERIFY(label->x() > line[k - 1]->geometry().right());
        QCOMPARE(label->geometry() == designed[k], keepsDesignedPlaces);
    }
    QVERIFY(after->geometry().right() < RightEdge);
}

// The real application object, so that the program's icon is the application's too.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    TestLooks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_looks.moc"
