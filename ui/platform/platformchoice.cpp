// The windowing platform the game opens on, and what it says when there is none.
#include "ui/platform/platformchoice.h"

#include "ui/words/shownwords.h"

#include <QGuiApplication>
#include <QList>
#include <QMessageLogContext>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char Wayland[] = "wayland";
constexpr char X11[] = "xcb";

// The platform's name in one entry of a platform list, without its arguments.
QByteArray PlatformName(const QByteArray &entry)
{
    const qsizetype arguments = entry.indexOf(':');
    return (arguments < 0 ? entry : entry.left(arguments)).trimmed().toLower();
}

// An entry with the blanks around its name dropped; its arguments stay as they are.
QByteArray TrimmedEntry(const QByteArray &entry)
{
    const qsizetype arguments = entry.indexOf(':');
    if (arguments < 0)
        return entry.trimmed();
    return entry.left(arguments).trimmed() + entry.mid(arguments);
}

bool IsWayland(const QByteArray &name)
{
    return name.startsWith(Wayland);
}

// Whether the environment names a Wayland socket: WAYLAND_DISPLAY as a path of its own, or a
// display's name in the runtime folder. Without either there is no Wayland display to find, and
// its library would say so on its own, over the game's one line.
bool WaylandSocketNamed()
{
    return qEnvironmentVariable("WAYLAND_DISPLAY").startsWith(u'/')
        || !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
}

QString Where(const QByteArray &name, const TPlatformOptions &options)
{
    if (IsWayland(name)) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return WaylandPlace(display.isEmpty() ? QStringLiteral("wayland-0") : display);
    }
    if (name == X11) {
        const QString display = options.Display.isEmpty() ? qEnvironmentVariable("DISPLAY")
                                                          : QString::fromLocal8Bit(options.Display);
        return X11Place(display);
    }
    return QString::fromLocal8Bit(name);
}

// What Qt says while it tries the platforms is held back and passed on once one of them works.
// Should none work, the player gets one line instead of each platform's failure and Qt's abort.
struct THeldMessage
{
    QtMsgType Type;
    QByteArray File, Function, Category;
    int Line;
    QString Text;
};

QtMessageHandler PreviousHandler = nullptr;
QByteArray PlatformsTried;
TPlatformOptions OptionsGiven;
QMutex HeldLock;
QList<THeldMessage> Held;

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
        std::fprintf(stderr, "%s\n", NoPlatformText(PlatformsTried, OptionsGiven).toLocal8Bit().constData());
        std::fflush(stderr);
        // Qt is half made: nothing is left to tidy up that the system does not.
        std::_Exit(1);
    }
    const QMutexLocker lock(&HeldLock);
    Held.append({type, context.file, context.function, context.category, context.line, text});
}

void PassHeldMessagesOn()
{
    const QMutexLocker lock(&HeldLock);
    for (const THeldMessage &message : std::as_const(Held)) {
        const QMessageLogContext context(message.File.isNull() ? nullptr : message.File.constData(),
                                         message.Line,
                                         message.Function.isNull() ? nullptr : message.Function.constData(),
                                         message.Category.isNull() ? nullptr : message.Category.constData());
        PreviousHandler(message.Type, context, message.Text);
    }
    Held.clear();
}

} // namespace

namespace {

// The option a word of the command line names, as the field that takes its value; null for any
// other word.
QByteArray TPlatformOptions::*OptionNamed(const QByteArray &word)
{
    if (word == "-platform" || word == "--platform")
        return &TPlatformOptions::Platform;
    if (word == "-display" || word == "--display")
        return &TPlatformOptions::Display;
    return nullptr;
}

} // namespace

TPlatformOptions PlatformOptions(int argc, const char *const *argv)
{
    TPlatformOptions options;
    for (int k = 1; k + 1 < argc; ++k)
        if (const auto field = OptionNamed(argv[k]))
            options.*field = QByteArray(argv[k + 1]).trimmed();
    return options;
}

QByteArray PlatformsToTry(const TPlatformOptions &options)
{
    if (!options.Platform.isEmpty())
        return options.Platform;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String(Wayland);
    QList<QByteArray> platforms;
    for (const QByteArray &entry : qgetenv(PlatformVariable).split(';'))
        if (!PlatformName(entry).isEmpty())
            platforms << TrimmedEntry(entry);
    if (platforms.isEmpty() && wayland && !qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << X11;
    QList<QByteArray> names;
    for (const QByteArray &entry : std::as_const(platforms))
        names << PlatformName(entry);
    const bool waylandPossible = WaylandSocketNamed();
    for (const QByteArray &next : wayland ? QList<QByteArray>{Wayland, X11} : QList<QByteArray>{X11, Wayland}) {
        const bool tried = next == Wayland ? std::any_of(names.begin(), names.end(), IsWayland)
                                           : names.contains(next);
        if (!tried && (next != Wayland || waylandPossible))
            platforms << next;
    }
    return platforms.join(';');
}

QString NoPlatformText(const QByteArray &platformsTried, const TPlatformOptions &options)
{
    QStringList places;
    for (const QByteArray &entry : platformsTried.split(';'))
        if (!PlatformName(entry).isEmpty())
            places << Where(PlatformName(entry), options);
    return NoWindowText(places);
}

TPlatformChoice::TPlatformChoice(int argc, char **argv)
{
    OptionsGiven = PlatformOptions(argc, argv);
    // Reserved, so that argv's pointers into the kept values stay good.
    FTrimmedArguments.reserve(std::max(argc, 0));
    for (int k = 1; k + 1 < argc; ++k) {
        if (!OptionNamed(argv[k]))
            continue;
        FTrimmedArguments.push_back(QByteArray(argv[k + 1]).trimmed());
        argv[k + 1] = FTrimmedArguments.back().data();
    }
    if (qEnvironmentVariableIsSet(PlatformVariable))
        FPlayersSetting = qgetenv(PlatformVariable);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    PlatformsTried = PlatformsToTry(OptionsGiven);
    qputenv(PlatformVariable, PlatformsTried);
#else
    // Other systems have one platform, and Qt's own choice is it.
    PlatformsTried = FPlayersSetting.value_or(QByteArray());
#endif
    PreviousHandler = qInstallMessageHandler(HoldMessage);
}

TPlatformChoice::~TPlatformChoice()
{
    if (!FStarted)
        Started();
}

void TPlatformChoice::Started()
{
    FStarted = true;
    qInstallMessageHandler(PreviousHandler);
    if (FPlayersSetting)
        qputenv(PlatformVariable, *FPlayersSetting);
    else
        qunsetenv(PlatformVariable);
    PassHeldMessagesOn();
}
