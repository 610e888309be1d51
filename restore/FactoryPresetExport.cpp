#include "restore/FactoryPresetExport.h"

#include "engine/bank/Document.h"
#include "engine/constants/ProductIdentity.h"
#include "platform/rtas/RtasSettingsChunk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace tl
{

const char* const commonFilesVariable = "PULSEMOLD_COMMON_FILES";

namespace
{
    constexpr int presetFileSize = rtas::chunkHeaderSize + kBankSize;   // 78844 bytes
    constexpr int firstValueInBank = 4 + kRecordHeaderBytes;            // record 1's values, after the bank version

    juce::File getCommonFilesFolder()
    {
        const auto chosen = juce::SystemStats::getEnvironmentVariable (commonFilesVariable, {});

        if (chosen.isNotEmpty())
            return juce::File::getCurrentWorkingDirectory().getChildFile (chosen);

        const auto dataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});

        if (juce::File::isAbsolutePath (dataHome))
            return juce::File (dataHome);

        return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".local/share");
    }

    bool isUnsafeInFileName (juce::juce_wchar c) noexcept
    {
        return c == '/' || c == '\\' || c < 0x20 || (c >= 0x7f && c < 0xa0);
    }

    /** The file for program k: the bank's bytes with program k's values in record 1, behind the
        settings-chunk header named after program k. `bankBytes` is the whole bank as written. */
    void fillPresetFile (juce::MemoryBlock& file, const juce::MemoryBlock& bankBytes, const Document& bank,
                         int k, const juce::String& name)
    {
        file.setSize ((size_t) presetFileSize);
        auto* bytes = static_cast<std::uint8_t*> (file.getData());

        rtas::writeSettingsChunkHeader (bytes, presetFileSize,
                                        { identity::manufacturerCode, identity::plugInCode, identity::rtasTypeCode },
                                        name);
        bankBytes.copyTo (bytes + rtas::chunkHeaderSize, 0, bankBytes.getSize());
        std::memcpy (bytes + rtas::chunkHeaderSize + firstValueInBank, bank.getProgram (k) + kRecordHeaderBytes,
                     (size_t) kNumParameters * sizeof (float));
    }

    /** Asks the system to put a file's data, or a folder's names, on the disk now. */
    bool syncToDisk (const juce::File& fileOrFolder)
    {
        const int fd = ::open (fileOrFolder.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC);

        if (fd < 0)
            return false;

        const bool synced = ::fsync (fd) == 0;
        ::close (fd);
        return synced;
    }

    /** Writes the file under a temporary name beside it, and gives it its name only once it is
        complete, read-only and on the disk; the folder is synced after the name is given, so
        that after a power cut the name either is missing or names the whole file. The
        temporary is removed whatever happens. */
    MoveResult writeWholeFile (const juce::File& file, const juce::MemoryBlock& contents)
    {
        const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
        const auto& partial = temporary.getFile();

        {
            juce::FileOutputStream out (partial);

            if (out.failedToOpen() || ! out.write (contents.getData(), contents.getSize()))
                return MoveResult::failed;

            out.flush();

            if (out.getStatus().failed())
                return MoveResult::failed;
        }

        // Closing may still lose data that the stream took: the size on disk is what counts.
        if (partial.getSize() != (juce::int64) contents.getSize())
            return MoveResult::failed;

        partial.setReadOnly (true);   // when the mode cannot be changed, the file stays writable

        if (! syncToDisk (partial))
            return MoveResult::failed;

        const auto result = moveWithoutReplacing (partial, file);

        if (result == MoveResult::moved)
            syncToDisk (file.getParentDirectory());   // nothing better to do when this fails

        return result;
    }
}

juce::File getPresetFolder()
{
    return getCommonFilesFolder().getChildFile ("Digidesign").getChildFile ("DAE")
                                 .getChildFile ("Plug-In Settings").getChildFile (identity::plugInName);
}

juce::String getPresetFileName (int program, const juce::String& name)
{
    juce::String safeName;

    for (auto p = name.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        safeName << (isUnsafeInFileName (c) ? juce::juce_wchar ('_') : c);
    }

    // No ".." either, not even with the extension's dot: the name stays one plain file name.
    safeName = safeName.replace ("..", "__");

    if (safeName.endsWithChar ('.'))
        safeName = safeName.dropLastCharacters (1) + "_";

    return juce::String (program + 1).paddedLeft ('0', 2) + " " + safeName + ".tfx";
}

MoveResult moveWithoutReplacing (const juce::File& from, const juce::File& to)
{
    // A hard link is made only under a free name, in one step; the temporary name then goes.
    if (::link (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) != 0)
        return errno == EEXIST ? MoveResult::targetExists : MoveResult::failed;

    ::unlink (from.getFullPathName().toRawUTF8());
    return MoveResult::moved;
}

void exportPresetsAsTfx (const Document& bank, const juce::File& folder)
{
    juce::MemoryBlock bankBytes;
    bank.writeBank (bankBytes);
    juce::MemoryBlock contents;

    for (int k = 0; k < kNumPrograms; ++k)
    {
        const auto name = bank.getProgramName (k);
        const auto file = folder.getChildFile (getPresetFileName (k, name));

        folder.createDirectory();   // with its missing parents; a failure shows when the file is written

        // The first file present tells that an earlier run got this far: nothing is ever replaced.
        if (file.exists() || file.isSymbolicLink())
            return;

        fillPresetFile (contents, bankBytes, bank, k, name);

        // Something that appeared at the path meanwhile ends the export like a file found above;
        // a file that could not be written is skipped (a later run stops at the first file present).
        if (writeWholeFile (file, contents) == MoveResult::targetExists)
            return;
    }
}

void exportFactoryPresetsAsTfx()
{
    // A bank of its own: the processor's programs and the user's edits are never read.
    const auto factoryBank = std::make_unique<Document>();
    exportPresetsAsTfx (*factoryBank, getPresetFolder());
}

} // namespace tl
