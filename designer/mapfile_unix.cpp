// Putting a level map on a POSIX disk: whole or not at all, into the file the chosen name leads
// to, which keeps its mode bits, owner, group and other names, and never waiting on a reader.
#include "designer/mapfile.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QByteArray Encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The system's reason for `error`, with the thing that gave it, so the author knows whether the
// folder or the file said no.
QString Named(int error, const char *what, const QString &path)
{
    return QStringLiteral("%1 (%2 %3)")
        .arg(qt_error_string(error), QLatin1String(what), QDir::toNativeSeparators(path));
}

// Why the author may not do `access` to `path`, or nothing when they may. Asked with the
// effective ids, the ones every open and rename is judged by.
QString Refusal(const QString &path, int access, const char *what)
{
    if (faccessat(AT_FDCWD, Encoded(path).constData(), access, AT_EACCESS) == 0)
        return {};
    return Named(errno, what, path);
}

// Anyone may give their own file a group they belong to; only root may give it another owner.
bool OwnerCanBeGiven(uid_t owner, gid_t group)
{
    if (geteuid() == 0)
        return true;
    if (owner != geteuid())
        return false;
    if (group == getegid())
        return true;
    std::vector<gid_t> groups(std::max(getgroups(0, nullptr), 0));
    const int count = getgroups(int(groups.size()), groups.data());
    return count >= 0 && std::find(groups.begin(), groups.begin() + count, group) != groups.begin() + count;
}

} // namespace

MapTarget MapFileSystem::Examine(const QString &chosen)
{
    MapTarget target;
    target.Path = QFileInfo(chosen).absoluteFilePath();
    target.Folder = QFileInfo(target.Path).absolutePath();
    struct stat status {};
    if (lstat(Encoded(target.Path).constData(), &status) != 0) {
        if (errno == ENOENT)
            target.FolderRefusal = Refusal(target.Folder, W_OK | X_OK, "the folder");
        else
            target.Unusable = Named(errno, "the file", target.Path);
        return target;
    }
    if (S_ISLNK(status.st_mode)) {
        // The whole chain is followed; a loop or a link to nothing is the system's to name.
        char *resolved = realpath(Encoded(target.Path).constData(), nullptr);
        const bool found = resolved && stat(resolved, &status) == 0;
        const int error = errno;
        if (found)
            target.Path = QFile::decodeName(resolved);
        std::free(resolved);
        if (!found) {
            target.Unusable = Named(error, "the link", target.Path);
            return target;
        }
        target.Folder = QFileInfo(target.Path).absolutePath();
    }
    if (S_ISDIR(status.st_mode)) {
        target.Unusable = Named(EISDIR, "the folder", target.Path);
        return target;
    }
    target.What = S_ISREG(status.st_mode)    ? MapTarget::File
                  : S_ISFIFO(status.st_mode) ? MapTarget::Pipe
                                             : MapTarget::Device;
    target.FileRefusal = Refusal(target.Path, W_OK, "the file");
    target.FolderRefusal = Refusal(target.Folder, W_OK | X_OK, "the folder");
    target.HardLinked = status.st_nlink > 1;
    target.OwnerCanBeGiven = OwnerCanBeGiven(status.st_uid, status.st_gid);
    target.Mode = status.st_mode & 07777;
    target.Owner = status.st_uid;
    target.Group = status.st_gid;
    return target;
}

namespace {

// Writes until every byte is out: a short write is tried again, so a failure gives its reason.
// Gives the error, or 0.
int WriteAll(int fd, const QByteArray &text)
{
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t written = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        done += written;
    }
    return 0;
}

// Flushes to the disk and closes, where a delayed failure shows at last. Gives the error, or 0.
int Finish(int &fd)
{
    const int synced = fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    fd = -1;
    return synced ? synced : closed;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : Fd(fd) {}
    ~Descriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int Fd;
};

std::optional<QString> Failed(int error)
{
    if (error == 0)
        return std::nullopt;
    return qt_error_string(error);
}

} // namespace

// Opening a pipe would otherwise wait for a reader, and writing to a full one for it to read.
std::optional<QString> MapFileSystem::WriteDirectly(const MapTarget &target, const QByteArray &text)
{
    Descriptor file(open(Encoded(target.Path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd < 0) {
        if (errno == ENXIO && target.What == MapTarget::Pipe)
            return QStringLiteral("no one is reading it");
        return Named(errno, "the file", target.Path);
    }
    if (const int error = WriteToReader(file.Fd, text))
        return Failed(error);
    return Failed(::close(std::exchange(file.Fd, -1)) == 0 ? 0 : errno);
}

// Over the old content: the room for the whole map is made first, so that a full disk or a
// size limit stops the export while the old content is still whole.
std::optional<QString> MapFileSystem::WriteInPlace(const MapTarget &target, const QByteArray &text)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && limit.rlim_cur < rlim_t(text.size()))
        return Failed(EFBIG);
    Descriptor file(open(Encoded(target.Path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd < 0)
        return Named(errno, "the file", target.Path);
#ifdef Q_OS_LINUX
    // A file system that can't set room aside still takes the map, as it would take it from any
    // editor; that is the one case where a full disk can cut the old content short.
    const int reserved = posix_fallocate(file.Fd, 0, text.size());
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
        return Failed(reserved);
#endif
    if (const int error = WriteAll(file.Fd, text))
        return Failed(error);
    // A longer old file leaves no tail behind the map.
    if (ftruncate(file.Fd, text.size()) != 0)
        return Failed(errno);
    return Failed(Finish(file.Fd));
}

namespace {

// The longest name the folder takes for a file.
qsizetype LongestName(const QByteArray &folder)
{
    const long longest = pathconf(folder.constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : qsizetype(NAME_MAX);
}

// The longest path the system takes for a file in the folder, its ending zero not counted.
qsizetype LongestPath(const QByteArray &folder)
{
    const long longest = pathconf(folder.constData(), _PC_PATH_MAX);
    return (longest > 0 ? qsizetype(longest) : qsizetype(PATH_MAX)) - 1;
}

// The first `room` bytes of a name, less the start of a character they would cut in two.
QByteArray CutName(const QByteArray &name, qsizetype room)
{
    if (name.size() <= room)
        return name;
    qsizetype end = std::max<qsizetype>(room, 0);
    while (end > 0 && (uchar(name[end]) & 0xC0) == 0x80)
        --end;
    return name.left(end);
}

// A new file beside the target, with a name no one else has; it is removed again unless it
// takes the target's name. Its name is the target's behind a dot and before a random number,
// with as much of the target's name as the folder's longest name and the system's longest path
// leave room for. Where not even the dots and the number fit, there is no temporary file
// (Error is ENAMETOOLONG) and the map is written in place.
class Temporary
{
public:
    Temporary(const MapTarget &target, mode_t mode)
    {
        const QByteArray folder = Encoded(target.Folder);
        const qsizetype room = std::min(LongestName(folder),
                                        LongestPath(folder) - folder.size() - 1)
                               - Dots - RandomDigits;
        if (room < 0) {
            Error = ENAMETOOLONG;
            return;
        }
        const QByteArray stem = CutName(Encoded(QFileInfo(target.Path).fileName()), room);
        for (int tries = 0; tries < 100 && Error == EEXIST; ++tries) {
            Path = folder + "/." + stem + '.'
                + QByteArray::number(QRandomGenerator::global()->generate(), 16)
                      .rightJustified(RandomDigits, '0');
            Fd = open(Path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
            Error = Fd < 0 ? errno : 0;
        }
        if (Error)
            Path.clear();
    }
    ~Temporary()
    {
        if (Fd >= 0)
            ::close(Fd);
        if (!Path.isEmpty())
            unlink(Path.constData());
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    // Gives the error, or 0.
    int TakeNameOf(const QString &target)
    {
        if (const int error = Finish(Fd))
            return error;
        if (rename(Path.constData(), Encoded(target).constData()) != 0)
            return errno;
        Path.clear();
        return 0;
    }

    // The dot before the name and the one before the number.
    static constexpr qsizetype Dots = 2;
    static constexpr qsizetype RandomDigits = 8;
    // EEXIST until a name no one has is found; then 0, or why the folder took no new file.
    int Error = EEXIST;
    int Fd = -1;
    QByteArray Path;
};

} // namespace

namespace {

// A new file made at its own name, with the usual permissions; should the map not go in whole,
// the file goes again.
std::optional<QString> WriteNew(const MapTarget &target, const QByteArray &text)
{
    const QByteArray path = Encoded(target.Path);
    Descriptor file(open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.Fd < 0)
        return Named(errno, "the folder", target.Folder);
    int error = WriteAll(file.Fd, text);
    if (!error)
        error = Finish(file.Fd);
    if (error)
        unlink(path.constData());
    return Failed(error);
}

} // namespace

// The new file takes the old one's owner, group and mode bits before its content, so it is
// never readable by anyone the old file kept out. A new file has the usual permissions.
std::optional<QString> MapFileSystem::ReplaceThroughTemporary(const MapTarget &target, const QByteArray &text)
{
    const bool replacing = target.What == MapTarget::File;
    std::optional<Temporary> file(std::in_place, target, replacing ? 0600 : 0666);
    // A path at the system's limit leaves no room beside it: the map goes straight in.
    if (file->Error == ENAMETOOLONG) {
        file.reset();
        return replacing ? WriteInPlace(target, text) : WriteNew(target, text);
    }
    if (file->Error)
        return Named(file->Error, "the folder", target.Folder);
    if (replacing) {
        // Where the system won't give the owner after all, writing in place keeps it.
        if (fchown(file->Fd, target.Owner, target.Group) != 0) {
            if (errno != EPERM)
                return Failed(errno);
            file.reset();
            return WriteInPlace(target, text);
        }
        if (fchmod(file->Fd, target.Mode) != 0)
            return Failed(errno);
    }
    if (const int error = WriteAll(file->Fd, text))
        return Failed(error);
    if (const int error = file->TakeNameOf(target.Path))
        return error == EACCES || error == EPERM ? Named(error, "the folder", target.Folder)
                                                 : Failed(error);
    return std::nullopt;
}

// A reader that leaves while the map is on its way raises SIGPIPE, which would end the game and
// lose the board. The signal is held back and taken away, so the write just fails with EPIPE.
int WriteToReader(int fd, const QByteArray &text)
{
    sigset_t brokenPipe, before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    const int error = WriteAll(fd, text);
    sigset_t pending;
    int taken = 0;
    if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1)
        sigwait(&brokenPipe, &taken);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return error;
}
