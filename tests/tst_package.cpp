// The Debian package as a player's package manager gets it: unpacked into a scratch root, it holds
// the game and exactly the files desktops and software centres look for, they point at each
// other, and the unpacked game starts and shows its window.
#include "childprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

constexpr int StepTimeoutMs = 60000;
constexpr int StartTimeoutMs = 60000;
constexpr int PollMs = 100;

const QString AppId = QStringLiteral(TESSARO_APP_ID);
const QString Version = QStringLiteral(TESSARO_VERSION);

// The sizes desktops ask for, each in its own folder of the icon theme, and a scalable one.
const QList<int> IconSizes{16, 24, 32, 48, 64, 128, 256};
const QString ScalableIcon = QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg");

QString IconPath(int size, const QString &name = QStringLiteral("tessaro"))
{
    return QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name);
}

// The keys of a desktop entry's main group.
QHash<QString, QString> DesktopEntry(const QString &path)
{
    QFile file(path);
    QHash<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return keys;
}

// The metainfo fields that tie the software centre's entry to the rest of the package.
struct Metainfo
{
    QString Id, Launchable, ProjectLicense, MetadataLicense, Binary, ReleaseVersion;
    QStringList Categories;
    QString Error;
};

Metainfo ReadMetainfo(const QString &path)
{
    Metainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        info.Error = file.errorString();
        return info;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"release") {
            info.ReleaseVersion = xml.attributes().value(QStringLiteral("version")).toString();
            continue;
        }
        if (name == u"launchable")
            info.Launchable = xml.readElementText();
        else if (name == u"id")
            info.Id = xml.readElementText();
        else if (name == u"project_license")
            info.ProjectLicense = xml.readElementText();
        else if (name == u"metadata_license")
            info.MetadataLicense = xml.readElementText();
        else if (name == u"binary")
            info.Binary = xml.readElementText();
        else if (name == u"category")
            info.Categories << xml.readElementText();
    }
    if (xml.hasError())
        info.Error = xml.errorString();
    return info;
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void holdsTheGameAndItsDesktopFilesAndNothingElse();
    void controlFieldsNameTheVersionAndTheLibrariesTheGameLinks();
    void waylandPlatformComesWithThePackage();
    void desktopEntryAndMetainfoPointAtWhatThePackageHolds();
    void copyrightFileCarriesTheLicence();
    void manualPageIsACompressedGamesPage();
    void unpackedGameShowsItsWindow();

private:
    QString Unpacked(const QString &relative) const { return FRoot.filePath(relative); }

    QTemporaryDir FRoot;
};

void TestPackage::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(TESSARO_PACKAGE_FILE)),
             "the package was not made: " TESSARO_PACKAGE_FILE);
    QVERIFY(FRoot.isValid());
    const ToolRun unpack = RunTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("dpkg-deb"),
                                   {QStringLiteral("-x"), QStringLiteral(TESSARO_PACKAGE_FILE),
                                    FRoot.path()});
    QVERIFY2(unpack.Failure.isEmpty(), qPrintable(unpack.Failure));
    QCOMPARE(unpack.ExitCode, 0);
}

// Guards against a file the install rules forget or put in the wrong place, and against strays
// (build leftovers, a second copy under another name).
void TestPackage::holdsTheGameAndItsDesktopFilesAndNothingElse()
{
    QStringList expected{
        QStringLiteral("usr/games/tessaro"),
        QStringLiteral("usr/share/applications/%1.desktop").arg(AppId),
        QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId),
        QStringLiteral("usr/share/man/man6/tessaro.6.gz"),
        QStringLiteral("usr/share/doc/tessaro/copyright"),
        QStringLiteral("usr/share/doc/tessaro/changelog.gz"),
    };
    for (int size : IconSizes)
        expected << IconPath(size);
    expected << ScalableIcon.arg(QStringLiteral("tessaro"));
    expected.sort();

    QStringList found;
    QDirIterator files(FRoot.path(), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir(FRoot.path()).relativeFilePath(files.next());
    found.sort();
    QCOMPARE(found, expected);

    // Installed for everyone: the game runs for all, every other file reads for all.
    for (const QString &file : expected) {
        const QFile::Permissions permissions = QFileInfo(Unpacked(file)).permissions();
        QVERIFY2(permissions & QFile::ReadOther, qPrintable(file));
        QCOMPARE(bool(permissions & QFile::ExeOther), file == QStringLiteral("usr/games/tessaro"));
    }
}

// Guards against a package named or versioned apart from the game, and against dependencies
// that were not computed from the executable.
void TestPackage::controlFieldsNameTheVersionAndTheLibrariesTheGameLinks()
{
    const ToolRun fields = RunTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("dpkg-deb"),
                                   {QStringLiteral("-f"), QStringLiteral(TESSARO_PACKAGE_FILE),
                                    QStringLiteral("Package"), QStringLiteral("Version"),
                                    QStringLiteral("Architecture"), QStringLiteral("Section"),
                                    QStringLiteral("Depends")});
    QVERIFY2(fields.Failure.isEmpty(), qPrintable(fields.Failure));
    QCOMPARE(fields.ExitCode, 0);
    QHash<QString, QString> control;
    for (const QByteArray &line : fields.Output.split('\n'))
        if (line.contains(':'))
            control.insert(QString::fromUtf8(line.left(line.indexOf(':'))),
                           QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed());

    QCOMPARE(control.value(QStringLiteral("Package")), QStringLiteral("tessaro"));
    QCOMPARE(control.value(QStringLiteral("Version")), Version);
    QCOMPARE(control.value(QStringLiteral("Architecture")), QStringLiteral(TESSARO_ARCHITECTURE));
    QCOMPARE(control.value(QStringLiteral("Section")), QStringLiteral("games"));
    const QString depends = control.value(QStringLiteral("Depends"));
    for (const char *library : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6"})
        QVERIFY2(QRegularExpression(QStringLiteral("(^|, )%1 \\(>= [^)]+\\)").arg(QLatin1String(library)))
                     .match(depends)
                     .hasMatch(),
                 qPrintable(QStringLiteral("%1 not in Depends: %2").arg(QLatin1String(library), depends)));
}

// Guards against a package that leaves a desktop offering only Wayland without Qt's Wayland
// platform, which no library the game links pulls in, so the installed game cannot start there.
// Apt installs what a package recommends unless told not to.
void TestPackage::waylandPlatformComesWithThePackage()
{
    const ToolRun fields = RunTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("dpkg-deb"),
                                   {QStringLiteral("-f"), QStringLiteral(TESSARO_PACKAGE_FILE),
                                    QStringLiteral("Depends"), QStringLiteral("Recommends")});
    QVERIFY2(fields.Failure.isEmpty(), qPrintable(fields.Failure));
    QCOMPARE(fields.ExitCode, 0);
    QStringList brought;
    for (const QByteArray &line : fields.Output.split('\n'))
        for (const QString &relation : QString::fromUtf8(line.mid(line.indexOf(':') + 1)).split(u','))
            brought << relation.trimmed().section(u' ', 0, 0);
    QVERIFY2(brought.contains(QStringLiteral("qt6-wayland")), qPrintable(brought.join(u' ')));

    // The package of that name is the one with the platform in it.
    const ToolRun files = RunTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("dpkg-query"),
                                  {QStringLiteral("-L"), QStringLiteral("qt6-wayland")});
    QVERIFY2(files.Failure.isEmpty(), qPrintable(files.Failure));
    QVERIFY2(files.ExitCode == 0, "qt6-wayland is not installed here: run scripts/install-deps.sh");
    QVERIFY2(QRegularExpression(QStringLiteral("/plugins/platforms/libqwayland[^/]*\\.so\n"))
                 .match(QString::fromUtf8(files.Output))
                 .hasMatch(),
             files.Output.constData());
}

// Guards against a menu entry that starts nothing or shows no icon, a software centre entry
// that names another desktop entry, and a release entry left at an old version.
void TestPackage::desktopEntryAndMetainfoPointAtWhatThePackageHolds()
{
    const QHash<QString, QString> entry =
        DesktopEntry(Unpacked(QStringLiteral("usr/share/applications/%1.desktop").arg(AppId)));
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("tessaro"));
    QVERIFY(QFileInfo(Unpacked(QStringLiteral("usr/games/") + entry.value(QStringLiteral("Exec")))).isExecutable());
    const QString iconName = entry.value(QStringLiteral("Icon"));
    for (int size : IconSizes) {
        const QString path = IconPath(size, iconName);
        const QImage icon(Unpacked(path));
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
    }
    QFile scalable(Unpacked(ScalableIcon.arg(iconName)));
    QVERIFY2(scalable.open(QIODevice::ReadOnly), qPrintable(scalable.fileName()));
    QVERIFY(scalable.readAll().contains("<svg"));

    const Metainfo info =
        ReadMetainfo(Unpacked(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId)));
    QVERIFY2(info.Error.isEmpty(), qPrintable(info.Error));
    QCOMPARE(info.Id, AppId);
    QCOMPARE(info.Launchable, AppId + QStringLiteral(".desktop"));
    QCOMPARE(info.Binary, entry.value(QStringLiteral("Exec")));
    QCOMPARE(info.ReleaseVersion, Version);
    QCOMPARE(info.ProjectLicense, QStringLiteral("MIT"));
    QCOMPARE(info.MetadataLicense, QStringLiteral("CC0-1.0"));
    QCOMPARE(info.Categories, (QStringList{QStringLiteral("Game"), QStringLiteral("LogicGame")}));
}

// Guards against a copyright file that drops or garbles a line of the project's licence.
void TestPackage::copyrightFileCarriesTheLicence()
{
    QFile license(QStringLiteral(TESSARO_SOURCE_DIR "/LICENSE"));
    QVERIFY(license.open(QIODevice::ReadOnly | QIODevice::Text));
    QFile copyright(Unpacked(QStringLiteral("usr/share/doc/tessaro/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(copyright.readAll());

    QVERIFY(text.startsWith(
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\nCopyright: ([0-9]{4} )?the Tessaro developers\n"))));
    // The licence paragraph: every line indented by one blank, an empty line written " .".
    const qsizetype paragraph = text.lastIndexOf(QStringLiteral("\nLicense: Expat\n"));
    QVERIFY(paragraph > 0);
    QString carried;
    for (const QString &line : text.mid(paragraph + 16).split(u'\n', Qt::SkipEmptyParts))
        carried += (line == QStringLiteral(" .") ? QString() : line.mid(1)) + u'\n';
    QCOMPARE(carried, QString::fromUtf8(license.readAll()).trimmed() + u'\n');
}

// Guards against a manual page that is not compressed, not readable, or not in the games section.
void TestPackage::manualPageIsACompressedGamesPage()
{
    const ToolRun page = RunTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("gzip"),
                                 {QStringLiteral("-dc"), Unpacked(QStringLiteral("usr/share/man/man6/tessaro.6.gz"))});
    QVERIFY2(page.Failure.isEmpty(), qPrintable(page.Failure));
    QCOMPARE(page.ExitCode, 0);
    const QString text = QString::fromUtf8(page.Output);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("^\\.TH TESSARO 6 "),
                                             QRegularExpression::MultilineOption)));
    QVERIFY(text.contains(QStringLiteral("\n.SH OPTIONS\n")));
}

// Guards against a packaged executable that does not run outside the build folder, and a window
// that docks cannot match to the menu entry (its class is the entry's StartupWMClass).
void TestPackage::unpackedGameShowsItsWindow()
{
    ChildProcess server;
    server.Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.Process.start(QStringLiteral("Xvfb"),
                         {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QVERIFY2(server.Process.waitForStarted(StepTimeoutMs),
             qPrintable(QStringLiteral("Xvfb did not start (install it with scripts/install-deps.sh): ")
                        + server.Process.errorString()));
    QElapsedTimer waited;
    waited.start();
    while (!server.Process.canReadLine() && server.Process.state() == QProcess::Running
           && waited.elapsed() < StepTimeoutMs)
        server.Process.waitForReadyRead(PollMs);
    QVERIFY2(server.Process.canReadLine(), "Xvfb did not report a display number");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"),
                       u':' + QString::fromLatin1(server.Process.readLine().trimmed()));

    ChildProcess game;
    QProcessEnvironment gameEnvironment = environment;
    gameEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The window system's libraries keep memory until the process ends.
    gameEnvironment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    game.Process.setProcessEnvironment(gameEnvironment);
    game.Process.setProcessChannelMode(QProcess::ForwardedChannels);
    game.Process.start(Unpacked(QStringLiteral("usr/games/tessaro")), {});
    QVERIFY2(game.Process.waitForStarted(StepTimeoutMs), qPrintable(game.Process.errorString()));
    const QString pid = QString::number(game.Process.processId());

    QString window;
    waited.restart();
    while (window.isEmpty() && waited.elapsed() < StartTimeoutMs
           && game.Process.state() == QProcess::Running) {
        const ToolRun search = RunTool(environment, QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--all"),
                                        QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                                        QStringLiteral("--name"), QStringLiteral("^Tessaro$")});
        QVERIFY2(search.Failure.isEmpty(), qPrintable(search.Failure));
        if (search.ExitCode == 0)
            window = QString::fromLatin1(search.Output.trimmed());
        else
            QTest::qWait(PollMs);
    }
    QVERIFY2(game.Process.state() == QProcess::Running, "the game ended before its window showed");
    QVERIFY2(!window.isEmpty(), "the game's window did not show");
    QVERIFY2(!window.contains(u'\n'), qPrintable(QStringLiteral("more than one window: ") + window));

    const ToolRun wmClass = RunTool(environment, QStringLiteral("xprop"),
                                    {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")});
    QVERIFY2(wmClass.Failure.isEmpty(), qPrintable(wmClass.Failure));
    QCOMPARE(wmClass.ExitCode, 0);
    const QString startupClass =
        DesktopEntry(Unpacked(QStringLiteral("usr/share/applications/%1.desktop").arg(AppId)))
            .value(QStringLiteral("StartupWMClass"));
    QVERIFY(!startupClass.isEmpty());
    QVERIFY2(wmClass.Output.trimmed().endsWith(QStringLiteral(", \"%1\"").arg(startupClass).toUtf8()),
             wmClass.Output.constData());
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
