// How a level map goes onto the disk, from what stands at the chosen name. The writing itself is
// the system's own: mapfile_unix.cpp and mapfile_windows.cpp.
#include "designer/mapfile.h"

// Splits an export into a decision and an action: the chosen name is examined once, the findings
// alone settle the way to write, and the matching system routine works from those same findings.
WritePlan HowToWrite(const MapTarget &target)
{
    if (!target.Unusable.isEmpty())
        return {WriteWay::Refuse, target.Unusable};
    // Asked before the folder is considered, since a POSIX rename needs only the folder's leave
    // and would replace even a write-protected file.
    if (!target.FileRefusal.isEmpty())
        return {WriteWay::Refuse, target.FileRefusal};
    switch (target.What) {
    case MapTarget::Pipe:
    case MapTarget::Device:
        return {WriteWay::Direct, {}};
    case MapTarget::Nothing:
        if (!target.FolderRefusal.isEmpty())
            return {WriteWay::Refuse, target.FolderRefusal};
        return {WriteWay::ThroughTemporary, {}};
    case MapTarget::File:
        break;
    }
    // A file with two names goes in place even in a writable folder: a rename would leave the old
    // content under the other name.
    if (target.FolderRefusal.isEmpty() && !target.HardLinked && target.OwnerCanBeGiven)
        return {WriteWay::ThroughTemporary, {}};
    return {WriteWay::InPlace, {}};
}

std::optional<QString> WriteLevelMap(const QString &path, const QByteArray &text)
{
    const MapTarget target = MapFileSystem::Examine(path);
    const WritePlan plan = HowToWrite(target);
    switch (plan.Way) {
    case WriteWay::Refuse:
        return plan.Reason;
    case WriteWay::Direct:
        return MapFileSystem::WriteDirectly(target, text);
    case WriteWay::InPlace:
        return MapFileSystem::WriteInPlace(target, text);
    case WriteWay::ThroughTemporary:
        break;
    }
    return MapFileSystem::ReplaceThroughTemporary(target, text);
}
