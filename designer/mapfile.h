// Putting a level map on disk: whole or not at all, into the file the chosen name leads to, which
// stays the same file to everyone else (its protection, owner, group and other names), and never
// waiting on another program.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

// What stands at the name the author chose, with every symbolic link followed.
struct MapTarget
{
    enum Kind { Nothing, File, Pipe, Device };
    Kind What = Nothing;
    // The file the name leads to and the folder it is in.
    QString Path;
    QString Folder;
    // Each is the system's reason and what gave it, or empty: the name leads nowhere or to
    // something no map can go in (a loop of links, a folder); the file can't be written; the
    // folder can't take a new file.
    QString Unusable;
    QString FileRefusal;
    QString FolderRefusal;
    // A file with other names, or with an owner or group the author can't give a new file, is
    // only the same file afterwards if it is written where it is.
    bool HardLinked = false;
    bool OwnerCanBeGiven = true;
    // What the file is now, for the file that replaces it.
    unsigned Mode = 0;
    unsigned Owner = 0;
    unsigned Group = 0;
};

enum class WriteWay {
    // Into a new file beside the old one, which then takes its name: all or nothing.
    ThroughTemporary,
    // Over the old content, once the room for the whole map is made sure of.
    InPlace,
    // Handed to the pipe or device as it is.
    Direct,
    Refuse,
};

struct WritePlan
{
    WriteWay Way;
    // Why the export is refused.
    QString Reason;
};

// How the map goes into `target`: the old file is replaced only where the new one can be the
// same file in every respect, and written in place where it can't but may be written.
WritePlan HowToWrite(const MapTarget &target);

#ifdef Q_OS_UNIX
// Writes `text` to a pipe or device open for writing. A reader that has left makes the write fail
// with EPIPE, never raise the signal that would end the game and lose the board. Gives the
// error, or 0.
int WriteToReader(int fd, const QByteArray &text);
#endif

// Puts `text` into the file at `path` whole or not at all. Gives the reason when it can't.
std::optional<QString> WriteLevelMap(const QString &path, const QByteArray &text);

// The system's own side, one file for each kind of system: mapfile_unix.cpp, mapfile_windows.cpp.
namespace MapFileSystem {

// What stands at the name the author chose, every link followed.
MapTarget Examine(const QString &chosen);

// The ways HowToWrite chooses from; each gives the reason when it fails.
std::optional<QString> WriteDirectly(const MapTarget &target, const QByteArray &text);
std::optional<QString> WriteInPlace(const MapTarget &target, const QByteArray &text);
std::optional<QString> ReplaceThroughTemporary(const MapTarget &target, const QByteArray &text);

#ifdef Q_OS_WIN
// A path as Windows takes it, in its own separators: a path of MAX_PATH characters or more with
// the prefix that lifts the old limit, which Windows would otherwise enforce.
std::wstring Native(const QString &path);
#endif

} // namespace MapFileSystem
