// The level designer through the real window: block type, blocker placement, clearing, the export
// with its dialog and its failures, the solvability readout and the menu only authors see.
#include "fixture.h"

#include "board/design.h"
#include "board/levels.h"
#include "designer/designer.h"
#include "designer/export.h"
#include "ui/mvmenubar.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace {

const QString ExportDialogShown = QStringLiteral("[Export Tessaro Level Map]");

#ifdef Q_OS_WIN
constexpr int LevelMapBytes = 396;
#else
constexpr int LevelMapBytes = 384;
#endif

// The writer must stop at this size in the "disk fills while writing" case: less than a map.
constexpr rlim_t FileSizeLimit = 100;

QByteArray WithNativeLineEnds(QByteArray text)
{
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

// A catalogue entry for `design`, laid out line by line as the author pastes it.
QByteArray CatalogueEntry(const QString &design)
{
    QByteArray text = "    LevelData[x] = \n";
    for (int row = 0; row < BoardSize; ++row) {
        text += "                   \"" + design.mid(row * BoardSize, BoardSize).toLatin1() + '"';
        text += row + 1 < BoardSize ? "\n" : ";\n";
    }
    return WithNativeLineEnds(text);
}

// Each tile as 0 to 3: lit adds 1, blocker adds 2, so a blocker's own state shows too.
QString FlagsOf(const BoardFlags &board)
{
    QString flags;
    for (const TileFlags &tile : board)
        flags += QChar(u'0' + int(tile.State) + 2 * int(tile.Blocker));
    return flags;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QStringList EntriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Puts the board at `level` as a new level would be, or clears it for level 0.
void StartOn(TForm1 &form, int level)
{
    if (level == 0) {
        form.ClearLevelDesign1->trigger();
        return;
    }
    form.CurrentLevel = level;
    form.LoadLevel(level);
    form.UpdateStatus();
}

// The Designer menu's readout as the author sees it on opening the menu.
QString Readout(TForm1 &form)
{
    form.Special1->popup(form.mapToGlobal(QPoint(0, 0)));
    const QAction *readout = form.Special1->findChild<QAction *>(QStringLiteral("Solvability1"));
    const QString text = readout && !readout->isEnabled() ? readout->text() : QStringLiteral("?");
    form.Special1->hide();
    return text;
}

// How an export dialog looked the moment it opened, before anyone answered it.
struct DialogLook
{
    QString Title;
    QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
    QString Suffix;
    QStringList Filters;
    bool AsksBeforeReplacing = false;
    QString Folder;
    QString Name;
    bool CanSave = true;
};

QAbstractButton *SaveButton(const QFileDialog *dialog)
{
    const auto *buttons = dialog->findChild<QDialogButtonBox *>();
    for (QAbstractButton *button : buttons ? buttons->buttons() : QList<QAbstractButton *>())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return button;
    return nullptr;
}

// Answers the export dialog and every box as each one opens, exactly once, and records them the
// way ModalAnswerer does. (ModalAnswerer polls, so in the moment between the replace question
// closing and the dialog closing it may take the dialog for a new one.)
class ExportAnswerer : public QObject
{
public:
    // The dialog gets `name` typed and saved, or is closed for an empty name; the boxes get
    // `buttons` in turn and OK after them. A No to a question leaves the dialog open; it is then
    // closed.
    explicit ExportAnswerer(const QString &name, const QList<QMessageBox::StandardButton> &buttons = {})
        : FName(name)
        , FButtons(buttons)
    {
        qApp->installEventFilter(this);
    }
    ~ExportAnswerer() override { qApp->removeEventFilter(this); }

    QStringList Shown;
    QStringList Titles;
    QList<QMessageBox::Icon> Icons;
    QList<DialogLook> Looks;
    // The first dialog is browsed here before the name is typed, as an author saving elsewhere.
    QString BrowseTo;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            AnswerBox(box);
        else if (auto *dialog = qobject_cast<QFileDialog *>(watched))
            AnswerDialog(dialog);
        return false;
    }

private:
    void AnswerDialog(QFileDialog *dialog)
    {
        Shown << QStringLiteral("[%1]").arg(dialog->windowTitle());
        Titles << dialog->windowTitle();
        const auto *name = dialog->findChild<QLineEdit *>();
        const QAbstractButton *save = SaveButton(dialog);
        Looks << DialogLook{dialog->windowTitle(), dialog->acceptMode(), dialog->defaultSuffix(),
                            dialog->nameFilters(),
                            !dialog->testOption(QFileDialog::DontConfirmOverwrite),
                            dialog->directory().absolutePath(), name ? name->text() : QString(),
                            save && save->isEnabled()};
        FDialog = dialog;
        QTimer::singleShot(0, dialog, [this, dialog] {
            if (!BrowseTo.isEmpty())
                dialog->setDirectory(std::exchange(BrowseTo, QString()));
            auto *field = dialog->findChild<QLineEdit *>();
            QAbstractButton *save = SaveButton(dialog);
            if (FName.isEmpty() || !field || !save) {
                dialog->reject();
                return;
            }
            field->setText(FName);
            save->click();
        });
    }

    void AnswerBox(QMessageBox *box)
    {
        Shown << box->text();
        Titles << box->windowTitle();
        Icons << box->icon();
        const QMessageBox::StandardButton answer = FButtons.isEmpty() ? QMessageBox::Ok
                                                                      : FButtons.takeFirst();
        QTimer::singleShot(0, box, [this, box, answer] {
            QAbstractButton *button = box->button(answer) ? box->button(answer)
                                                          : box->button(QMessageBox::Ok);
            button->click();
            if (answer == QMessageBox::No && FDialog)
                FDialog->reject();
        });
    }

    QString FName;
    QList<QMessageBox::StandardButton> FButtons;
    QPointer<QFileDialog> FDialog;
};

// Runs "Export Level" from its menu entry; returns what the author was shown.
QStringList Export(TForm1 &form, const QString &name,
                   const QList<QMessageBox::StandardButton> &buttons = {})
{
    ExportAnswerer answerer(name, buttons);
    form.ExportLevel1->trigger();
    return answerer.Shown;
}

// Why an export fails.
enum class Failure { FullDisk, MissingFolder, ReadOnlyFolder, DiskFillsWhileWriting };

// Runs an export as an ordinary user and within a file size limit, as the failure asks, and puts
// everything back afterwards. A read-only folder stops everyone but root; and a writer that put a
// file in place of the always-full device, rather than writing to it, is stopped from doing so.
class FailureConditions
{
public:
    explicit FailureConditions(Failure failure)
        : FLimited(failure == Failure::DiskFillsWhileWriting)
    {
        const bool ordinaryUser = failure == Failure::FullDisk || failure == Failure::ReadOnlyFolder;
        if (ordinaryUser && geteuid() == 0) {
            const passwd *nobody = getpwnam("nobody");
            FDropped = nobody && seteuid(nobody->pw_uid) == 0;
            FUsable = FDropped;
        }
        if (FLimited) {
            getrlimit(RLIMIT_FSIZE, &FOldLimit);
            rlimit limit = FOldLimit;
            limit.rlim_cur = FileSizeLimit;
            FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    }

    ~FailureConditions()
    {
        if (FDropped && seteuid(0) != 0)
            qFatal("could not return to root");
        if (FLimited) {
            setrlimit(RLIMIT_FSIZE, &FOldLimit);
            std::signal(SIGXFSZ, FOldSignal);
        }
    }

    bool Usable() const { return FUsable; }

private:
    bool FLimited;
    bool FDropped = false;
    bool FUsable = true;
    rlimit FOldLimit{};
    void (*FOldSignal)(int) = SIG_DFL;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestDesigner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void levelMapIsTheBoardLaidOutAsACatalogueEntry();
    void everyDesignComesBackFromItsLevelMapFile_data();
    void everyDesignComesBackFromItsLevelMapFile();
    void exportWritesTheBoardAsItStands_data();
    void exportWritesTheBoardAsItStands();
    void exportDialogOpensAfreshInTheDocumentsFolder();
    void exportFolderIsTheHomeFolderWithoutDocuments();
    void replacingAFileAsksFirstAndReplacesItWhole_data();
    void replacingAFileAsksFirstAndReplacesItWhole();
    void failedExportTellsTheAuthorAndKeepsTheOldFile_data();
    void failedExportTellsTheAuthorAndKeepsTheOldFile();
    void blockerPlacementTurnsOnlyThatTileAndCountsNoMove_data();
    void blockerPlacementTurnsOnlyThatTileAndCountsNoMove();
    void clearingEmptiesTheBoardAndChangesNothingElse_data();
    void clearingEmptiesTheBoardAndChangesNothingElse();
    void blockTypeCheckMarkFollowsTheLastChoice_data();
    void blockTypeCheckMarkFollowsTheLastChoice();
    void readoutFollowsTheBoardEachTimeTheMenuOpens();
    void designerMenuIsShownOnlyInTheAuthorsBuild();

private:
    QString Documents() const { return FHome.path() + QStringLiteral("/Documents"); }

    QTemporaryDir FHome;
    QByteArray FOldHome, FOldConfig;
};

// The export and the dialog's own settings go to a home folder of the test's own.
void TestDesigner::initTestCase()
{
    QVERIFY(FHome.isValid());
    FOldHome = qgetenv("HOME");
    FOldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(FHome.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(QDir(FHome.path()).mkdir(QStringLiteral("Documents")));
    // An ordinary user must reach the folders when a test drops root.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(FHome.path(), open));
    QVERIFY(QFile::setPermissions(Documents(), open));
}

void TestDesigner::cleanup()
{
    QVERIFY(NoTopLevelWindowVisible());
    // A link is removed, never followed: one of them leads to a device.
    const QDir documents(Documents());
    for (const QString &entry : EntriesOf(Documents())) {
        const QFileInfo info(documents.filePath(entry));
        if (info.isDir() && !info.isSymLink()) {
            QFile::setPermissions(info.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QDir(info.filePath()).removeRecursively();
        } else {
            QFile::remove(info.filePath());
        }
    }
}

void TestDesigner::cleanupTestCase()
{
    qputenv("HOME", FOldHome);
    if (!FOldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", FOldConfig);
}

// Guards against a file that doesn't paste into the catalogue: a row out of place, a missing
// quote or semicolon, or a lit blocker written as lit.
void TestDesigner::levelMapIsTheBoardLaidOutAsACatalogueEntry()
{
    // Level 31 after a press on tile 59, which lights the blocker at tile 60.
    const BoardFlags board = BoardAfterPress(*ParseDesign(Levels().LevelData[30]), 59);
    QVERIFY(board[60].State && board[60].Blocker);
    const QByteArray expected = WithNativeLineEnds("    LevelData[x] = \n"
                                                   "                   \"00000000000\"\n"
                                                   "                   \"00000000000\"\n"
                                                   "                   \"00010101000\"\n"
                                                   "                   \"00111111100\"\n"
                                                   "                   \"00010111000\"\n"
                                                   "                   \"00100211100\"\n"
                                                   "                   \"00010111000\"\n"
                                                   "                   \"00111111100\"\n"
                                                   "                   \"00010101000\"\n"
                                                   "                   \"00000000000\"\n"
                                                   "                   \"00000000000\";\n");
    QCOMPARE(LevelMapText(board), expected);
    QCOMPARE(LevelMapText(board).size(), LevelMapBytes);
}

void TestDesigner::everyDesignComesBackFromItsLevelMapFile_data()
{
    QTest::addColumn<QString>("design");
    const Levels catalogue;
    for (int level = 1; level <= DesignCount; ++level)
        QTest::addRow("design %d", level) << catalogue.LevelData[level - 1];
}

// Guards against an export that the catalogue's own parser reads as another board.
void TestDesigner::everyDesignComesBackFromItsLevelMapFile()
{
    QFETCH(QString, design);
    const QString path = Documents() + QStringLiteral("/level.tlm");
    QCOMPARE(WriteLevelMap(path, LevelMapText(*ParseDesign(design))), std::nullopt);
    const QByteArray text = Contents(path);
    QCOMPARE(text.size(), LevelMapBytes);
    const std::optional<QString> readBack = DesignFromLevelMap(text);
    QVERIFY(readBack);
    const std::optional<BoardFlags> board = ParseDesign(*readBack);
    QVERIFY(board);
    QCOMPARE(DesignOf(*board), design);
}

void TestDesigner::exportWritesTheBoardAsItStands_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("expected");
    QString pressed = Levels().LevelData[30];
    for (int tile : {59, 58, 48, 70})
        pressed[tile] = pressed[tile] == u'0' ? u'1' : u'0';
    QTest::newRow("a cleared board") << 31 << true << QList<int>{} << QString(TileCount, u'0');
    QTest::newRow("level 31 as loaded") << 31 << false << QList<int>{} << Levels().LevelData[30];
    QTest::newRow("a lit blocker stays a blocker") << 31 << false << QList<int>{59} << pressed;
}

// Guards against an export of anything but the board on the screen, or of a lit blocker as lit.
void TestDesigner::exportWritesTheBoardAsItStands()
{
    QFETCH(int, level);
    QFETCH(bool, clear);
    QFETCH(QList<int>, presses);
    QFETCH(QString, expected);
    GameWindows windows;
    StartOn(windows.Form, level);
    if (clear)
        windows.Form.ClearLevelDesign1->trigger();
    for (int tile : presses)
        PressTile(windows.Form, tile);
    if (!presses.isEmpty())
        QVERIFY(windows.Form.Blocks[60]->State() && windows.Form.Blocks[60]->Blocker());

    QCOMPARE(Export(windows.Form, QStringLiteral("level")), QStringList{ExportDialogShown});
    QCOMPARE(Contents(Documents() + QStringLiteral("/level.tlm")), CatalogueEntry(expected));
}

// Guards against a dialog that remembers the last export: its folder, its name, its settings.
void TestDesigner::exportDialogOpensAfreshInTheDocumentsFolder()
{
    GameWindows windows;
    const QString elsewhere = FHome.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QList<DialogLook> looks;
    {
        ExportAnswerer first(QStringLiteral("first"));
        first.BrowseTo = elsewhere;
        windows.Form.ExportLevel1->trigger();
        QCOMPARE(first.Shown, QStringList{ExportDialogShown});
        QCOMPARE(EntriesOf(elsewhere), QStringList{QStringLiteral("first.tlm")});
        looks += first.Looks;
    }
    {
        // Cancelled: nothing is written and nothing else is shown.
        ExportAnswerer cancelled{QString()};
        windows.Form.ExportLevel1->trigger();
        QCOMPARE(cancelled.Shown, QStringList{ExportDialogShown});
        QCOMPARE(EntriesOf(Documents()), QStringList{});
        looks += cancelled.Looks;
    }

    QCOMPARE(looks.size(), 2);
    for (const DialogLook &look : looks) {
        QCOMPARE(look.Title, QStringLiteral("Export Tessaro Level Map"));
        QCOMPARE(look.Mode, QFileDialog::AcceptSave);
        QCOMPARE(look.Suffix, QStringLiteral("tlm"));
        QCOMPARE(look.Filters, QStringList{QStringLiteral("Tessaro Level Map (*.tlm)")});
        QVERIFY(look.AsksBeforeReplacing);
        QCOMPARE(look.Folder, Documents());
        QCOMPARE(look.Name, QString());
        // An empty name can't be saved.
        QVERIFY(!look.CanSave);
    }
    QDir(elsewhere).removeRecursively();
}

// Guards against a dialog that opens on a folder that isn't there.
void TestDesigner::exportFolderIsTheHomeFolderWithoutDocuments()
{
    QCOMPARE(LevelMapFolder(), Documents());
    const QString papers = FHome.path() + QStringLiteral("/Papers");
    QVERIFY(QDir().rename(Documents(), papers));
    const QString folder = LevelMapFolder();
    QVERIFY(QDir().rename(papers, Documents()));
    QCOMPARE(folder, FHome.path());
}

void TestDesigner::replacingAFileAsksFirstAndReplacesItWhole_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes replaces the file") << QMessageBox::Yes << true;
    QTest::newRow("No keeps it") << QMessageBox::No << false;
}

// Guards against a file replaced without asking, or replaced in part (an old tail left behind).
void TestDesigner::replacingAFileAsksFirstAndReplacesItWhole()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, replaced);
    GameWindows windows;
    const QString path = Documents() + QStringLiteral("/old.tlm");
    const QByteArray old(1000, 'o');
    QVERIFY(WriteFile(path, old));

    QCOMPARE(Export(windows.Form, QStringLiteral("old"), {answer}),
             (QStringList{ExportDialogShown,
                          QStringLiteral("old.tlm already exists.\nDo you want to replace it?")}));
    QCOMPARE(Contents(path), replaced ? CatalogueEntry(Levels().LevelData[0]) : old);
}

void TestDesigner::failedExportTellsTheAuthorAndKeepsTheOldFile_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a full disk") << Failure::FullDisk << "full" << "full.tlm" << QByteArray()
                                 << "No space left on device";
    QTest::newRow("a folder that isn't there") << Failure::MissingFolder << "missing/level"
                                               << "missing/level.tlm" << QByteArray()
                                               << "No such file or directory";
    QTest::newRow("a read-only folder") << Failure::ReadOnlyFolder << "locked/old" << "locked/old.tlm"
                                        << QByteArray("old map") << "Permission denied";
    QTest::newRow("the disk fills while writing") << Failure::DiskFillsWhileWriting << "old"
                                                  << "old.tlm" << QByteArray(1000, 'o')
                                                  << "File too large";
}

// Guards against an export that fails silently, or that leaves the old file half-written or
// empty. The full disk is the system's always-full device, linked into the folder.
void TestDesigner::failedExportTellsTheAuthorAndKeepsTheOldFile()
{
    QFETCH(Failure, failure);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QByteArray, old);
    QFETCH(QString, reason);
    GameWindows windows;
    const QString path = Documents() + u'/' + file;
    const QString folder = QFileInfo(path).path();
    QStringList expected{ExportDialogShown};
    if (failure == Failure::FullDisk)
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    if (!old.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteFile(path, old));
    }
    if (QFileInfo::exists(path))
        expected << QFileInfo(path).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?");
    if (failure == Failure::ReadOnlyFolder) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    }
    const QStringList before = EntriesOf(folder);
    expected << QStringLiteral("Could not export the level map to %1: %2.").arg(path, reason);

    QStringList shown, titles;
    QList<QMessageBox::Icon> icons;
    {
        FailureConditions conditions(failure);
        if (!conditions.Usable())
            QSKIP("no ordinary user to run as");
        ExportAnswerer answerer(typed, {QMessageBox::Yes});
        windows.Form.ExportLevel1->trigger();
        shown = answerer.Shown;
        icons = answerer.Icons;
        titles = answerer.Titles;
    }
    QCOMPARE(shown, expected);
    QCOMPARE(icons.last(), QMessageBox::Warning);
    QCOMPARE(titles.last(), QStringLiteral("Message from Tessaro"));
    QCOMPARE(EntriesOf(folder), before);
    if (!old.isEmpty())
        QCOMPARE(Contents(path), old);
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

void TestDesigner::blockerPlacementTurnsOnlyThatTileAndCountsNoMove_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QList<int>>("placements");
    QTest::addColumn<bool>("solved");
    QTest::newRow("on a cleared board the first blocker solves it") << 0 << QList<int>{}
                                                                    << QList<int>{60} << true;
    QTest::newRow("the last lit tile solves it, not before") << 0 << QList<int>{0}
                                                             << QList<int>{0, 1, 11} << true;
    QTest::newRow("a lit tile among others") << 1 << QList<int>{} << QList<int>{60} << false;
    QTest::newRow("a blocker stays as it is") << 31 << QList<int>{} << QList<int>{60} << false;
}

// Guards against a placement that inverts neighbours, counts a move, leaves the tile lit, or
// skips the completion check.
void TestDesigner::blockerPlacementTurnsOnlyThatTileAndCountsNoMove()
{
    QFETCH(int, level);
    QFETCH(QList<int>, presses);
    QFETCH(QList<int>, placements);
    QFETCH(bool, solved);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    StartOn(form, level);
    for (int tile : presses)
        PressTile(form, tile);
    form.Blocker1->trigger();
    const int moves = form.Moves;

    for (int i = 0; i < placements.size(); ++i) {
        BoardFlags expected = BoardOf(form);
        if (!expected[placements[i]].Blocker)
            expected[placements[i]] = {.State = false, .Blocker = true};
        PressTile(form, placements[i]);
        QCOMPARE(FlagsOf(BoardOf(form)), FlagsOf(expected));
        QCOMPARE(form.Moves, moves);
        const bool last = i + 1 == placements.size();
        QCOMPARE(form.LevelComplete, solved && last);
        QCOMPARE(form.ImgLevelComplete->isVisible(), solved && last);
    }
    QCOMPARE(answerer.Shown, QStringList{});
}

void TestDesigner::clearingEmptiesTheBoardAndChangesNothingElse_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("press");
    QTest::addColumn<bool>("blockerMode");
    QTest::addColumn<bool>("closed");
    QTest::newRow("an open board with blockers") << 31 << 59 << false << false;
    QTest::newRow("a solved board stays closed") << 1 << 60 << false << true;
    QTest::newRow("the block type stays") << 31 << 59 << true << false;
}

// Guards against clearing that reopens a closed board, resets the moves or the status line, or
// leaves a blocker behind.
void TestDesigner::clearingEmptiesTheBoardAndChangesNothingElse()
{
    QFETCH(int, level);
    QFETCH(int, press);
    QFETCH(bool, blockerMode);
    QFETCH(bool, closed);
    GameWindows windows;
    TForm1 &form = windows.Form;
    ModalAnswerer answerer;
    StartOn(form, level);
    PressTile(form, press);
    if (blockerMode)
        form.Blocker1->trigger();
    QCOMPARE(form.LevelComplete, closed);
    const auto state = [&form] {
        return QVariantList{form.CurrentLevel, form.Moves, form.Lives, form.LevelComplete,
                            form.GameOver, form.GameInProgress, form.StatusPanels[0]->text(),
                            form.StatusPanels[1]->text(), form.StatusPanels[2]->text(),
                            form.Normal1->isChecked(), form.Blocker1->isChecked(),
                            form.ImgLevelComplete->isVisible(), form.ButNextLevel->isVisible()};
    };
    const QVariantList before = state();

    form.ClearLevelDesign1->trigger();
    QCOMPARE(FlagsOf(BoardOf(form)), QString(TileCount, u'0'));
    QCOMPARE(state(), before);

    // A closed board still ignores presses; an open one takes them.
    BoardFlags expected{};
    if (!closed && blockerMode)
        expected[0].Blocker = true;
    else if (!closed)
        expected = BoardAfterPress(expected, 0);
    PressTile(form, 0);
    QCOMPARE(FlagsOf(BoardOf(form)), FlagsOf(expected));
    QCOMPARE(form.Moves, before[1].toInt() + (closed || blockerMode ? 0 : 1));
}

void TestDesigner::blockTypeCheckMarkFollowsTheLastChoice_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<bool>("blocker");
    QTest::newRow("Normal at start") << QStringList{} << false;
    QTest::newRow("Blocker") << QStringList{"Blocker1"} << true;
    QTest::newRow("Blocker twice") << QStringList{"Blocker1", "Blocker1"} << true;
    QTest::newRow("Blocker, then Normal") << QStringList{"Blocker1", "Normal1"} << false;
    QTest::newRow("Normal while Normal") << QStringList{"Normal1"} << false;
}

// Guards against both marks on, both off, or a mark that a second click takes away.
void TestDesigner::blockTypeCheckMarkFollowsTheLastChoice()
{
    QFETCH(QStringList, choices);
    QFETCH(bool, blocker);
    GameWindows windows;
    for (const QString &choice : choices)
        windows.Form.BlockType1->findChild<QAction *>(choice)->trigger();
    QCOMPARE(windows.Form.Blocker1->isChecked(), blocker);
    QCOMPARE(windows.Form.Normal1->isChecked(), !blocker);
}

// Guards against a readout that speaks of an earlier board, or that the author could click.
void TestDesigner::readoutFollowsTheBoardEachTimeTheMenuOpens()
{
    if (!DesignerMenuShown())
        QSKIP("the readout is in the level authors' build only");
    GameWindows windows;
    TForm1 &form = windows.Form;
    QCOMPARE(Readout(form), QStringLiteral("Solvable in 1 press"));
    PressTile(form, 0);
    QCOMPARE(Readout(form), QStringLiteral("Solvable in 2 presses"));
    form.ClearLevelDesign1->trigger();
    QCOMPARE(Readout(form), QStringLiteral("Already solved"));
    PressTile(form, 27);
    QCOMPARE(Readout(form), QStringLiteral("Solvable in 1 press"));
    // The press's own tile is a blocker now, and no other set of presses puts its light out.
    form.Blocker1->trigger();
    PressTile(form, 27);
    QCOMPARE(Readout(form), QStringLiteral("Not solvable"));
}

// Guards against designer tools that players can reach, or an authors' build without them.
void TestDesigner::designerMenuIsShownOnlyInTheAuthorsBuild()
{
    GameWindows windows;
    TForm1 &form = windows.Form;
    QCOMPARE(form.Special1->menuAction()->isVisible(), DesignerMenuShown());
    QCOMPARE(form.Special1->findChild<QAction *>(QStringLiteral("Solvability1")) != nullptr,
             DesignerMenuShown());

    int titlesShown = 0;
    for (int i = 0; i < form.MenuBar->ButtonCount(); ++i)
        titlesShown += form.MenuBar->ButtonRect(i).isEmpty() ? 0 : 1;
    QCOMPARE(titlesShown, DesignerMenuShown() ? 4 : 3);

    QTest::keyClick(&form, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget() == form.Special1, DesignerMenuShown());
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
