// The level designer through the real window: block type, blocker placement, clearing, the export
// with its dialog and its failures, the solvability readout and the menu only authors see.
#include "support/fixture.h"
#include "support/play.h"

#include "rules/design.h"
#include "rules/levels.h"
#include "designer/designer.h"
#include "designer/devicename.h"
#include "designer/export.h"
#include "designer/mapfile.h"
#include "ui/widgets/mvmenubar.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

namespace {

const QString ExportDialogShown = QStringLiteral("[Export Tessaro Level Map]");

#ifdef Q_OS_WIN
constexpr int LevelMapBytes = 396;
#else
constexpr int LevelMapBytes = 384;
#endif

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

// The 121 design characters of a level map, read from its eleven quoted runs in order; nothing
// when the text holds anything else than eleven runs of eleven characters.
std::optional<QString> DesignFromLevelMap(const QByteArray &text)
{
    // The quoted runs are every second piece between the double quotes.
    const QList<QByteArray> pieces = text.split('"');
    if (pieces.size() != 2 * BoardSize + 1)
        return std::nullopt;
    QString design;
    for (qsizetype i = 1; i < pieces.size(); i += 2) {
        if (pieces[i].size() != BoardSize)
            return std::nullopt;
        design += QString::fromLatin1(pieces[i]);
    }
    return design;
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
    GoToLevel(form, level);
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

constexpr QChar ZeroWidthSpace(0x200B);

// Whether a laid-out box shows its text whole: no word wider than the text's room, no line below
// it, and the room inside the box.
bool ShowsWhole(const QMessageBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return false;
    const QRect room = label->contentsRect();
    return label->minimumSizeHint().width() <= label->width()
        && label->heightForWidth(label->width()) <= label->height()
        && box->rect().contains(QRect(label->mapTo(box, room.topLeft()), room.size()));
}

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
    // The texts of the boxes that did not show them whole once laid out: cut off at an edge.
    QStringList CutOff;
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
        // As the author reads it: the places where a long name may wrap are not seen.
        Shown << QString(box->text()).remove(ZeroWidthSpace);
        Titles << box->windowTitle();
        Icons << box->icon();
        const QMessageBox::StandardButton answer = FButtons.isEmpty() ? QMessageBox::Ok
                                                                      : FButtons.takeFirst();
        QTimer::singleShot(0, box, [this, box, answer] {
            if (!ShowsWhole(box))
                CutOff << box->text();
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

// What a file held before the export, in every file a test sets up.
const QByteArray OldContent(1000, 'o');

// What an export to `path` shows the author: the dialog, the question where a file is there
// already, and the failure with its reason where there is one.
QStringList ExpectedShown(const QString &path, const QString &reason)
{
    QStringList expected{ExportDialogShown};
    if (QFileInfo::exists(path))
        expected << QFileInfo(path).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?");
    if (!reason.isEmpty())
        expected << QStringLiteral("Could not export the level map to %1: %2.").arg(QDir::toNativeSeparators(path), reason);
    return expected;
}

#ifdef Q_OS_UNIX
// The writer must stop at this size in the "disk fills while writing" cases: less than a map.
constexpr rlim_t FileSizeLimit = 100;

// Sets up `folder` from lines such as "folder locked 0755 root", "file old.tlm 0444 nobody",
// "link old.tlm chain.tlm" (the link's text as given) and "hardlink other.tlm old.tlm". Gives
// the system's error, or 0.
int Stage(const QString &folder, const QStringList &lines)
{
    for (const QString &line : lines) {
        errno = 0;
        const QStringList words = line.split(u' ');
        const QByteArray path = QFile::encodeName(folder + u'/' + words.value(1));
        const QByteArray other = QFile::encodeName(words.value(2));
        bool done = false;
        if (words[0] == u"folder" || words[0] == u"file") {
            const passwd *owner = getpwnam(words.value(3).toLatin1().constData());
            done = (words[0] == u"folder" ? mkdir(path.constData(), 0700) == 0
                                          : WriteFile(QFile::decodeName(path), OldContent))
                   && owner && chown(path.constData(), owner->pw_uid, owner->pw_gid) == 0
                   && chmod(path.constData(), words.value(2).toUInt(nullptr, 8)) == 0;
        } else if (words[0] == u"link") {
            done = symlink(other.constData(), path.constData()) == 0;
        } else if (words[0] == u"hardlink") {
            done = link(QFile::encodeName(folder + u'/' + words.value(2)).constData(), path.constData()) == 0;
        }
        if (!done)
            return errno ? errno : EINVAL;
    }
    return 0;
}

// Everything under `folder` as the system tells it: kind and mode bits, owner and group, the
// number of names and where a link leads. A file that lost its identity shows here.
QStringList Listing(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        lstat(QFile::encodeName(path).constData(), &status);
        QString entry = QStringLiteral("%1 %2 %3:%4 x%5")
                            .arg(QDir(folder).relativeFilePath(path))
                            .arg(status.st_mode, 0, 8)
                            .arg(status.st_uid)
                            .arg(status.st_gid)
                            .arg(status.st_nlink);
        if (S_ISLNK(status.st_mode))
            entry += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
        entries << entry;
    }
    entries.sort();
    return entries;
}

// The rest of a scope as the ordinary user `nobody`, with that user's own group alone, where
// root would be let through every refusal. Not usable where there is no such user, or where
// root may not become it.
class OrdinaryUser
{
public:
    OrdinaryUser()
    {
        if (geteuid() != 0)
            return;
        const passwd *nobody = getpwnam("nobody");
        FUsable = nobody != nullptr;
        if (!nobody)
            return;
        FGroups.resize(std::max(getgroups(0, nullptr), 0));
        FGroups.resize(std::max(getgroups(int(FGroups.size()), FGroups.data()), 0));
        FGroup = getegid();
        FDropped = true;
        FUsable = setgroups(1, &nobody->pw_gid) == 0 && setegid(nobody->pw_gid) == 0
                  && seteuid(nobody->pw_uid) == 0;
    }
    ~OrdinaryUser()
    {
        if (FDropped && (seteuid(0) != 0 || setegid(FGroup) != 0 || setgroups(FGroups.size(), FGroups.data()) != 0))
            qFatal("could not return to root");
    }

    bool Usable() const { return FUsable; }

private:
    bool FUsable = true;
    bool FDropped = false;
    gid_t FGroup = 0;
    std::vector<gid_t> FGroups;
};

// The rest of a scope with a file size limit, as a disk that fills while the map is written.
class SizeLimit
{
public:
    SizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &FOldLimit);
        rlimit limit = FOldLimit;
        limit.rlim_cur = FileSizeLimit;
        FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOldLimit);
        std::signal(SIGXFSZ, FOldSignal);
    }

private:
    rlimit FOldLimit{};
    void (*FOldSignal)(int) = SIG_DFL;
};

// Everything a pipe holds for its reader just now.
QByteArray Drain(int reader)
{
    QByteArray received;
    char chunk[4096];
    for (ssize_t got; (got = read(reader, chunk, sizeof chunk)) > 0;)
        received.append(chunk, got);
    return received;
}

// A pipe with no room left: 4096 bytes at a time while they go in whole, then byte by byte.
QByteArray Fill(const QString &pipe)
{
    QByteArray filling;
    const int writer = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    const QByteArray chunk(4096, 'f');
    for (qsizetype size : {chunk.size(), qsizetype(1)})
        while (writer >= 0 && write(writer, chunk.constData(), size) == size)
            filling += chunk.left(size);
    if (writer >= 0)
        close(writer);
    return filling;
}

// Ends the run with `reason` once `seconds` have passed inside its scope, so a write that blocks
// fails in seconds and says why, instead of at CTest's time-out.
class Watchdog
{
public:
    Watchdog(int seconds, const char *reason)
        : FThread([this, seconds, reason] {
            std::unique_lock<std::mutex> lock(FLock);
            if (!FDone.wait_for(lock, std::chrono::seconds(seconds), [this] { return FStopped; }))
                qFatal("%s: still blocked after %d s", reason, seconds);
        })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(FLock);
            FStopped = true;
        }
        FDone.notify_one();
        FThread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex FLock;
    std::condition_variable FDone;
    bool FStopped = false;
    std::thread FThread;
};

// An export to a pipe is done in well under this time, however loaded the machine.
constexpr int PipeWatchSeconds = 20;

// The rest of a scope with SIGPIPE counted where it would otherwise end the program.
class BrokenPipeCount
{
public:
    BrokenPipeCount()
    {
        Count = 0;
        struct sigaction counting {};
        counting.sa_handler = [](int) { ++Count; };
        sigemptyset(&counting.sa_mask);
        sigaction(SIGPIPE, &counting, &FBefore);
    }
    ~BrokenPipeCount() { sigaction(SIGPIPE, &FBefore, nullptr); }
    BrokenPipeCount(const BrokenPipeCount &) = delete;
    BrokenPipeCount &operator=(const BrokenPipeCount &) = delete;

    static inline std::atomic<int> Count{0};

private:
    struct sigaction FBefore {};
};

bool BrokenPipePending()
{
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}
#else
// Windows' own words for `error`, as the author reads them in the failure's sentence.
QString SystemWords(DWORD error)
{
    wchar_t *text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString words = QString::fromWCharArray(text).trimmed();
    LocalFree(text);
    if (words.endsWith(u'.'))
        words.chop(1);
    return words;
}

// How many names the file at `path` has.
int NamesOf(const std::wstring &path)
{
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &information);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return known ? int(information.nNumberOfLinks) : 0;
}
#endif

} // namespace

Q_DECLARE_METATYPE(WriteWay)
Q_DECLARE_METATYPE(MapTarget)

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
    void replacingAFileAsksFirstAndReplacesItWhole_data();
    void replacingAFileAsksFirstAndReplacesItWhole();
#ifdef Q_OS_UNIX
    void exportFolderIsTheHomeFolderWithoutDocuments();
    void exportReplacesOnlyTheContentOrTellsWhy_data();
    void exportReplacesOnlyTheContentOrTellsWhy();
    void exportToAPipeNeverWaitsOnItsReader_data();
    void exportToAPipeNeverWaitsOnItsReader();
    void aReaderThatLeftFailsTheWriteWithoutEndingTheGame_data();
    void aReaderThatLeftFailsTheWriteWithoutEndingTheGame();
    void exportTakesEveryNameTheFolderTakes_data();
    void exportTakesEveryNameTheFolderTakes();
    void exportAtThePathLimitWritesTheMap_data();
    void exportAtThePathLimitWritesTheMap();
    void exportLeavesNoFileButTheMap();
    void exportFromAHomeWhoseNameIsNotUtf8GoesWhereTheDialogShows();
#else
    void exportFolderIsTheDocumentsFolderWithoutTheLevelsFolder();
    void exportKeepsTheFileItsNameLeadsToOrTellsWhy_data();
    void exportKeepsTheFileItsNameLeadsToOrTellsWhy();
    void longPathsAreHandedToWindowsWithThePrefixThatLiftsTheLimit_data();
    void longPathsAreHandedToWindowsWithThePrefixThatLiftsTheLimit();
    void exportToADeviceNameIsRefusedAndWritesNothing_data();
    void exportToADeviceNameIsRefusedAndWritesNothing();
#endif
    void deviceNamesAreKnownInEveryForm_data();
    void deviceNamesAreKnownInEveryForm();
    void failureBoxNeverBreaksAPathAfterItsRoot_data();
    void failureBoxNeverBreaksAPathAfterItsRoot();
    void writeWayFollowsWhatTheFileIs_data();
    void writeWayFollowsWhatTheFileIs();
    void blockerPlacementTurnsOnlyThatTileAndCountsNoMove_data();
    void blockerPlacementTurnsOnlyThatTileAndCountsNoMove();
    void clearingEmptiesTheBoardAndChangesNothingElse_data();
    void clearingEmptiesTheBoardAndChangesNothingElse();
    void blockTypeCheckMarkFollowsTheLastChoice_data();
    void blockTypeCheckMarkFollowsTheLastChoice();
    void readoutFollowsTheBoardEachTimeTheMenuOpens();
    void designerMenuIsShownOnlyInTheAuthorsBuild();
    void failureBoxFitsTheScreenWhateverThePath();

private:
#ifdef Q_OS_WIN
    // The level authors' folder, which the export offers whenever it is there.
    QString Documents() const { return QStringLiteral("C:/tesso/levels"); }
    bool FMadeLevelsFolder = false;
#else
    QString Documents() const { return FHome.path() + QStringLiteral("/Documents"); }
#endif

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
#ifdef Q_OS_WIN
    if (QFileInfo::exists(Documents()))
        QSKIP("C:\\tesso\\levels is there already: the export's tests would write into it");
    QVERIFY(QDir().mkpath(Documents()));
    FMadeLevelsFolder = true;
#else
    QVERIFY(QDir(FHome.path()).mkdir(QStringLiteral("Documents")));
#endif
    // An ordinary user must reach the folders when a test drops root.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(FHome.path(), open));
    QVERIFY(QFile::setPermissions(Documents(), open));
}

void TestDesigner::cleanup()
{
    QVERIFY(NoTopLevelWindowVisible());
#ifdef Q_OS_WIN
    // Windows removes no read-only file.
    for (QDirIterator it(Documents(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();)
        SetFileAttributesW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(it.next()).utf16()),
                           FILE_ATTRIBUTE_NORMAL);
#endif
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
#ifdef Q_OS_WIN
    if (FMadeLevelsFolder)
        QDir(QStringLiteral("C:/tesso")).removeRecursively();
#endif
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

#ifdef Q_OS_UNIX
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
#endif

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
    // The keys are back with the main window, as after every other box.
    QTRY_COMPARE(QApplication::activeWindow(), &windows.Form);
}

#ifdef Q_OS_UNIX
void TestDesigner::exportReplacesOnlyTheContentOrTellsWhy_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ordinaryUser");
    QTest::addColumn<bool>("sizeLimited");
    // A failure's reason, with %1 for the documents folder; none when the export succeeds.
    QTest::addColumn<QString>("reason");
    // The files that hold the map afterwards; every other file keeps its old content.
    QTest::addColumn<QStringList>("written");
    const QStringList myFile{"folder mine 0755 nobody", "file mine/old.tlm 0644 nobody"};
    const QStringList writableInLocked{"folder locked 0755 root", "file locked/old.tlm 0666 root"};

    QTest::newRow("the author's own file") << myFile << "mine/old" << true << false << ""
                                           << QStringList{"mine/old.tlm"};
    QTest::newRow("a read-only file, by root") << QStringList{"file old.tlm 0444 root"} << "old" << false
                                               << false << "" << QStringList{"old.tlm"};
    QTest::newRow("another user's file, by root") << QStringList{"file old.tlm 2640 nobody"} << "old"
                                                  << false << false << "" << QStringList{"old.tlm"};
    QTest::newRow("a file with a second name")
        << QStringList{"file old.tlm 0644 root", "hardlink other.tlm old.tlm"} << "old" << false << false
        << "" << QStringList{"old.tlm", "other.tlm"};
    QTest::newRow("a chain of links")
        << QStringList{"folder maps 0755 root", "file maps/real.tlm 0600 root",
                       "link chain.tlm maps/real.tlm", "link old.tlm chain.tlm"}
        << "old" << false << false << "" << QStringList{"maps/real.tlm"};
    QTest::newRow("a writable file in a folder the author can't write")
        << writableInLocked << "locked/old" << true << false << "" << QStringList{"locked/old.tlm"};
    QTest::newRow("another user's writable file in the author's folder")
        << QStringList{"folder mine 0755 nobody", "file mine/old.tlm 0666 root"} << "mine/old" << true
        << false << "" << QStringList{"mine/old.tlm"};

    QTest::newRow("a full disk") << QStringList{"link full.tlm /dev/full"} << "full" << true << false
                                 << "No space left on device" << QStringList{};
    QTest::newRow("a folder that isn't there") << QStringList{} << "missing/level" << false << false
                                               << "No such file or directory (the folder %1/missing)"
                                               << QStringList{};
    QTest::newRow("a new file in a folder the author can't write")
        << QStringList{"folder locked 0755 root"} << "locked/new" << true << false
        << "Permission denied (the folder %1/locked)" << QStringList{};
    QTest::newRow("a read-only file in a folder the author can't write")
        << QStringList{"folder locked 0755 root", "file locked/old.tlm 0644 root"} << "locked/old" << true
        << false << "Permission denied (the file %1/locked/old.tlm)" << QStringList{};
    QTest::newRow("a read-only file in the author's folder")
        << QStringList{"folder mine 0755 nobody", "file mine/old.tlm 0444 nobody"} << "mine/old" << true
        << false << "Permission denied (the file %1/mine/old.tlm)" << QStringList{};
    QTest::newRow("the disk fills while writing") << QStringList{"file old.tlm 0644 root"} << "old"
                                                  << false << true << "File too large" << QStringList{};
    QTest::newRow("the disk fills while writing in place") << writableInLocked << "locked/old" << true
                                                           << true << "File too large" << QStringList{};
    QTest::newRow("a loop of links") << QStringList{"link old.tlm loop.tlm", "link loop.tlm old.tlm"}
                                     << "old" << false << false
                                     << "Too many levels of symbolic links (the link %1/old.tlm)"
                                     << QStringList{};
    QTest::newRow("a chain of links to nothing")
        << QStringList{"link old.tlm chain.tlm", "link chain.tlm gone.tlm"} << "old" << false << false
        << "No such file or directory (the link %1/old.tlm)" << QStringList{};
}

// Guards against an export that changes more than the content of the file the name leads to:
// its mode bits, owner or group, its other names, the link that leads to it, the old content
// on a failure, or a temporary file left behind. Also against a refusal where the file could
// be written, a failure not told, and a refusal that doesn't say whether the folder or the
// file said no. The full disk is the system's always-full device, linked into the folder.
void TestDesigner::exportReplacesOnlyTheContentOrTellsWhy()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, typed);
    QFETCH(bool, ordinaryUser);
    QFETCH(bool, sizeLimited);
    QFETCH(QString, reason);
    QFETCH(QStringList, written);
    if (const int error = Stage(Documents(), setup))
        QSKIP(qPrintable(QStringLiteral("the files can't be set up here: ") + qt_error_string(error)));
    GameWindows windows;
    const QString path = Documents() + u'/' + typed + QStringLiteral(".tlm");
    const QStringList expected = ExpectedShown(path, QString(reason).replace(QStringLiteral("%1"), Documents()));
    const QStringList before = Listing(Documents());

    QStringList shown, titles;
    QList<QMessageBox::Icon> icons;
    {
        std::optional<OrdinaryUser> user;
        if (ordinaryUser && !user.emplace().Usable())
            QSKIP("there is no ordinary user to run as, or root may not become one");
        std::optional<SizeLimit> limit;
        if (sizeLimited)
            limit.emplace();
        ExportAnswerer answerer(typed, {QMessageBox::Yes});
        windows.Form.ExportLevel1->trigger();
        shown = answerer.Shown;
        icons = answerer.Icons;
        titles = answerer.Titles;
    }
    QCOMPARE(shown, expected);
    if (!reason.isEmpty()) {
        QCOMPARE(icons.last(), QMessageBox::Warning);
        QCOMPARE(titles.last(), QStringLiteral("Message from Tessaro"));
    }
    QTRY_COMPARE(QApplication::activeWindow(), &windows.Form);
    QCOMPARE(Listing(Documents()), before);
    for (const QString &line : setup) {
        const QStringList words = line.split(u' ');
        if (words[0] == u"file" || words[0] == u"hardlink")
            QCOMPARE(Contents(Documents() + u'/' + words[1]),
                     written.contains(words[1]) ? CatalogueEntry(Levels().LevelData[0]) : OldContent);
    }
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

void TestDesigner::exportToAPipeNeverWaitsOnItsReader_data()
{
    QTest::addColumn<bool>("reader");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no one reads it") << false << false << "no one is reading it";
    QTest::newRow("a reader") << true << false << "";
    QTest::newRow("a reader that takes nothing more") << true << true << "Resource temporarily unavailable";
}

// Guards against an export that waits for someone to open or read a pipe, and so freezes the
// game with the board unsaved; and against a pipe replaced by a plain file.
void TestDesigner::exportToAPipeNeverWaitsOnItsReader()
{
    QFETCH(bool, reader);
    QFETCH(bool, full);
    QFETCH(QString, reason);
    const Watchdog watchdog(PipeWatchSeconds, "the export waited on the pipe");
    GameWindows windows;
    const QString path = Documents() + QStringLiteral("/pipe.tlm");
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    const int readEnd = reader ? open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK) : -1;
    QCOMPARE(readEnd >= 0, reader);
    const QByteArray filling = full ? Fill(path) : QByteArray();
    QStringList expected{ExportDialogShown, QStringLiteral("pipe.tlm already exists.\nDo you want to replace it?")};
    if (!reason.isEmpty())
        expected << QStringLiteral("Could not export the level map to %1: %2.").arg(path, reason);

    const QStringList shown = Export(windows.Form, QStringLiteral("pipe"), {QMessageBox::Yes});
    const QByteArray received = reader ? Drain(readEnd) : QByteArray();
    if (readEnd >= 0)
        close(readEnd);
    QCOMPARE(shown, expected);
    QCOMPARE(received, filling + (reason.isEmpty() ? CatalogueEntry(Levels().LevelData[0]) : QByteArray()));
    struct stat status {};
    QVERIFY(lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
}

void TestDesigner::aReaderThatLeftFailsTheWriteWithoutEndingTheGame_data()
{
    QTest::addColumn<bool>("readerStays");
    QTest::addColumn<int>("error");
    QTest::newRow("a reader that stays") << true << 0;
    QTest::newRow("a reader that left") << false << int(EPIPE);
}

// Guards against SIGPIPE reaching the game when the reader of a pipe leaves before the map is in
// it: by default the signal ends the program, and the author's board is lost. Also against a
// write that waits for a signal that never comes.
void TestDesigner::aReaderThatLeftFailsTheWriteWithoutEndingTheGame()
{
    QFETCH(bool, readerStays);
    QFETCH(int, error);
    const Watchdog watchdog(PipeWatchSeconds, "the write to the pipe did not return");
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    const auto closeAll = qScopeGuard([&ends] {
        for (int &end : ends)
            if (end >= 0)
                close(std::exchange(end, -1));
    });
    if (!readerStays)
        close(std::exchange(ends[0], -1));
    const QByteArray map = LevelMapText(*ParseDesign(Levels().LevelData[0]));

    const BrokenPipeCount brokenPipes;
    QCOMPARE(WriteToReader(ends[1], map), error);
    QVERIFY2(BrokenPipeCount::Count == 0, "SIGPIPE reached the game");
    QVERIFY2(!BrokenPipePending(), "SIGPIPE is left waiting for the game");
    if (readerStays) {
        close(std::exchange(ends[1], -1));
        QCOMPARE(Drain(ends[0]), map);
    }
}

void TestDesigner::exportTakesEveryNameTheFolderTakes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    const QString twoByteLetters(125, u'\u00e9');
    QTest::newRow("250 bytes") << QString(246, u'a') << "";
    QTest::newRow("255 bytes, the longest") << QString(251, u'a') << "";
    QTest::newRow("255 bytes of two-byte letters") << twoByteLetters + u'x' << "";
    QTest::newRow("256 bytes, one too many")
        << twoByteLetters + u'\u00e9' << "File name too long (the file %1)";
}

// Guards against a temporary file whose name outgrows the folder's longest name where the name
// the author chose fits, a temporary file left behind, and a name too long that is blamed on the
// folder. Also against a long path cut off at the edge of the box that tells the failure.
void TestDesigner::exportTakesEveryNameTheFolderTakes()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    GameWindows windows;
    const QString name = typed + QStringLiteral(".tlm");
    const QString path = Documents() + u'/' + name;
    QStringList expected{ExportDialogShown};
    if (!reason.isEmpty())
        expected << QStringLiteral("Could not export the level map to %1: %2.").arg(path, reason.arg(path));

    ExportAnswerer answerer(typed);
    windows.Form.ExportLevel1->trigger();
    QCOMPARE(answerer.Shown, expected);
    QCOMPARE(answerer.CutOff, QStringList());
    QCOMPARE(EntriesOf(Documents()), reason.isEmpty() ? QStringList{name} : QStringList{});
    if (reason.isEmpty())
        QCOMPARE(Contents(path), CatalogueEntry(Levels().LevelData[0]));
}

#else

// Guards against a dialog that opens on a folder that isn't there.
void TestDesigner::exportFolderIsTheDocumentsFolderWithoutTheLevelsFolder()
{
    QCOMPARE(LevelMapFolder(), Documents());
    const QString elsewhere = QStringLiteral("C:/tesso/elsewhere");
    QVERIFY(QDir().rename(Documents(), elsewhere));
    const QString folder = LevelMapFolder();
    QVERIFY(QDir().rename(elsewhere, Documents()));
    QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

#ifdef Q_OS_WIN
void TestDesigner::longPathsAreHandedToWindowsWithThePrefixThatLiftsTheLimit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("handed");
    // A path `length` characters long in Windows' separators, in folders of 100 characters.
    const auto longPath = [](const QString &start, int length) {
        QString path = start;
        while (length - path.size() > 101)
            path += QString(100, u'f') + u'\\';
        return path + QString(length - path.size(), u'n');
    };
    const QString prefix = QStringLiteral("\\\\?\\");
    QTest::newRow("short") << QStringLiteral("C:/tesso/levels/map.tlm")
                           << QStringLiteral("C:\\tesso\\levels\\map.tlm");
    for (const int length : {MAX_PATH - 1, MAX_PATH, MAX_PATH + 1, 1000}) {
        const QString path = longPath(QStringLiteral("C:\\"), length);
        QTest::addRow("%d characters", length)
            << QDir::fromNativeSeparators(path) << (length < MAX_PATH ? path : prefix + path);
    }
    const QString shared = longPath(QStringLiteral("\\\\server\\share\\"), 300);
    QTest::newRow("on a share") << QDir::fromNativeSeparators(shared)
                                << QStringLiteral("\\\\?\\UNC\\") + shared.mid(2);
    const QString prefixed = prefix + longPath(QStringLiteral("C:\\"), 300);
    QTest::newRow("prefixed already") << prefixed << prefixed;
}

// Guards against a long path handed to Windows as it is: Windows then refuses any file whose
// path reaches MAX_PATH characters, though Wine, where the tests run, takes it.
void TestDesigner::longPathsAreHandedToWindowsWithThePrefixThatLiftsTheLimit()
{
    QFETCH(QString, path);
    QFETCH(QString, handed);
    QCOMPARE(QString::fromStdWString(MapFileSystem::Native(path)), handed);
}
#endif

void TestDesigner::exportKeepsTheFileItsNameLeadsToOrTellsWhy_data()
{
    // Lines such as "file old.tlm", "read-only old.tlm", "hardlink other.tlm old.tlm" (a second
    // name for old.tlm) and "folder maps".
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("typed");
    // A failure's reason, with %1 for the levels folder; none when the export succeeds.
    QTest::addColumn<QString>("reason");
    // The files that hold the map afterwards; every other file keeps its old content.
    QTest::addColumn<QStringList>("written");
    const QString longFolder(150, u'f');
    const QString longName(120, u'n');

    QTest::newRow("a file") << QStringList{"file old.tlm"} << "old" << "" << QStringList{"old.tlm"};
    QTest::newRow("a file with a second name")
        << QStringList{"file old.tlm", "hardlink other.tlm old.tlm"} << "old" << ""
        << QStringList{"old.tlm", "other.tlm"};
    QTest::newRow("a path longer than 260 characters")
        << QStringList{"folder " + longFolder, "file " + longFolder + '/' + longName + ".tlm"}
        << longFolder + '/' + longName << "" << QStringList{longFolder + '/' + longName + ".tlm"};
    QTest::newRow("a read-only file")
        << QStringList{"read-only old.tlm"} << "old"
        << SystemWords(ERROR_ACCESS_DENIED) + " (the file %1\\old.tlm)" << QStringList{};
    QTest::newRow("a folder that isn't there")
        << QStringList{} << "missing/level" << SystemWords(ERROR_PATH_NOT_FOUND) + " (the folder %1\\missing)"
        << QStringList{};
}

// Guards against an export that makes another file of the one the name leads to (a second name
// that no longer shares the map, a read-only file written over), leaves a temporary file behind,
// fails on a long path, or fails without saying whether the folder or the file said no.
void TestDesigner::exportKeepsTheFileItsNameLeadsToOrTellsWhy()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QStringList, written);
    // With the prefix that lifts the 260-character limit.
    const auto native = [this](const QString &name) {
        return (QStringLiteral("\\\\?\\") + QDir::toNativeSeparators(Documents() + u'/' + name)).toStdWString();
    };
    for (const QString &line : setup) {
        const QStringList words = line.split(u' ');
        const QString path = Documents() + u'/' + words[1];
        if (words[0] == u"folder")
            QVERIFY(QDir().mkpath(path));
        else if (words[0] == u"hardlink")
            QVERIFY(CreateHardLinkW(native(words[1]).c_str(), native(words[2]).c_str(), nullptr));
        else
            QVERIFY(WriteFile(path, OldContent));
        if (words[0] == u"read-only")
            QVERIFY(SetFileAttributesW(native(words[1]).c_str(), FILE_ATTRIBUTE_READONLY));
    }
    GameWindows windows;
    const QString path = Documents() + u'/' + typed + QStringLiteral(".tlm");
    const QStringList expected = ExpectedShown(path, reason.arg(QDir::toNativeSeparators(Documents())));
    QStringList before;
    for (QDirIterator it(Documents(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        before << it.next();

    QCOMPARE(Export(windows.Form, typed, {QMessageBox::Yes}), expected);
    QStringList after;
    for (QDirIterator it(Documents(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        after << it.next();
    before.sort();
    after.sort();
    QCOMPARE(after, before);
    for (const QString &line : setup) {
        const QStringList words = line.split(u' ');
        if (words[0] == u"folder")
            continue;
        QCOMPARE(Contents(Documents() + u'/' + words[1]),
                 written.contains(words[1]) ? CatalogueEntry(Levels().LevelData[0]) : OldContent);
        QCOMPARE(NamesOf(native(words[1])), setup.filter(QStringLiteral("hardlink")).isEmpty() ? 1 : 2);
        QCOMPARE(bool(GetFileAttributesW(native(words[1]).c_str()) & FILE_ATTRIBUTE_READONLY),
                 words[0] == u"read-only");
    }
}

void TestDesigner::exportToADeviceNameIsRefusedAndWritesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("device");
    QTest::newRow("CON") << "CON" << "CON";
    QTest::newRow("LPT1") << "LPT1" << "LPT1";
    QTest::newRow("NUL") << "NUL" << "NUL";
    QTest::newRow("AUX.tlm") << "AUX.tlm" << "AUX";
    QTest::newRow("COM1.tlm") << "COM1.tlm" << "COM1";
    QTest::newRow("prn in small letters, another extension") << "prn.txt" << "PRN";
}

// Guards against a name Windows keeps for a device: the map went to the device and the author
// was told nothing, or was told of a link that isn't there.
void TestDesigner::exportToADeviceNameIsRefusedAndWritesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, device);
    GameWindows windows;
    const QString path = Documents() + u'/' + (typed.contains(u'.') ? typed : typed + QStringLiteral(".tlm"));
    QCOMPARE(Export(windows.Form, typed),
             (QStringList{ExportDialogShown,
                          QStringLiteral("Could not export the level map to %1: Windows keeps the name %2 for a "
                                         "device, and no file can have it.")
                              .arg(QDir::toNativeSeparators(path), device)}));
    QCOMPARE(EntriesOf(Documents()), QStringList{});
}

#endif

#ifdef Q_OS_UNIX
// Guards against a file of Qt's own left behind by an export, the dialog's history among the
// user's settings: the game writes no file but the map.
void TestDesigner::exportLeavesNoFileButTheMap()
{
    const QDir home(FHome.path());
    {
        GameWindows windows;
        QCOMPARE(Export(windows.Form, QStringLiteral("level")), QStringList{ExportDialogShown});
        QCOMPARE(Export(windows.Form, QString()), QStringList{ExportDialogShown});
    }
    QStringList files;
    for (QDirIterator it(FHome.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << home.relativeFilePath(it.next());
    files.sort();
    QCOMPARE(files, (QStringList{QStringLiteral("Documents"), QStringLiteral("Documents/level.tlm")}));
}
#endif

void TestDesigner::deviceNamesAreKnownInEveryForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    QTest::newRow("CON") << "CON" << "CON";
    QTest::newRow("with the extension") << "CON.tlm" << "CON";
    QTest::newRow("small letters") << "nul.tlm" << "NUL";
    QTest::newRow("mixed letters") << "aUx.tlm" << "AUX";
    QTest::newRow("PRN with another extension") << "PRN.txt" << "PRN";
    QTest::newRow("two extensions") << "com1.tar.tlm" << "COM1";
    QTest::newRow("COM9") << "COM9.tlm" << "COM9";
    QTest::newRow("LPT1") << "LPT1" << "LPT1";
    QTest::newRow("trailing dots and spaces") << "lpt9.tlm. . " << "LPT9";
    QTest::newRow("spaces before the extension") << "nul .tlm" << "NUL";
    QTest::newRow("a dot alone") << "CON." << "CON";
    QTest::newRow("COM0 is a file") << "COM0.tlm" << "";
    QTest::newRow("COM10 is a file") << "COM10.tlm" << "";
    QTest::newRow("a longer name") << "CONSOLE.tlm" << "";
    QTest::newRow("a name that ends in one") << "myCON.tlm" << "";
    QTest::newRow("the extension alone") << "level.con" << "";
    QTest::newRow("a space before the name") << " CON.tlm" << "";
    QTest::newRow("an ordinary name") << "level.tlm" << "";
}

// Guards against a device name let through as a file because of its case, its extension or the
// dots and spaces Windows drops, and against an ordinary name refused.
void TestDesigner::deviceNamesAreKnownInEveryForm()
{
    QFETCH(QString, name);
    QFETCH(QString, device);
    QCOMPARE(DeviceNamed(name), device);
}

void TestDesigner::failureBoxNeverBreaksAPathAfterItsRoot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::newRow("a drive") << "C:\\tesso\\levels\\CON.tlm" << "C:\\";
    QTest::newRow("a shared folder") << "\\\\server\\maps\\level.tlm" << "\\\\";
    QTest::newRow("the top folder") << "/home/author/level.tlm" << "/";
}

// Guards against a box that ends a line with "C:\" and shows the rest of the path on the next,
// as if the drive were a folder of its own: a path may wrap after a folder's name, never after
// its root.
void TestDesigner::failureBoxNeverBreaksAPathAfterItsRoot()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    const QString reason = QStringLiteral("Access is denied (the folder %1)").arg(path);
    const QString text = ExportFailureText(path, reason);
    QVERIFY(text.contains(QStringLiteral(" ") + root));
    QVERIFY(!text.contains(QStringLiteral(" ") + root + ZeroWidthSpace));
    // Still a place to wrap after each folder's name, in the path and in the reason.
    const auto separators = [](const QString &text) { return text.count(u'/') + text.count(u'\\'); };
    QCOMPARE(text.count(ZeroWidthSpace), 2 * (separators(path) - separators(root)));
}

void TestDesigner::writeWayFollowsWhatTheFileIs_data()
{
    QTest::addColumn<MapTarget>("target");
    QTest::addColumn<WriteWay>("way");
    QTest::addColumn<QString>("reason");
    const QString folderRefused = QStringLiteral("Permission denied (the folder /maps)");
    const QString fileRefused = QStringLiteral("Permission denied (the file /maps/old.tlm)");
    const auto target = [](MapTarget::Kind what, const std::function<void(MapTarget &)> &change = {}) {
        MapTarget target;
        target.What = what;
        if (change)
            change(target);
        return target;
    };
    const auto folderLocked = [&](MapTarget &target) { target.FolderRefusal = folderRefused; };

    QTest::newRow("a new file") << target(MapTarget::Nothing) << WriteWay::ThroughTemporary << "";
    QTest::newRow("a new file in a locked folder") << target(MapTarget::Nothing, folderLocked)
                                                   << WriteWay::Refuse << folderRefused;
    QTest::newRow("a file") << target(MapTarget::File) << WriteWay::ThroughTemporary << "";
    QTest::newRow("a file with other names")
        << target(MapTarget::File, [](MapTarget &target) { target.HardLinked = true; })
        << WriteWay::InPlace << "";
    QTest::newRow("an owner that can't be given")
        << target(MapTarget::File, [](MapTarget &target) { target.OwnerCanBeGiven = false; })
        << WriteWay::InPlace << "";
    QTest::newRow("a file in a locked folder") << target(MapTarget::File, folderLocked)
                                               << WriteWay::InPlace << "";
    QTest::newRow("a locked file in a locked folder")
        << target(MapTarget::File, [&](MapTarget &target) {
               folderLocked(target);
               target.FileRefusal = fileRefused;
           })
        << WriteWay::Refuse << fileRefused;
    QTest::newRow("a device in a locked folder") << target(MapTarget::Device, folderLocked)
                                                 << WriteWay::Direct << "";
    QTest::newRow("a loop of links")
        << target(MapTarget::File, [](MapTarget &target) { target.Unusable = QStringLiteral("loop"); })
        << WriteWay::Refuse << "loop";
}

// Guards against a file replaced where the new one can't be the same file, written over where
// it could be replaced whole, or a refusal that names the wrong thing.
void TestDesigner::writeWayFollowsWhatTheFileIs()
{
    QFETCH(MapTarget, target);
    QFETCH(WriteWay, way);
    QFETCH(QString, reason);
    const WritePlan plan = HowToWrite(target);
    QCOMPARE(plan.Way, way);
    QCOMPARE(plan.Reason, reason);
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
    const int moves = form.Game.State().Moves;

    for (int i = 0; i < placements.size(); ++i) {
        BoardFlags expected = BoardOf(form);
        if (!expected[placements[i]].Blocker)
            expected[placements[i]] = {.State = false, .Blocker = true};
        PressTile(form, placements[i]);
        QCOMPARE(FlagsOf(BoardOf(form)), FlagsOf(expected));
        QCOMPARE(form.Game.State().Moves, moves);
        const bool last = i + 1 == placements.size();
        QCOMPARE(form.Game.State().LevelComplete, solved && last);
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
    QCOMPARE(form.Game.State().LevelComplete, closed);
    const auto state = [&form] {
        return QVariantList{form.Game.State().CurrentLevel, form.Game.State().Moves, form.Game.State().Lives, form.Game.State().LevelComplete,
                            form.Game.State().GameOver, form.Game.State().GameInProgress, form.StatusPanels[0]->text(),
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
    QCOMPARE(form.Game.State().Moves, before[1].toInt() + (closed || blockerMode ? 0 : 1));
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

#ifdef Q_OS_UNIX
void TestDesigner::exportAtThePathLimitWritesTheMap_data()
{
    QTest::addColumn<int>("pathLength");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<bool>("replacing");
    for (const int length : {4085, 4090, 4095})
        for (const int name : {5, 200})
            for (const bool replacing : {false, true})
                QTest::addRow("%d bytes, a %d-byte name, %s", length, name,
                              replacing ? "replaced" : "new")
                    << length << name << replacing;
}

// Guards against a legal path that fails with "File name too long" because the file written
// beside it first would be longer than the system takes; the map is written whole all the same,
// and nothing is left behind.
void TestDesigner::exportAtThePathLimitWritesTheMap()
{
    QFETCH(int, pathLength);
    QFETCH(int, nameLength);
    QFETCH(bool, replacing);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    // Folders of 200 bytes down to the depth that leaves the name its room, then one to fill up.
    QString folder = top.path();
    const int folderLength = pathLength - nameLength - 1;
    QVERIFY(folder.size() + 2 < folderLength);
    while (folderLength - folder.size() - 1 > 200)
        folder += u'/' + QString(200, u'f');
    folder += u'/' + QString(folderLength - folder.size() - 1, u'g');
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u'/' + QString(nameLength - 4, u'n') + QStringLiteral(".tlm");
    QCOMPARE(path.toUtf8().size(), pathLength);
    if (replacing)
        QVERIFY(WriteFile(path, QByteArray(1000, 'o')));

    const QByteArray text = LevelMapText(*ParseDesign(Levels().LevelData[0]));
    const std::optional<QString> failure = WriteLevelMap(path, text);
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(Contents(path), text);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}
#endif

#ifdef Q_OS_UNIX
// Guards against a dialog that shows the author a home folder whose name is not UTF-8 as a
// look-alike that isn't there, and then writes the map into the program's working folder, or
// makes the look-alike for Qt's own settings. The dialog opens where it can show the folder as
// it is, and the map goes there.
void TestDesigner::exportFromAHomeWhoseNameIsNotUtf8GoesWhereTheDialogShows()
{
    QTemporaryDir top, working;
    QVERIFY(top.isValid() && working.isValid());
    const QByteArray home = QFile::encodeName(top.path()) + "/bad\xff" "dir";
    QCOMPARE(mkdir(home.constData(), 0755), 0);
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldWorking = QDir::currentPath();
    qputenv("HOME", home);
    QVERIFY(QDir::setCurrent(working.path()));
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        QDir::setCurrent(oldWorking);
    });
    const QString lookAlike = top.path() + QStringLiteral("/bad\uFFFDdir");
    QCOMPARE(QDir::homePath(), lookAlike);

    QList<DialogLook> looks;
    {
        GameWindows windows;
        ExportAnswerer answerer(QStringLiteral("level"));
        windows.Form.ExportLevel1->trigger();
        QCOMPARE(answerer.Shown, QStringList{ExportDialogShown});
        looks = answerer.Looks;
    }
    QCOMPARE(looks.size(), 1);
    QCOMPARE(looks[0].Folder, top.path());
    QCOMPARE(Contents(top.filePath(QStringLiteral("level.tlm"))), CatalogueEntry(Levels().LevelData[0]));
    QCOMPARE(EntriesOf(working.path()), QStringList{});
    QVERIFY(!QFileInfo::exists(lookAlike));
}
#endif

// Guards against a failure box as tall as a path of four thousand bytes makes it, its reason and
// its button off the screen: the path is shortened in the middle, its start and its name kept.
void TestDesigner::failureBoxFitsTheScreenWhateverThePath()
{
    QString path = QStringLiteral("/home/author");
    while (path.size() < 4000)
        path += u'/' + QString(200, u'd');
    path += QStringLiteral("/mine.tlm");
    const QString reason = QStringLiteral("Not a directory (the folder %1)").arg(path.left(4000));
    const QString text = ExportFailureText(path, reason);
    const QString read = QString(text).remove(QChar(0x200B)); // without the places to wrap
    // The path as the system writes it; the reason as it was given.
    QVERIFY(read.startsWith(QStringLiteral("Could not export the level map to ")
                            + QDir::toNativeSeparators(QStringLiteral("/home/author/"))));
    QVERIFY(read.contains(QDir::toNativeSeparators(QStringLiteral("/mine.tlm"))
                          + QStringLiteral(": Not a directory (the folder /home/author/")));
    QVERIFY(read.contains(QChar(0x2026)));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Message from Tessaro"), text, QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->availableGeometry();
    QVERIFY2(box.frameGeometry().height() <= screen.height() && box.frameGeometry().width() <= screen.width(),
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4").arg(box.frameGeometry().width())
                            .arg(box.frameGeometry().height()).arg(screen.width()).arg(screen.height())));
    box.close();

    // A character outside the Basic Multilingual Plane is two units: neither a place to wrap nor
    // the shortening may come between them.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB2");
    QString runOfThem;
    while (runOfThem.size() < 1000)
        runOfThem += emoji;
    for (const QString &each : {ExportFailureText(QStringLiteral("/home/") + runOfThem, reason),
                                ExportFailureText(QStringLiteral("/home/a") + runOfThem, reason)})
        for (qsizetype k = 0; k < each.size(); ++k) {
            QVERIFY2(!each[k].isHighSurrogate() || (k + 1 < each.size() && each[k + 1].isLowSurrogate()),
                     qPrintable(QStringLiteral("a character cut at %1").arg(k)));
            QVERIFY2(!each[k].isLowSurrogate() || (k > 0 && each[k - 1].isHighSurrogate()),
                     qPrintable(QStringLiteral("a character cut at %1").arg(k)));
        }
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
