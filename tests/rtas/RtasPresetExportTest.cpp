// The factory presets that Pulsemold_RTAS32 writes when an instance is made through its exports:
// 16 read-only settings files, written once, each restoring its program; the VST deliverable writes none.
#include "engine/bank/Document.h"
#include "engine/bank/LittleEndian.h"
#include "tests/platform/Vst2Loader.h"
#include "tests/rtas/RtasHost.h"
#include "tests/rtas/ScopedCommonFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

namespace tl::test
{
namespace
{

// The chunk type used to restore a preset file.
constexpr std::uint32_t juceChunk = TL_RTAS_CODE ('j', 'u', 'c', 'e');

// Program k's name is factoryNames[k - 1]. The names are used exactly as the file names need them,
// spelling included.
const char* const factoryNames[] = {
    "Extract the One", "Extract the Snare", "Ramp Up", "Rhythm 1", "Ryhthm 2", "Stop'n'Go", "Spikes",
    "Sidechain Soft 1", "Sidechain Soft 2", "Sidechain Full 1", "Sidechain Full 2", "Slow and Shy",
    "Tonal Destruction", "Saw Destruction", "Shrill", "Init"
};

// The result of stat is ignored. Because info is zeroed, a missing file reads as mode 0, inode 0
// and time 0.
struct stat statOf (const juce::File& file)
{
    struct stat info {};
    stat (file.getFullPathName().toRawUTF8(), &info);
    return info;
}

// The file's whole contents, so they can be compared byte for byte with a chunk.
std::vector<std::uint8_t> readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    const auto* data = static_cast<const std::uint8_t*> (block.getData());
    return { data, data + block.getSize() };
}

class RtasPresetExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Instances, and with them the preset files, need the loaded routine table.
        ASSERT_TRUE (library.isLoaded()) << library.getError();
    }

    /** Program k's file (k from 1), as Pro Tools finds it in the settings folder. */
    juce::File fileOf (int k) const
    {
        // For example, k = 6 gives "06 Stop'n'Go.tfx": the number padded to two digits, a space,
        // the name and ".tfx".
        return folder.getChildFile (juce::String (k).paddedLeft ('0', 2) + " " + factoryNames[k - 1] + ".tfx");
    }

    int countEntries() const
    {
        // The "*" pattern with files and directories counts every entry, so any extra file or
        // folder changes the count.
        return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*");   // hidden ones too
    }

    /** An instance made and deleted, as a host does when it scans or opens a session. */
    void makeInstance()
    {
        // Created and destroyed within this scope, so the export runs with no instance left
        // afterwards.
        RtasInstance plugIn (library);
        ASSERT_NE (plugIn.get(), nullptr);
    }

    ScopedCommonFiles commonFiles;
    // It is initialised from commonFiles, which is declared first and so already exists.
    const juce::File folder = commonFiles.getPresetFolder();
    RtasLibrary library { TL_RTAS_PLUGIN_FILE };
};

//==============================================================================
TEST_F (RtasPresetExportTest, TheFirstInstanceWritesSixteenReadOnlyFiles)
{
    // The folder must be absent beforehand, so the files below can only come from this instance.
    ASSERT_FALSE (folder.exists());
    makeInstance();

    EXPECT_EQ (countEntries(), 16) << "the files and nothing else";

    for (int k = 1; k <= 16; ++k)
    {
        const auto file = fileOf (k);
        SCOPED_TRACE (file.getFileName());
        ASSERT_TRUE (file.existsAsFile());
        // 0222 covers the write bits of owner, group and others; all of them must be clear.
        EXPECT_EQ (statOf (file).st_mode & 0222, 0u) << "read-only";

        const auto bytes = readBytes (file);
        // Each file is a complete settings chunk of 78844 bytes with the chunk's header.
        ASSERT_EQ (bytes.size(), 78844u);
        EXPECT_EQ (le::readInt32 (bytes.data()), 78844);
        EXPECT_EQ (le::readInt32 (bytes.data() + 4), 0);
        EXPECT_EQ (std::string (bytes.begin() + 8, bytes.begin() + 24), "TolvTLP1jcaajuce");

        std::string name (factoryNames[k - 1]);
        // The program's own name, padded with NULs to 32 bytes. For example, "Init" is followed by
        // 28 zero bytes.
        EXPECT_EQ (std::string (bytes.begin() + 24, bytes.begin() + 56), name + std::string (32 - name.size(), '\0'));
        // A version-6 bank follows the header.
        EXPECT_EQ (le::readInt32 (bytes.data() + 56), 6);
    }
}

TEST_F (RtasPresetExportTest, LaterInstancesWriteNothing)
{
    makeInstance();
    // A replaced file would usually get a new inode, and a rewritten one a new modification time.
    // The set of inode and nanosecond pairs catches either change.
    std::set<std::pair<ino_t, long>> before;
    for (int k = 1; k <= 16; ++k)
        before.insert ({ statOf (fileOf (k)).st_ino, statOf (fileOf (k)).st_mtim.tv_nsec });

    makeInstance();
    makeInstance();

    std::set<std::pair<ino_t, long>> after;
    for (int k = 1; k <= 16; ++k)
        after.insert ({ statOf (fileOf (k)).st_ino, statOf (fileOf (k)).st_mtim.tv_nsec });

    EXPECT_EQ (after, before);
    EXPECT_EQ (countEntries(), 16);
}

TEST_F (RtasPresetExportTest, OnlyFilesBeforeTheFirstOnePresentAreWrittenAgain)
{
    struct Case { std::vector<int> deleted; std::vector<int> writtenAgain; };
    // The export walks files 01 to 16 and stops at the first one present. Deleting 05 changes
    // nothing because 01 still exists. Deleting 01 and 03 brings back only 01, because 02 stops
    // the walk.
    const Case cases[] = {
        { { 5 },    {} },       // file 01 ends the export at once
        { { 1 },    { 1 } },
        { { 1, 3 }, { 1 } },    // file 02 ends it: 03 stays missing
    };

    for (const auto& c : cases)
    {
        // Each case starts from an empty folder, with a full export made first.
        folder.deleteRecursively();
        makeInstance();

        for (int k : c.deleted)
            ASSERT_TRUE (fileOf (k).deleteFile());

        makeInstance();

        for (int k : c.deleted)
        {
            const bool expected = std::find (c.writtenAgain.begin(), c.writtenAgain.end(), k) != c.writtenAgain.end();
            EXPECT_EQ (fileOf (k).existsAsFile(), expected) << "file " << k << " after deleting " << c.deleted.size();

            if (expected)
            {
                // A file written again has the full chunk size.
                EXPECT_EQ (fileOf (k).getSize(), 78844);
            }
        }

        // The entries counted are the 16 files minus those deleted and not written again. For
        // example, the third case gives 16 - (2 - 1) = 15.
        EXPECT_EQ (countEntries(), 16 - (int) (c.deleted.size() - c.writtenAgain.size()));
    }
}

TEST_F (RtasPresetExportTest, TheFileOfProgramSixRestoresStopNGo)
{
    makeInstance();
    const auto file = readBytes (fileOf (6));
    ASSERT_EQ (file.size(), 78844u);

    // The factory values that the file for program 6 is checked against.
    const Document factory;
    RtasInstance restored (library);
    // The file is restored through setChunk, as a host would load it.
    ASSERT_EQ (restored.setChunk (file, juceChunk), TL_RTAS_OK);

    // Record 1 holds Stop'n'Go's values under its own name, and a new instance plays record 1:
    // the same parameters as an instance given Stop'n'Go's values by hand.
    RtasInstance stopNGo (library);
    RtasInstance extractTheOne (library);
    int differing = 0;

    for (int i = 0; i < kNumParameters; ++i)
        stopNGo.setValue (i + 2, factory.getValue (5, i));

    for (int c = 2; c < 2 + kNumParameters; ++c)
    {
        ASSERT_EQ (restored.getValue (c), stopNGo.getValue (c)) << "parameter " << c - 2;
        // Counts the parameters that differ from an untouched instance, which proves the restore
        // changed something.
        differing += restored.getValue (c) != extractTheOne.getValue (c);
    }

    EXPECT_GT (differing, 0);
    const auto chunk = restored.getChunk();
    // The header name comes from record 1, which now holds Stop'n'Go's values under the name of
    // the current program.
    EXPECT_EQ (std::string (chunk.begin() + 24, chunk.begin() + 56), "Extract the One" + std::string (17, '\0'))
        << "the current program's name, from the bank's record 1";

    // It sounds like Stop'n'Go set up by hand.
    restored.prepare();
    stopNGo.prepare();
    const auto input = makeConstant (512, 1.0f);

    // Three blocks, so any difference in state that builds up over blocks would also show.
    for (int block = 0; block < 3; ++block)
        EXPECT_EQ (restored.process (input), stopNGo.process (input)) << "block " << block;
}

TEST_F (RtasPresetExportTest, TheVstDeliverableWritesNoPresets)
{
    {
        // The inner scope unloads the VST library before the folder is checked.
        Vst2Plugin vst (TL_VST_PLUGIN_FILE);
        ASSERT_TRUE (vst.isLoaded()) << vst.getError();
    }

    // No folder was created under the common files root.
    EXPECT_FALSE (commonFiles.getRoot().getChildFile ("Digidesign").exists());
}

} // namespace
} // namespace tl::test
