// The Debian package as a player's package manager gets it: unpacked into a scratch root, it holds
// the game and exactly the files desktops and software centres look for, they point at each
// other, the archive is made as Debian makes its own, the game in it is hardened, and the
// unpacked game starts and shows its window. Installed with `cmake --install` under any prefix,
// the menu entry starts the game.
#include "support/xdesktop.h"
#include "support/fixture.h"
#include "ui/access/boardcursor.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMetaEnum>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QHash>
#include <QTest>
#include <QXmlStreamReader>

namespace {

constexpr int StepTimeoutMs = 60000;

const QString AppId = QStringLiteral(TESSARO_APP_ID);
const QString Version = QStringLiteral(TESSARO_VERSION);
const QString MainTitle = QStringLiteral("Tessaro");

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

// The text of the metainfo's English list items: what the software centre shows as a list.
// The translated items are left out, so that a key they name cannot stand in for one the
// English list has lost.
QStringList MetainfoListItems(const QString &path)
{
    QStringList items;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return items;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"li"
            && !xml.attributes().hasAttribute(QStringLiteral("xml:lang")))
            items << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    return items;
}

// How many of each translatable metainfo element a language has, keyed by element and then by
// language; the English ones are under the empty language.
QHash<QString, QHash<QString, int>> MetainfoLanguages(const QString &path)
{
    QHash<QString, QHash<QString, int>> counts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++counts[xml.name().toString()][xml.attributes().value(QStringLiteral("xml:lang")).toString()];
    return counts;
}

// The languages the game's texts are translated into, as the catalogues name them.
QStringList CatalogueLanguages()
{
    QStringList languages;
    for (const QString &name : QDir(QStringLiteral(TESSARO_SOURCE_DIR "/i18n"))
                                   .entryList({QStringLiteral("tessaro_*.ts")}, QDir::Files))
        if (const QString language = name.mid(8).chopped(3); language != u"en")
            languages << language;
    return languages;
}

// The program and arguments a desktop entry's Exec value names: the file's own escapes undone,
// then split at blanks outside double quotes, where \", \`, \$ and \\ stand for themselves.
QStringList ExecArguments(const QString &value)
{
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        const QChar next = value[++i];
        unescaped += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t')
                   : next == u'r' ? QChar(u'\r') : next;
    }
    QStringList arguments;
    QString argument;
    bool quoted = false, started = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted && c == u'\\' && i + 1 < unescaped.size()) {
            argument += unescaped[++i];
        } else if (c == u'"') {
            quoted = !quoted;
            started = true;
        } else if (c == u' ' && !quoted) {
            if (started)
                arguments << argument;
            argument.clear();
            started = false;
        } else {
            argument += c;
            started = true;
        }
    }
    if (started)
        arguments << argument;
    // %% is a plain %; the game's entry has no other field code.
    for (QString &each : arguments)
        each.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

// The PATH Debian gives a user's desktop session: where a menu entry's bare name is looked up.
const QString SessionPath = QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games");

// The desktop the unpacked or installed game starts on: an X server with no window manager.
constexpr QSize Screen(1024, 768);

// Where the game runs as on a desktop: on this server, through X11.
QProcessEnvironment GameEnvironment(const XDesktop &desktop)
{
    QProcessEnvironment environment = desktop.Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The window system's libraries keep memory until the process ends.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

// The members of an ar archive (a .deb) with their times and owners, read from its headers.
struct ArMember
{
    QString Name;
    qint64 Time;
    int Owner, Group;
};

QList<ArMember> ArMembers(const QString &path, QString &failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("!<arch>\n")) {
        failure = QStringLiteral("not an ar archive");
        return {};
    }
    QList<ArMember> members;
    constexpr qsizetype HeaderSize = 60;
    for (qsizetype at = 8; at + HeaderSize <= bytes.size();) {
        const auto field = [&](int from, int length) { return bytes.mid(at + from, length).trimmed(); };
        members.append({QString::fromLatin1(field(0, 16)).chopped(field(0, 16).endsWith('/') ? 1 : 0),
                        field(16, 12).toLongLong(), field(28, 6).toInt(), field(34, 6).toInt()});
        const qsizetype size = field(48, 10).toLongLong();
        at += HeaderSize + size + size % 2;
    }
    return members;
}

// The name the manual page and the metainfo give a key: the keyboard's own label for Return and
// Escape, Qt's for the others.
QString DocumentedName(const QKeySequence &key)
{
    // The keys as the keyboard's own labels and a player name them.
    static const QHash<QString, QString> spoken = {
        {QStringLiteral("Return"), QStringLiteral("Enter")},
        {QStringLiteral("Esc"), QStringLiteral("Escape")},
        {QStringLiteral("PgUp"), QStringLiteral("Page Up")},
        {QStringLiteral("PgDown"), QStringLiteral("Page Down")},
    };
    const QString name = key.toString(QKeySequence::PortableText);
    return spoken.value(name, name);
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void holdsTheGameAndItsDesktopFilesAndNothingElse();
    void archivesAreMadeAsDebianMakesThemAtTheReleaseDate();
    void controlFieldsNameTheVersionAndTheLibrariesTheGameLinks();
    void gameIsHardenedAndSearchesNoLibraryPathOfItsOwn();
    void waylandPlatformComesWithThePackage();
    void desktopEntryAndMetainfoPointAtWhatThePackageHolds();
    void desktopEntryAndMetainfoSpeakTheGamesLanguages();
    void copyrightFileCarriesTheLicence();
    void manualPageIsACompressedGamesPage();
    void compressedFilesCarryNoTimeNorName();
    void manualPageAndMetainfoNameEveryKeyOfTheGame();
    void unpackedGameShowsItsWindow();
    void installedMenuEntryStartsTheGame_data();
    void installedMenuEntryStartsTheGame();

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

// Guards against a package that differs from one build to the next (times of the build in the
// archives, modes from the builder's umask) and one made unlike Debian's own: gzip where they use
// xz, no ./ folder, files owned by the builder.
void TestPackage::archivesAreMadeAsDebianMakesThemAtTheReleaseDate()
{
    const qint64 releaseTime = TESSARO_SOURCE_DATE_EPOCH;
    // The build's clock, worked out here apart from the build's own arithmetic.
    QCOMPARE(releaseTime, QDate::fromString(QStringLiteral(TESSARO_RELEASE_DATE), Qt::ISODate)
                              .startOfDay(Qt::UTC).toSecsSinceEpoch());
    QString failure;
    const QList<ArMember> members = ArMembers(QStringLiteral(TESSARO_PACKAGE_FILE), failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QStringList names;
    for (const ArMember &member : members) {
        names << member.Name;
        QCOMPARE(member.Time, releaseTime);
        QCOMPARE(member.Owner, 0);
        QCOMPARE(member.Group, 0);
    }
    QCOMPARE(names, (QStringList{QStringLiteral("debian-binary"), QStringLiteral("control.tar.xz"),
                                 QStringLiteral("data.tar.xz")}));

    const ToolRun data = RunTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("dpkg-deb"),
                                 {QStringLiteral("--fsys-tarfile"), QStringLiteral(TESSARO_PACKAGE_FILE)});
    QVERIFY2(data.Failure.isEmpty(), qPrintable(data.Failure));
    QCOMPARE(data.ExitCode, 0);
    QTemporaryDir scratch;
    QFile tarFile(scratch.filePath(QStringLiteral("data.tar")));
    QVERIFY(tarFile.open(QIODevice::WriteOnly));
    tarFile.write(data.Output);
    tarFile.close();
    QProcessEnvironment utc = QProcessEnvironment::systemEnvironment();
    utc.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    const ToolRun listing = RunTool(utc, QStringLiteral("tar"),
                                    {QStringLiteral("--list"), QStringLiteral("--verbose"),
                                     QStringLiteral("--full-time"), QStringLiteral("--numeric-owner"),
                                     QStringLiteral("--file"), tarFile.fileName()});
    QVERIFY2(listing.Failure.isEmpty(), qPrintable(listing.Failure));
    QCOMPARE(listing.ExitCode, 0);

    const QString releaseStamp =
        QDateTime::fromSecsSinceEpoch(releaseTime, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QRegularExpression entry(QStringLiteral("^(\\S+) (\\d+)/(\\d+) +\\d+ (\\S+ \\S+) (.*)$"));
    QStringList paths;
    for (const QByteArray &line : listing.Output.split('\n')) {
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch match = entry.match(QString::fromUtf8(line));
        QVERIFY2(match.hasMatch(), line.constData());
        QVERIFY2(match.captured(2) == u"0" && match.captured(3) == u"0", line.constData());
        QVERIFY2(match.captured(4) == releaseStamp, line.constData());
        // The modes are the package's, whatever the builder's umask: folders and the game open
        // to all, every other file read by all.
        const QString path = match.captured(5);
        const QString mode = path.endsWith(u'/') ? QStringLiteral("drwxr-xr-x")
                             : path == u"./usr/games/tessaro" ? QStringLiteral("-rwxr-xr-x")
                                                              : QStringLiteral("-rw-r--r--");
        QVERIFY2(match.captured(1) == mode, line.constData());
        paths << path;
    }
    QVERIFY(!paths.isEmpty());
    QCOMPARE(paths.first(), QStringLiteral("./"));
    QVERIFY(paths.contains(QStringLiteral("./usr/games/tessaro")));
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

// Guards against a game built without Debian's hardening (relocations left writable, functions
// resolved lazily, stack frames unchecked), against the library search path Qt's project setup
// would give it, and against the compiler's notes left in.
void TestPackage::gameIsHardenedAndSearchesNoLibraryPathOfItsOwn()
{
    const QString game = Unpacked(QStringLiteral("usr/games/tessaro"));
    const auto read = [&](const QString &what) {
        const ToolRun run = RunTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("readelf"),
                                    {QStringLiteral("--wide"), what, game});
        return run.Failure.isEmpty() && run.ExitCode == 0 ? QString::fromUtf8(run.Output) : QString();
    };
    const QString dynamic = read(QStringLiteral("--dynamic"));
    QVERIFY2(!dynamic.isEmpty(), "readelf could not read the game's dynamic section");
    QVERIFY2(!dynamic.contains(QStringLiteral("(RPATH)")) && !dynamic.contains(QStringLiteral("(RUNPATH)")),
             qPrintable(dynamic));
    QVERIFY2(dynamic.contains(QRegularExpression(QStringLiteral("\\(FLAGS\\) +BIND_NOW|\\(FLAGS_1\\) +Flags: .*\\bNOW\\b"))),
             qPrintable(dynamic));
    QVERIFY(read(QStringLiteral("--program-headers")).contains(QStringLiteral("GNU_RELRO")));
    QVERIFY(read(QStringLiteral("--dyn-syms")).contains(QStringLiteral(" __stack_chk_fail@")));
    const QString sections = read(QStringLiteral("--section-headers"));
    QVERIFY(sections.contains(QStringLiteral(" .text ")));
    QVERIFY(!sections.contains(QStringLiteral(" .comment ")));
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

// Guards against a menu entry or software centre page left in English for a language the game
// speaks, and a translated description that lost a paragraph or a key of the list.
void TestPackage::desktopEntryAndMetainfoSpeakTheGamesLanguages()
{
    const QStringList languages = CatalogueLanguages();
    QVERIFY(languages.size() >= 10);
    const QHash<QString, QString> entry =
        DesktopEntry(Unpacked(QStringLiteral("usr/share/applications/%1.desktop").arg(AppId)));
    const QHash<QString, QHash<QString, int>> metainfo =
        MetainfoLanguages(Unpacked(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId)));
    for (const QString &language : languages) {
        for (const char *key : {"GenericName", "Comment", "Keywords"}) {
            const QString localised = QStringLiteral("%1[%2]").arg(QLatin1String(key), language);
            QVERIFY2(!entry.value(localised).isEmpty(), qPrintable(localised + QStringLiteral(" is not in the desktop entry")));
            QVERIFY2(entry.value(localised) != entry.value(QLatin1String(key)), qPrintable(localised + QStringLiteral(" is the English one")));
        }
        for (const char *element : {"summary", "p", "li", "caption"}) {
            const QHash<QString, int> counts = metainfo.value(QLatin1String(element));
            QVERIFY(counts.value(QString()) > 0);
            QVERIFY2(counts.value(language) == counts.value(QString()),
                     qPrintable(QStringLiteral("%1 has %2 <%3> of the English %4")
                                    .arg(language).arg(counts.value(language)).arg(QLatin1String(element))
                                    .arg(counts.value(QString()))));
        }
    }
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

// Guards against a key the game has that its manual page or its software centre entry does not
// name. The keys are the game's own: the shortcuts of the window's actions (the instructions
// shown, so that their Escape is there), the menus' Alt letters and every key the board takes.
// Guards against a compressed manual page or change log that records when and from which file
// it was made, so that two builds give two packages. gzip's header holds a time (bytes 4 to 7)
// and, when flagged, the file's name.
void TestPackage::compressedFilesCarryNoTimeNorName()
{
    QStringList compressed;
    QDirIterator files(FRoot.path(), {QStringLiteral("*.gz")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        compressed << files.next();
    QVERIFY(compressed.size() >= 2); // the manual page and the change log
    for (const QString &path : compressed) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(10);
        QVERIFY2(header.size() == 10 && header.startsWith("\x1f\x8b\x08"), qPrintable(path));
        constexpr char NameFlag = 0x08, CommentFlag = 0x10;
        QVERIFY2(!(header[3] & (NameFlag | CommentFlag)), qPrintable(path + QStringLiteral(" names its file")));
        QVERIFY2(header.mid(4, 4) == QByteArray(4, '\0'), qPrintable(path + QStringLiteral(" records a time")));
    }
}

void TestPackage::manualPageAndMetainfoNameEveryKeyOfTheGame()
{
    QStringList keys;
    {
        GameWindows windows;
        QTest::keyClick(&windows.Form, Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(windows.Form.Panel4->isVisible());
        for (const QAction *action : windows.Form.findChildren<QAction *>())
            for (const QKeySequence &shortcut : action->shortcuts())
                keys << DocumentedName(shortcut);
        keys << QStringLiteral("Alt");
        for (const QAction *menu : windows.Form.MainMenu1->actions())
            if (menu->isVisible() && !QKeySequence::mnemonic(menu->text()).isEmpty())
                keys << DocumentedName(QKeySequence::mnemonic(menu->text()));
    }
    const QMetaEnum allKeys = QMetaEnum::fromType<Qt::Key>();
    for (int i = 0; i < allKeys.keyCount(); ++i)
        for (Qt::KeyboardModifier held : {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier})
            if (BoardKeyOf(allKeys.value(i), held) != BoardKey::None)
                keys << DocumentedName(QKeySequence(QKeyCombination(held, Qt::Key(allKeys.value(i)))));
    keys.removeDuplicates();
    for (const char *key : {"Ctrl+N", "Ctrl+R", "Ctrl+I", "F1", "Escape", "Left", "Space", "Enter", "Alt+G",
                            "Page Up", "Ctrl+Home", "Shift+N", "L"})
        QVERIFY2(keys.contains(QLatin1String(key)), qPrintable(QStringLiteral("the game has no ") + QLatin1String(key)));

    const ToolRun page = RunTool(QProcessEnvironment::systemEnvironment(), QStringLiteral("gzip"),
                                 {QStringLiteral("-dc"), Unpacked(QStringLiteral("usr/share/man/man6/tessaro.6.gz"))});
    QVERIFY2(page.Failure.isEmpty() && page.ExitCode == 0, qPrintable(page.Failure));
    QString pageKeys = QString::fromUtf8(page.Output);
    const qsizetype keysSection = pageKeys.indexOf(QStringLiteral("\n.SH KEYS\n"));
    QVERIFY(keysSection >= 0);
    pageKeys = pageKeys.mid(keysSection);
    pageKeys.truncate(pageKeys.indexOf(QStringLiteral("\n.SH "), 1));
    const QString metainfoKeys =
        MetainfoListItems(Unpacked(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId))).join(u'\n');

    for (const QString &key : keys) {
        const QRegularExpression named(QStringLiteral("(^|[^\\w+])%1($|[^\\w+])").arg(QRegularExpression::escape(key)));
        QVERIFY2(pageKeys.contains(named), qPrintable(key + QStringLiteral(" is not in the manual page's keys")));
        QVERIFY2(metainfoKeys.contains(named), qPrintable(key + QStringLiteral(" is not in the metainfo's list of keys")));
    }
}

// Guards against a packaged executable that does not run outside the build folder, and a window
// that docks cannot match to the menu entry (its class is the entry's StartupWMClass).
void TestPackage::unpackedGameShowsItsWindow()
{
    XDesktop desktop;
    const QString desktopFailure = desktop.Start(Screen);
    QVERIFY2(desktopFailure.isEmpty(), qPrintable(desktopFailure));

    ChildProcess game;
    game.Process.setProcessEnvironment(GameEnvironment(desktop));
    game.Process.setProcessChannelMode(QProcess::ForwardedChannels);
    game.Process.start(Unpacked(QStringLiteral("usr/games/tessaro")), {});
    QVERIFY2(game.Process.waitForStarted(StepTimeoutMs), qPrintable(game.Process.errorString()));
    QString failure;
    const QString window = desktop.WaitForWindow(game.Process, MainTitle, failure, true);
    QVERIFY2(!window.isEmpty(), qPrintable(failure));

    const ToolRun wmClass = RunTool(desktop.Environment(), QStringLiteral("xprop"),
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

void TestPackage::installedMenuEntryStartsTheGame_data()
{
    QTest::addColumn<QString>("destdir");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("byName");

    // Staged as a package is, so nothing lands in the real /usr.
    QTest::newRow("/usr, as the package") << QStringLiteral("staged") << QStringLiteral("/usr") << true;
    QTest::newRow("/usr/local") << QStringLiteral("staged") << QStringLiteral("/usr/local") << true;
    QTest::newRow("~/.local") << QString() << QStringLiteral("home/player/.local") << false;
    // Blanks, quotes and the shell's $ in the path must survive the entry's quoting.
    QTest::newRow("a home folder with blanks and quotes")
        << QString() << QStringLiteral("home/Ann \"Nan\" O'Lee $HOME/.local") << false;
}

// Guards against a menu entry that starts nothing once the game is installed where the session's
// PATH does not reach (`cmake --install --prefix ~/.local`), and against a full path that the
// entry's quoting breaks.
void TestPackage::installedMenuEntryStartsTheGame()
{
    QFETCH(QString, destdir);
    QFETCH(QString, prefix);
    QFETCH(bool, byName);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!destdir.isEmpty())
        environment.insert(QStringLiteral("DESTDIR"), scratch.filePath(destdir));
    else
        prefix = scratch.filePath(prefix);
    const ToolRun install = RunTool(environment, QStringLiteral(TESSARO_CMAKE_COMMAND),
                                    {QStringLiteral("--install"), QStringLiteral(TESSARO_BUILD_DIR),
                                     QStringLiteral("--prefix"), prefix});
    QVERIFY2(install.Failure.isEmpty(), qPrintable(install.Failure));
    QCOMPARE(install.ExitCode, 0);

    const QString root = destdir.isEmpty() ? prefix : scratch.filePath(destdir) + prefix;
    const QString entryFile = root + QStringLiteral("/share/applications/%1.desktop").arg(AppId);
    const ToolRun validate = RunTool(environment, QStringLiteral("desktop-file-validate"), {entryFile});
    QVERIFY2(validate.Failure.isEmpty(), qPrintable(validate.Failure));
    QVERIFY2(validate.ExitCode == 0 && validate.Output.isEmpty(), validate.Output.constData());

    const QStringList command = ExecArguments(DesktopEntry(entryFile).value(QStringLiteral("Exec")));
    if (byName) {
        QCOMPARE(command, QStringList{QStringLiteral("tessaro")});
        QVERIFY(QFileInfo(root + QStringLiteral("/games/tessaro")).isExecutable());
        return;
    }
    QCOMPARE(command, QStringList{prefix + QStringLiteral("/games/tessaro")});

    // Started as a desktop starts it: from the entry's command, with the session's PATH.
    XDesktop desktop;
    const QString desktopFailure = desktop.Start(Screen);
    QVERIFY2(desktopFailure.isEmpty(), qPrintable(desktopFailure));
    QProcessEnvironment gameEnvironment = GameEnvironment(desktop);
    gameEnvironment.insert(QStringLiteral("PATH"), SessionPath);
    ChildProcess game;
    game.Process.setProcessEnvironment(gameEnvironment);
    game.Process.setProcessChannelMode(QProcess::ForwardedChannels);
    // A bare name is looked up on that PATH, as the desktop looks it up.
    const QString program = command.first().contains(u'/')
                                ? command.first()
                                : QStandardPaths::findExecutable(command.first(), SessionPath.split(u':'));
    QVERIFY2(!program.isEmpty(), qPrintable(command.first() + QStringLiteral(" is not on the session's PATH")));
    game.Process.start(program, command.mid(1));
    QVERIFY2(game.Process.waitForStarted(StepTimeoutMs), qPrintable(game.Process.errorString()));
    QString failure;
    QVERIFY2(!desktop.WaitForWindow(game.Process, MainTitle, failure, true).isEmpty(), qPrintable(failure));
}

QTEST_MAIN(TestPackage)
#include "tst_package.moc"
