// The RTAS deliverable's factory presets: each of the 16 factory programs as a Pro Tools settings
// file (".tfx") in the plug-in settings folder, written once per machine when the processor is built.
#pragma once

#include <juce_core/juce_core.h>

namespace tl
{

class Document;

/** Set to a folder, this environment variable takes the place of the Common Files folder (tests use
    it so that they never write into the user's home folder). */
extern const char* const commonFilesVariable;   // "PULSEMOLD_COMMON_FILES"

/** The folder of the settings files: the Common Files folder followed by "Digidesign/DAE/Plug-In
    Settings/Pulsemold3". On Linux the Common Files folder is $PULSEMOLD_COMMON_FILES when set,
    otherwise the user's data folder: $XDG_DATA_HOME when it is an absolute path, else
    ~/.local/share. */
juce::File getPresetFolder();

/** Writes every factory program that has no file yet, in program order, into getPresetFolder().
    Called at the end of the RTAS processor's constructor; reports nothing. */
void exportFactoryPresetsAsTfx();

/** The export itself, for the programs of any bank into any folder: for program k (0..15) the file
    getPresetFileName (k, name), holding the settings-chunk header named after program k and the
    bank with program k's values in record 1 (which keeps its own version and name).
    - Anything already at a program's path ends the whole export: existing files are never
      replaced, and the first file present tells that an earlier run has written them.
    - Each file is written under a temporary name in the same folder, checked for its full size,
      marked read-only and synced to the disk, and only then given its name (the folder is synced
      after), so a file is there complete or not at all, even after a power cut.
    - A program whose file cannot be written is skipped and the export goes on. A later run
      writes it only when no file before it exists: once file 01 is there, every later run
      stops at once and a skipped file stays missing. */
void exportPresetsAsTfx (const Document& bank, const juce::File& folder);

/** "NN Name.tfx" for program `program` (0..15, written 01..16). Path separators, control
    characters, ".." and a dot ending the name become '_', so that a name can never lead out of
    the folder. */
juce::String getPresetFileName (int program, const juce::String& name);

enum class MoveResult
{
    moved,          // `to` now names the file; `from` is gone
    targetExists,   // something already has the name `to`: left as it was, and so is `from`
    failed          // not moved for another reason
};

/** Gives the file `from` the name `to` (in the same file system) unless that name is taken. The
    test and the move are one step, so a file that appears meanwhile is never replaced either. */
MoveResult moveWithoutReplacing (const juce::File& from, const juce::File& to);

} // namespace tl
