// The level authors' build on a real desktop, its own X server under openbox: after each of the
// export's dialogs the keys are back in the main window, as a player typing on finds them.
#include "support/xdesktop.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QSize Screen(1280, 1024);
constexpr int StepTimeoutMs = 20000;
constexpr int PollMs = 100;
// The question before a file is replaced was lost now and then: each export is done this often.
constexpr int Exports = 4;

const QString MainTitle = QStringLiteral("Tessaro");
const QString ExportTitle = QStringLiteral("Export Tessaro Level Map");
const QString MessageTitle = QStringLiteral("Message from Tessaro");

} // namespace

class TestDesignerProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysComeBackToTheWindowAfterTheExportsDialogs_data();
    void keysComeBackToTheWindowAfterTheExportsDialogs();

private:
    void WaitForWindow(const QString &title);
    void Type(const QStringList &keys);
    void Export(const QString &path);
    void KeysReachTheMainWindow();
    void WaitForNoDialog();
    int WindowsTitled(const QString &title);

    XDesktop FDesktop;
    std::unique_ptr<ChildProcess> FGame;
    QString FWindow;
};

void TestDesignerProgram::init()
{
    const QString started = FDesktop.Start(Screen, TWindowManagerCommand::Openbox());
    QVERIFY2(started.isEmpty(), qPrintable(started));
    FGame = std::make_unique<ChildProcess>();
    QProcessEnvironment environment = FDesktop.Environment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    FGame->Process.setProcessEnvironment(environment);
    FGame->Process.setProcessChannelMode(QProcess::ForwardedChannels);
    FGame->Process.start(QStringLiteral(TESSARO_EXECUTABLE), QStringList());
    QVERIFY2(FGame->Process.waitForStarted(StepTimeoutMs), qPrintable(FGame->Process.errorString()));
    QString failure;
    FWindow = FDesktop.WaitForWindow(FGame->Process, MainTitle, failure);
    QVERIFY2(!FWindow.isEmpty(), qPrintable(failure));
    // The player starts by clicking into the window; from then on only keys are typed.
    const ToolRun activated = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
                                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), FWindow});
    QVERIFY2(activated.Failure.isEmpty() && activated.ExitCode == 0, qPrintable(activated.Failure));
}

void TestDesignerProgram::cleanup()
{
    FGame.reset();
    FDesktop.Stop();
}

void TestDesignerProgram::WaitForWindow(const QString &title)
{
    QString failure;
    QVERIFY2(!FDesktop.WaitForWindow(FGame->Process, title, failure).isEmpty(), qPrintable(failure));
}

// Keys as the player types them: to whichever window has them, none activated first.
void TestDesignerProgram::Type(const QStringList &keys)
{
    const ToolRun typed = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
                                  QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")}
                                      + keys);
    QVERIFY2(typed.Failure.isEmpty() && typed.ExitCode == 0, qPrintable(typed.Failure));
}

// Designer, Export Level, the path typed into the file dialog's name and Enter.
void TestDesignerProgram::Export(const QString &path)
{
    Type({QStringLiteral("alt+d")});
    QVERIFY2(QTest::qWaitFor([this] { return FDesktop.Windows().PopupShows(); }, StepTimeoutMs),
             "the Designer menu did not open");
    Type({QStringLiteral("e")});
    WaitForWindow(ExportTitle);
    if (QTest::currentTestFailed())
        return;
    const ToolRun typed = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
                                  {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path});
    QVERIFY2(typed.Failure.isEmpty() && typed.ExitCode == 0, qPrintable(typed.Failure));
    Type({QStringLiteral("Return")});
}

int TestDesignerProgram::WindowsTitled(const QString &title)
{
    const ToolRun found = RunTool(FDesktop.Environment(), QStringLiteral("xdotool"),
                                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                   QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    const QByteArray windows = found.Output.trimmed();
    return windows.isEmpty() ? 0 : int(windows.count('\n')) + 1;
}

// Until neither the file dialog nor a message of the game shows.
void TestDesignerProgram::WaitForNoDialog()
{
    const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             QStringLiteral("^(%1|%2)$").arg(ExportTitle, MessageTitle)};
    QTRY_VERIFY2_WITH_TIMEOUT(RunTool(FDesktop.Environment(), QStringLiteral("xdotool"), search).ExitCode != 0,
                              "a dialog of the export is still open", StepTimeoutMs);
}

// Alt+D typed on opens the Designer menu, and Escape closes it again.
void TestDesignerProgram::KeysReachTheMainWindow()
{
    QElapsedTimer waited;
    waited.start();
    while (FDesktop.Windows().PopupShows() && waited.elapsed() < StepTimeoutMs)
        QTest::qWait(PollMs);
    Type({QStringLiteral("alt+d")});
    QVERIFY2(QTest::qWaitFor([this] { return FDesktop.Windows().PopupShows(); }, StepTimeoutMs),
             "Alt+D did not open the Designer menu: the keys are not in the main window");
    Type({QStringLiteral("Escape")});
    QVERIFY(QTest::qWaitFor([this] { return !FDesktop.Windows().PopupShows(); }, StepTimeoutMs));
}

void TestDesignerProgram::keysComeBackToTheWindowAfterTheExportsDialogs_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("a new file") << QStringLiteral("new");
    QTest::newRow("a file replaced") << QStringLiteral("replaced");
    QTest::newRow("a file kept") << QStringLiteral("kept");
    QTest::newRow("a folder that is not there") << QStringLiteral("failed");
}

// Guards against a dialog that closes and leaves the keys with no window: the player types on
// and nothing happens until a click.
void TestDesignerProgram::keysComeBackToTheWindowAfterTheExportsDialogs()
{
    QFETCH(QString, ending);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = ending == QLatin1String("failed") ? folder.filePath(QStringLiteral("gone/level.tlm"))
                                                           : folder.filePath(QStringLiteral("level.tlm"));
    for (int round = 1; round <= Exports; ++round) {
        const bool exists = QFile::exists(path);
        if (ending == QLatin1String("new"))
            QFile::remove(path);
        else if (!exists && ending != QLatin1String("failed")) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }
        Export(path);
        if (QTest::currentTestFailed())
            return;
        if (ending == QLatin1String("replaced") || ending == QLatin1String("kept")) {
            // The question wears the file dialog's title, over it.
            QVERIFY2(QTest::qWaitFor([this] { return WindowsTitled(ExportTitle) == 2; }, StepTimeoutMs),
                     "no question before the file is replaced");
            // The question's buttons, by their underlined letters.
            Type({ending == QLatin1String("replaced") ? QStringLiteral("alt+y") : QStringLiteral("alt+n")});
            if (ending == QLatin1String("kept")) {
                // No keeps the file dialog open for another name; Escape gives the export up.
                QTest::qWait(500);
                Type({QStringLiteral("Escape")});
            }
        } else if (ending == QLatin1String("failed")) {
            WaitForWindow(MessageTitle);
            Type({QStringLiteral("Return")});
        }
        WaitForNoDialog();
        KeysReachTheMainWindow();
        if (QTest::currentTestFailed()) {
            qWarning("export %d of %d", round, Exports);
            return;
        }
        if (ending == QLatin1String("new") || ending == QLatin1String("replaced"))
            QVERIFY(QFile(path).size() > 4);
    }
}

QTEST_GUILESS_MAIN(TestDesignerProgram)
#include "tst_designerprogram.moc"
