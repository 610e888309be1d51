// A fresh temporary folder that stands in for the Common Files folder while a test runs, through
// the variable the preset export reads: no test ever writes into the real home folder.
#pragma once

#include "restore/FactoryPresetExport.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace tl::test
{

class ScopedCommonFiles
{
public:
    ScopedCommonFiles()
    {
        if (const char* value = std::getenv (commonFilesVariable))
            previous = value;

        setenv (commonFilesVariable, root.getFullPathName().toRawUTF8(), 1);
    }

    ~ScopedCommonFiles()
    {
        if (previous.has_value())
            setenv (commonFilesVariable, previous->c_str(), 1);
        else
            unsetenv (commonFilesVariable);

        root.deleteRecursively();
    }

    const juce::File& getRoot() const noexcept  { return root; }

    /** Where the settings files go: the root followed by Digidesign/DAE/Plug-In Settings/Pulsemold3. */
    juce::File getPresetFolder() const          { return tl::getPresetFolder(); }

    ScopedCommonFiles (const ScopedCommonFiles&) = delete;
    ScopedCommonFiles& operator= (const ScopedCommonFiles&) = delete;

private:
    /** A new folder of a name no other process can get at the same time. */
    static juce::File makeUniqueFolder()
    {
        auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory)
                           .getChildFile ("common-files-XXXXXX").getFullPathName().toStdString();
        if (mkdtemp (pattern.data()) == nullptr)
            throw std::runtime_error ("no temporary folder for the Common Files folder");   // never fall back to the home folder

        return juce::File (pattern);
    }

    const juce::File root = makeUniqueFolder();
    std::optional<std::string> previous;
};

} // namespace tl::test
