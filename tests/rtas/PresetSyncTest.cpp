// The preset export puts each file on the disk before it gives the file its name, and the folder
// after: this test program wraps fsync to see which files and folders are synced, and when.
#include "engine/bank/Document.h"
#include "restore/FactoryPresetExport.h"
#include "tests/rtas/ScopedCommonFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

/** One fsync: the inode synced and, for a folder, the names it held at that moment. */
struct SyncRecord
{
    // The inode identifies the file apart from its name, which it gets only later.
    ino_t inode = 0;
    bool isFolder = false;
    // For a folder, its entries at the moment of the sync; empty for a file.
    std::vector<std::string> names;
};

std::mutex syncLogLock;
std::vector<SyncRecord>* syncLog = nullptr;   // under syncLogLock; recording while set

// Resolves the descriptor's path through its /proc/self/fd link and lists that folder, including
// "." and "..". It gives an empty list if the link can't be read.
std::vector<std::string> namesInFolder (int fd)
{
    std::vector<std::string> names;
    char path[64];
    char target[4096];
    std::snprintf (path, sizeof (path), "/proc/self/fd/%d", fd);
    // One byte is kept free for the terminator added below.
    const auto length = ::readlink (path, target, sizeof (target) - 1);

    if (length <= 0)
        return names;

    target[length] = 0;

    if (auto* folder = ::opendir (target))
    {
        while (auto* entry = ::readdir (folder))
            names.emplace_back (entry->d_name);

        ::closedir (folder);
    }

    return names;
}

void recordSync (int fd)
{
    // The lock is held while checking the log and appending, so syncs from any thread are recorded
    // whole.
    const std::lock_guard<std::mutex> lock (syncLogLock);
    struct stat info {};

    if (syncLog == nullptr || ::fstat (fd, &info) != 0)
        return;

    const bool isFolder = S_ISDIR (info.st_mode);
    syncLog->push_back ({ info.st_ino, isFolder, isFolder ? namesInFolder (fd) : std::vector<std::string>() });
}

} // namespace

// Replaces fsync in this test program: it records the call, then forwards it to the next
// definition found through RTLD_NEXT, which is looked up once, so the sync still happens.
extern "C" int fsync (int fd)
{
    using Fsync = int (*) (int);
    static const auto systemFsync = reinterpret_cast<Fsync> (::dlsym (RTLD_NEXT, "fsync"));

    recordSync (fd);
    return systemFsync (fd);
}

namespace tl::test
{

TEST (PresetSync, EachFileIsOnTheDiskBeforeItsNameAndTheFolderAfter)
{
    const ScopedCommonFiles commonFiles;
    const auto folder = commonFiles.getPresetFolder();
    const auto factory = std::make_unique<Document>();
    std::vector<SyncRecord> log;

    {
        const std::lock_guard<std::mutex> lock (syncLogLock);
        // Recording is on only while the export runs.
        syncLog = &log;
    }

    exportPresetsAsTfx (*factory, folder);

    {
        const std::lock_guard<std::mutex> lock (syncLogLock);
        syncLog = nullptr;
    }

    for (int k = 0; k < kNumPrograms; ++k)
    {
        const auto file = folder.getChildFile (getPresetFileName (k, factory->getProgramName (k)));
        const auto name = file.getFileName().toStdString();
        struct stat info {};
        ASSERT_EQ (::stat (file.getFullPathName().toRawUTF8(), &info), 0) << name;

        const auto isThisFile = [&] (const SyncRecord& r) { return ! r.isFolder && r.inode == info.st_ino; };
        const auto namesIt = [&] (const SyncRecord& r) { return r.isFolder && std::find (r.names.begin(), r.names.end(), name) != r.names.end(); };

        // For each file, its first data sync splits the log.
        const auto dataSynced = std::find_if (log.begin(), log.end(), isThisFile);
        ASSERT_NE (dataSynced, log.end()) << name << ": its data was never synced";
        // No folder sync before that point may list the file's name.
        EXPECT_TRUE (std::none_of (log.begin(), dataSynced, namesIt)) << name << ": named before its data was on the disk";
        // Some folder sync at or after that point must list the name.
        EXPECT_TRUE (std::any_of (dataSynced, log.end(), namesIt)) << name << ": the folder was not synced after the name was given";
    }
}

} // namespace tl::test
