// The factory preset export on its own: file names, the folder, each file's bank, and the faults it
// must not have (names leading out of the folder, half-written files, replaced files).
#include "engine/bank/Document.h"
#include "engine/bank/LittleEndian.h"
#include "restore/FactoryPresetExport.h"
#include "tests/rtas/ScopedCommonFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tl::test
{
namespace
{

/** Sets (or with null unsets) an environment variable while it lives. */
class ScopedVariable
{
public:
    // Keeps the old value before changing the variable, so the destructor can restore it, or unset
    // it if it was unset.
    ScopedVariable (const char* variableName, const char* value) : name (variableName)
    {
        if (const char* old = std::getenv (name))
            previous = old;

        if (value != nullptr)
            setenv (name, value, 1);
        else
            unsetenv (name);
    }

    ~ScopedVariable()
    {
        if (previous.has_value())
            setenv (name, previous->c_str(), 1);
        else
            unsetenv (name);
    }

private:
    // Only the pointer is kept, so the caller's string must outlive the object.
    const char* name;
    std::optional<std::string> previous;
};

juce::Array<juce::File> listEntries (const juce::File& folder)
{
    return folder.findChildFiles (juce::File::findFilesAndDirectories, false);   // hidden ones too
}

/** The program-k file's bank read back into a Document. */
std::unique_ptr<Document> readPresetBank (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    auto bank = std::make_unique<Document>();

    // Only a file of exactly 56 header bytes plus one bank is copied in; any other size leaves the
    // Document as it was constructed, so the comparisons fail.
    if (bytes.getSize() == 56 + (size_t) kBankSize)
        bytes.copyTo (bank->getBankData(), 56, (size_t) kBankSize);

    return bank;
}

bool isReadOnly (const juce::File& file)
{
    struct stat info {};
    // Read-only means no write bit for owner, group or others; a failed stat counts as not
    // read-only.
    return stat (file.getFullPathName().toRawUTF8(), &info) == 0 && (info.st_mode & 0222) == 0;
}

class FactoryPresetExportTest : public ::testing::Test
{
protected:
    juce::File fileOf (int k) const   { return folder.getChildFile (getPresetFileName (k, factory->getProgramName (k))); }

    // Declared before folder, so it is initialized before folder is computed from it.
    ScopedCommonFiles commonFiles;
    const juce::File folder = commonFiles.getPresetFolder();
    // The reference for names and values that the factory export's files are compared with.
    const std::unique_ptr<Document> factory = std::make_unique<Document>();
};

//==============================================================================
TEST (PresetFileNameTest, NumberSpaceStoredNameAndExtension)
{
    struct Case { int program; const char* name; const char* expected; };
    // Numbers are one-based and two-digit (0 gives "01"). Slashes, backslashes, tab and newline
    // become underscores, as do the dots in "../", "..." and the trailing dot of "Vol.", while the
    // dot in "v1.5" and non-ASCII letters stay.
    const Case cases[] = {
        { 0,  "Extract the One",   "01 Extract the One.tfx" },
        { 4,  "Ryhthm 2",          "05 Ryhthm 2.tfx" },
        { 5,  "Stop'n'Go",         "06 Stop'n'Go.tfx" },
        { 15, "Init",              "16 Init.tfx" },
        { 9,  "",                  "10 .tfx" },
        // Nothing in a name leads out of the folder or splits the name into folders.
        { 2,  "../../escape",      "03 ______escape.tfx" },
        { 3,  "a/b\\c",            "04 a_b_c.tfx" },
        { 6,  "tab\there\nline",   "07 tab_here_line.tfx" },
        { 7,  "...",               "08 ___.tfx" },
        { 8,  "Vol.",              "09 Vol_.tfx" },
        { 10, "v1.5 \xc3\xa9t\xc3\xa9", "11 v1.5 \xc3\xa9t\xc3\xa9.tfx" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (getPresetFileName (c.program, juce::String::fromUTF8 (c.name)), juce::String::fromUTF8 (c.expected)) << c.name;
}

TEST (PresetFolderTest, CommonFilesFolderFromTheVariableElseTheUsersDataFolder)
{
    struct Case { const char* commonFiles; const char* dataHome; const char* expected; };
    // A non-empty Common Files variable wins; otherwise an absolute XDG_DATA_HOME is used; a
    // relative or unset one falls back to HOME/.local/share. The same subpath is always appended.
    const Case cases[] = {
        { "/srv/common", "/x/data", "/srv/common" },
        { nullptr,       "/x/data", "/x/data" },
        { "",            "/x/data", "/x/data" },
        { nullptr,       "relative/data", "/home/tester/.local/share" },
        { nullptr,       nullptr,   "/home/tester/.local/share" },
    };

    // A fixed HOME makes the fallback path predictable.
    const ScopedVariable home ("HOME", "/home/tester");

    for (const auto& c : cases)
    {
        // Both variables are set for this case only and restored at the end of each iteration.
        const ScopedVariable commonFiles (commonFilesVariable, c.commonFiles);
        const ScopedVariable dataHome ("XDG_DATA_HOME", c.dataHome);

        EXPECT_EQ (getPresetFolder().getFullPathName(),
                   juce::String (c.expected) + "/Digidesign/DAE/Plug-In Settings/Pulsemold3")
            << (c.commonFiles != nullptr ? c.commonFiles : "(unset)") << ", " << (c.dataHome != nullptr ? c.dataHome : "(unset)");
    }
}

//==============================================================================
TEST_F (FactoryPresetExportTest, EachFileHoldsTheBankWithItsProgramInRecordOne)
{
    exportFactoryPresetsAsTfx();

    for (int k = 0; k < kNumPrograms; ++k)
    {
        const auto bank = readPresetBank (fileOf (k));
        SCOPED_TRACE (factory->getProgramName (k));

        // Each file holds a version-6 bank; record 1 keeps the version and name of program 1 but
        // carries program k's values.
        EXPECT_EQ (le::readInt32 (bank->getBankData()), 6);
        EXPECT_EQ (le::readInt32 (bank->getProgram (0)), le::readInt32 (factory->getProgram (0))) << "record 1 keeps its version";
        EXPECT_EQ (bank->getProgramName (0), "Extract the One") << "and its name";

        for (int i = 0; i < kNumParameters; ++i)
            ASSERT_EQ (bank->getValue (0, i), factory->getValue (k, i)) << "value " << i;

        // Every record after the first is identical to the factory's.
        for (int p = 1; p < kNumPrograms; ++p)
            ASSERT_EQ (std::memcmp (bank->getProgram (p), factory->getProgram (p), (size_t) kRecordSize), 0) << "record " << p + 1;
    }
}

TEST_F (FactoryPresetExportTest, ANameCannotLeadOutOfTheFolder)
{
    Document bank;
    bank.setProgramName (2, "../../escape");
    bank.setProgramName (3, "sub/folder");
    exportPresetsAsTfx (bank, folder);

    // Only the export's files are in the folder, and nothing escaped to the levels above it.
    EXPECT_EQ (listEntries (folder).size(), 16);
    EXPECT_TRUE (folder.getChildFile ("03 ______escape.tfx").existsAsFile());
    EXPECT_TRUE (folder.getChildFile ("04 sub_folder.tfx").existsAsFile());
    EXPECT_EQ (listEntries (commonFiles.getRoot()).size(), 1) << "nothing beside Digidesign";
    EXPECT_EQ (listEntries (folder.getParentDirectory()).size(), 1) << "nothing beside Pulsemold3";

    juce::MemoryBlock file;
    folder.getChildFile ("03 ______escape.tfx").loadFileAsData (file);
    // The header's name at byte 24 keeps the program's own name, unchanged by the file name rules.
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (file.getData()) + 24), "../../escape")
        << "the header keeps the program's own name";
}

TEST_F (FactoryPresetExportTest, WhatIsAlreadyThereEndsTheExportAndIsNeverReplaced)
{
    struct Case { const char* what; int taken; bool asFolder; };
    const Case cases[] = {
        { "a folder at program 1's path", 0, true },
        { "a file at program 3's path",   2, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        folder.deleteRecursively();
        folder.createDirectory();

        const auto taken = fileOf (c.taken);
        // Program 1's name is taken by a folder, and program 3's by a file saying "mine".
        ASSERT_TRUE (c.asFolder ? taken.createDirectory().wasOk() : taken.replaceWithText ("mine"));

        exportFactoryPresetsAsTfx();

        for (int k = 0; k < kNumPrograms; ++k)
        {
            if (k != c.taken)
            {
                // The export stops at the taken name. For example, with program 3 taken, programs
                // 1 and 2 are written and programs 4 onward are not.
                EXPECT_EQ (fileOf (k).existsAsFile(), k < c.taken) << "program " << k + 1;
            }
        }

        EXPECT_TRUE (c.asFolder ? taken.isDirectory() : taken.loadFileAsString() == "mine");
    }
}

TEST_F (FactoryPresetExportTest, ASettingsFolderThatCannotBeMadeWritesNothingAndALaterRunRetries)
{
    // The Common Files folder holds a file where "Digidesign" should be: nothing can be created
    // below it, whoever runs the test (file modes do not stop root).
    const auto blocker = commonFiles.getRoot().getChildFile ("Digidesign");
    ASSERT_TRUE (blocker.replaceWithText ("in the way"));

    exportFactoryPresetsAsTfx();
    EXPECT_EQ (listEntries (commonFiles.getRoot()).size(), 1);

    ASSERT_TRUE (blocker.deleteFile());
    // After the blocker is removed, a second export writes every file, so the failed run left
    // nothing that prevents a retry.
    exportFactoryPresetsAsTfx();
    EXPECT_EQ (listEntries (folder).size(), 16);
}

TEST_F (FactoryPresetExportTest, AWriteCutShortLeavesNoFileAndALaterRunRetries)
{
    // In a child process whose files may not grow beyond 40000 bytes, every write stops half-way.
    const pid_t child = fork();
    ASSERT_GE (child, 0);

    if (child == 0)
    {
        signal (SIGXFSZ, SIG_IGN);   // a write past the limit fails instead of ending the process
        const rlimit limit { 40000, 40000 };
        // Limits the size of any file this child writes to 40000 bytes.
        setrlimit (RLIMIT_FSIZE, &limit);
        exportFactoryPresetsAsTfx();
        // _exit ends the child without running the destructors and exit handlers it inherited from
        // the test process through fork.
        _exit (0);
    }

    int status = 0;
    ASSERT_EQ (waitpid (child, &status, 0), child);
    // The child must have ended normally, so the export handled the failed writes without
    // aborting.
    ASSERT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);
    EXPECT_EQ (listEntries (folder).size(), 0) << "neither a half file nor a temporary is left";

    exportFactoryPresetsAsTfx();
    EXPECT_EQ (listEntries (folder).size(), 16);

    for (int k = 0; k < kNumPrograms; ++k)
    {
        // Every file written on the retry has its full size and is read-only.
        EXPECT_EQ (fileOf (k).getSize(), 78844);
        EXPECT_TRUE (isReadOnly (fileOf (k)));
    }
}

//==============================================================================
TEST_F (FactoryPresetExportTest, MovingIntoPlaceNeverReplacesWhatHasTheName)
{
    folder.createDirectory();
    const auto source = folder.getChildFile ("new");
    const auto target = folder.getChildFile ("target");

    struct Case { const char* what; std::function<void()> makeTarget; MoveResult expected; };
    const Case cases[] = {
        { "a file",           [&] { target.replaceWithText ("old"); },                       MoveResult::targetExists },
        { "a folder",         [&] { target.createDirectory(); },                             MoveResult::targetExists },
        { "a dangling link",  [&] { folder.getChildFile ("gone").createSymbolicLink (target, true); }, MoveResult::targetExists },
        { "nothing",          [] {},                                                         MoveResult::moved },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case starts from an empty folder.
        folder.deleteRecursively();
        folder.createDirectory();
        ASSERT_TRUE (source.replaceWithText ("new"));
        c.makeTarget();

        EXPECT_EQ (moveWithoutReplacing (source, target), c.expected);

        if (c.expected == MoveResult::moved)
        {
            EXPECT_FALSE (source.exists());
            EXPECT_EQ (target.loadFileAsString(), "new");
        }
        else
        {
            EXPECT_EQ (source.loadFileAsString(), "new");
            // The target's contents stay as they were; a folder or a dangling link reads as no
            // text.
            EXPECT_NE (target.loadFileAsString(), "new");
        }
    }
}

TEST_F (FactoryPresetExportTest, MovingAFileThatIsNotThereFails)
{
    folder.createDirectory();
    // A missing source fails and creates no target.
    EXPECT_EQ (moveWithoutReplacing (folder.getChildFile ("missing"), folder.getChildFile ("target")), MoveResult::failed);
    EXPECT_FALSE (folder.getChildFile ("target").exists());
}

} // namespace
} // namespace tl::test
