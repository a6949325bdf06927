// Putting a level map on a Windows disk: whole or not at all, into the file the chosen name leads
// to, which keeps its security, attributes, creation time and other names.
#include "designer/mapfile.h"

#include "designer/devicename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <windows.h>

std::wstring MapFileSystem::Native(const QString &path)
{
    QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    if (native.size() >= MAX_PATH && !native.startsWith(QLatin1String("\\\\?\\"))) {
        native = native.startsWith(QLatin1String("\\\\")) ? QLatin1String("\\\\?\\UNC\\") + native.mid(2)
                                                          : QLatin1String("\\\\?\\") + native;
    }
    return native.toStdWString();
}

namespace {

using MapFileSystem::Native;

// The path Windows names a file by, without the long-path prefix.
QString FromNative(const wchar_t *path)
{
    QString plain = QString::fromWCharArray(path);
    if (plain.startsWith(QLatin1String("\\\\?\\UNC\\")))
        plain = QLatin1String("\\\\") + plain.mid(8);
    else if (plain.startsWith(QLatin1String("\\\\?\\")))
        plain = plain.mid(4);
    return QDir::fromNativeSeparators(plain);
}

// The system's words for `error`, without the full stop the failure's sentence adds itself.
QString Reason(DWORD error)
{
    wchar_t *text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString reason = text ? QString::fromWCharArray(text).trimmed()
                          : QStringLiteral("Windows error %1").arg(error);
    LocalFree(text);
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

// The reason with the thing that gave it, so the author knows whether the folder or the file
// said no.
QString Named(DWORD error, const char *what, const QString &path)
{
    return QStringLiteral("%1 (%2 %3)").arg(Reason(error), QLatin1String(what), QDir::toNativeSeparators(path));
}

class Handle
{
public:
    explicit Handle(HANDLE handle) : H(handle) {}
    ~Handle()
    {
        if (Open())
            CloseHandle(H);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    bool Open() const { return H != INVALID_HANDLE_VALUE; }

    HANDLE H;
};

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// ERROR_DIRECTORY_NOT_SUPPORTED, newer than MinGW's headers: "An operation is not supported on a
// directory."
constexpr DWORD DirectoryNotSupported = 336;

HANDLE OpenExisting(const QString &path, DWORD access, DWORD flags = FILE_ATTRIBUTE_NORMAL)
{
    return CreateFileW(Native(path).c_str(), access, ShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
}

// Why the file can't be written, or nothing: read-only, or kept from the author by its
// security or by a program that holds it open.
QString FileRefusal(const QString &path, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return Named(ERROR_ACCESS_DENIED, "the file", path);
    const Handle writable(OpenExisting(path, GENERIC_WRITE));
    return writable.Open() ? QString() : Named(GetLastError(), "the file", path);
}

} // namespace

MapTarget MapFileSystem::Examine(const QString &chosen)
{
    MapTarget target;
    target.Path = QFileInfo(chosen).absoluteFilePath();
    target.Folder = QFileInfo(target.Path).absolutePath();
    // Such a name opens the device in any folder: the map would go nowhere, or to a printer.
    if (const QString device = DeviceNamed(QFileInfo(target.Path).fileName()); !device.isEmpty()) {
        target.Unusable = DeviceNameRefusal(device);
        return target;
    }
    // Every link on the way is followed: what stands at the name is asked of the file itself.
    const Handle file(OpenExisting(target.Path, 0, FILE_FLAG_BACKUP_SEMANTICS));
    if (!file.Open()) {
        const DWORD error = GetLastError();
        const bool link = GetFileAttributesW(Native(target.Path).c_str()) != INVALID_FILE_ATTRIBUTES;
        if (link)
            target.Unusable = Named(error, "the link", target.Path);
        else if (error == ERROR_PATH_NOT_FOUND)
            target.Unusable = Named(error, "the folder", target.Folder);
        else if (error != ERROR_FILE_NOT_FOUND)
            target.Unusable = Named(error, "the file", target.Path);
        return target;
    }
    std::wstring final(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file.H, final.data(), DWORD(final.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length > 0 && length < final.size()) {
        target.Path = FromNative(final.c_str());
        target.Folder = QFileInfo(target.Path).absolutePath();
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file.H) != FILE_TYPE_DISK) {
        target.What = GetFileType(file.H) == FILE_TYPE_PIPE ? MapTarget::Pipe : MapTarget::Device;
    } else if (!GetFileInformationByHandle(file.H, &information)) {
        target.Unusable = Named(GetLastError(), "the file", target.Path);
    } else if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        target.Unusable = Named(DirectoryNotSupported, "the folder", target.Path);
    } else {
        target.What = MapTarget::File;
        target.HardLinked = information.nNumberOfLinks > 1;
        target.FileRefusal = FileRefusal(target.Path, information.dwFileAttributes);
    }
    return target;
}

namespace {

// Writes until every byte is out; gives the error, or 0.
DWORD WriteAll(HANDLE file, const QByteArray &text)
{
    for (qsizetype done = 0; done < text.size();) {
        DWORD written = 0;
        if (!WriteFile(file, text.constData() + done, DWORD(text.size() - done), &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        done += written;
    }
    return 0;
}

// Sets the file's end at `size`; gives the error, or 0.
DWORD EndAt(HANDLE file, qint64 size)
{
    LARGE_INTEGER position{};
    position.QuadPart = size;
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN) || !SetEndOfFile(file))
        return GetLastError();
    return 0;
}

std::optional<QString> Failed(DWORD error)
{
    if (error == 0)
        return std::nullopt;
    return Reason(error);
}

} // namespace

// A pipe or a device takes the map as it is.
std::optional<QString> MapFileSystem::WriteDirectly(const MapTarget &target, const QByteArray &text)
{
    const Handle file(OpenExisting(target.Path, GENERIC_WRITE));
    if (!file.Open())
        return Named(GetLastError(), "the file", target.Path);
    return Failed(WriteAll(file.H, text));
}

// Over the old content: the room for the whole map is made first, so that a full disk stops the
// export while the old content is still whole.
std::optional<QString> MapFileSystem::WriteInPlace(const MapTarget &target, const QByteArray &text)
{
    const Handle file(OpenExisting(target.Path, GENERIC_READ | GENERIC_WRITE));
    if (!file.Open())
        return Named(GetLastError(), "the file", target.Path);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.H, &size))
        return Failed(GetLastError());
    if (size.QuadPart < text.size()) {
        if (const DWORD error = EndAt(file.H, text.size()))
            return Failed(error);
    }
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file.H, start, nullptr, FILE_BEGIN))
        return Failed(GetLastError());
    if (const DWORD error = WriteAll(file.H, text))
        return Failed(error);
    // A longer old file leaves no tail behind the map.
    if (const DWORD error = EndAt(file.H, text.size()))
        return Failed(error);
    return Failed(FlushFileBuffers(file.H) ? 0 : GetLastError());
}

namespace {

// The first `room` characters of a name, less the first half of a pair they would cut in two.
QString CutName(const QString &name, qsizetype room)
{
    if (name.size() <= room)
        return name;
    qsizetype end = std::max<qsizetype>(room, 0);
    if (end > 0 && name[end - 1].isHighSurrogate())
        --end;
    return name.left(end);
}

// A new file beside the target, with a name no one else has; it is removed again unless it
// takes the target's name. Its name is the target's behind a dot and before a random number,
// with as much of the target's name as the longest name (255 characters) leaves room for, so that
// any name the folder takes has a temporary file too.
class Temporary
{
public:
    explicit Temporary(const MapTarget &target)
    {
        const QString stem = CutName(QFileInfo(target.Path).fileName(), LongestName - Dots - RandomDigits);
        for (int tries = 0; tries < 100 && Error == ERROR_FILE_EXISTS; ++tries) {
            Path = target.Folder + QStringLiteral("/.") + stem + u'.'
                + QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(RandomDigits, u'0');
            File = CreateFileW(Native(Path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            Error = File == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        }
        if (Error)
            Path.clear();
    }
    ~Temporary()
    {
        Close();
        if (!Path.isEmpty())
            DeleteFileW(Native(Path).c_str());
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    // Flushes to the disk and closes, where a delayed failure shows at last. Gives the error, or 0.
    DWORD Finish()
    {
        const DWORD flushed = FlushFileBuffers(File) ? 0 : GetLastError();
        const DWORD closed = Close() ? 0 : GetLastError();
        return flushed ? flushed : closed;
    }

    // The old file's security, attributes, creation time and short name stay with its name.
    // Gives the error, or 0.
    DWORD TakeNameOf(const MapTarget &target)
    {
        const bool done = target.What == MapTarget::File
            ? ReplaceFileW(Native(target.Path).c_str(), Native(Path).c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
            : MoveFileExW(Native(Path).c_str(), Native(target.Path).c_str(), MOVEFILE_WRITE_THROUGH);
        if (done) {
            Path.clear();
            return 0;
        }
        const DWORD error = GetLastError();
        // Windows took the old file away but could not give the new one its name: the map goes
        // there as it is, or stays where it is, never lost with the old file.
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
            if (MoveFileExW(Native(Path).c_str(), Native(target.Path).c_str(), MOVEFILE_WRITE_THROUGH)) {
                Path.clear();
                return 0;
            }
            Stranded = std::exchange(Path, QString());
        }
        return error;
    }

    static constexpr qsizetype LongestName = 255;
    // The dot before the name and the one before the number.
    static constexpr qsizetype Dots = 2;
    static constexpr qsizetype RandomDigits = 8;
    // ERROR_FILE_EXISTS until a name no one has is found; then 0, or why the folder took no file.
    DWORD Error = ERROR_FILE_EXISTS;
    HANDLE File = INVALID_HANDLE_VALUE;
    QString Path;
    // Where the map stayed when the old file was gone and the new one could not take its name.
    QString Stranded;

private:
    bool Close()
    {
        if (File == INVALID_HANDLE_VALUE)
            return true;
        return CloseHandle(std::exchange(File, INVALID_HANDLE_VALUE));
    }
};

} // namespace

std::optional<QString> MapFileSystem::ReplaceThroughTemporary(const MapTarget &target, const QByteArray &text)
{
    Temporary file(target);
    if (file.Error)
        return Named(file.Error, "the folder", target.Folder);
    if (const DWORD error = WriteAll(file.File, text))
        return Failed(error);
    if (const DWORD error = file.Finish())
        return Failed(error);
    if (const DWORD error = file.TakeNameOf(target)) {
        if (!file.Stranded.isEmpty())
            return Named(error, "the map is kept in", file.Stranded);
        return error == ERROR_ACCESS_DENIED ? Named(error, "the folder", target.Folder) : Failed(error);
    }
    return std::nullopt;
}
