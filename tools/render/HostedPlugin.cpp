/*
 * Loads a VST plug-in from a library file through JUCE's VST hosting, applies a program and
 * parameter values to the instance, and builds a one-line description of it. loadVstPlugin comes
 * first and returns the instance together with the description it was created from. applySettings
 * and describePlugin then work on that instance. Failures come back through the caller's error
 * string, with an empty result or false.
 */
#include "tools/render/HostedPlugin.h"

namespace tl::render
{

LoadedPlugin loadVstPlugin (const juce::File& library, double sampleRate, int blockSize, juce::String& error)
{
    // Checking for the file first gives a missing path its own message, not the "not a VST 2.4
    // plug-in" one below.
    if (! library.existsAsFile())
    {
        error = "no such file: " + library.getFullPathName();
        return {};
    }

    juce::VSTPluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    // The library may declare several plug-in types; only the first one found is created.
    format.findAllTypesForFile (found, library.getFullPathName());

    if (found.isEmpty())
    {
        error = library.getFullPathName() + " is not a VST 2.4 plug-in (a .so library with a VSTPluginMain entry)";
        return {};
    }

    // createInstanceFromDescription may fill error itself; a null instance means creation failed.
    LoadedPlugin loaded { format.createInstanceFromDescription (*found[0], sampleRate, blockSize, error), *found[0] };

    // The fallback message is written only when the format gave no reason, so its own explanation
    // is kept.
    if (loaded.instance == nullptr && error.isEmpty())
        error = "the plug-in in " + library.getFullPathName() + " cannot be created";

    return loaded;
}

bool applySettings (juce::AudioPluginInstance& plugin, std::optional<int> program,
                    const std::vector<std::pair<int, float>>& parameters, juce::String& error)
{
    const int numPrograms = plugin.getNumPrograms();
    const int numParameters = plugin.getParameters().size();

    // Every index is checked before anything is changed, so a bad one leaves the plug-in as it
    // was; only the upper bound is tested, and the parser only produces indices from 0.
    if (program && *program >= numPrograms)
    {
        error = "--program " + juce::String (*program) + ": the plug-in has " + juce::String (numPrograms) + " programs";
        return false;
    }

    for (const auto& [index, value] : parameters)
    {
        if (index >= numParameters)
        {
            error = "--param " + juce::String (index) + ": the plug-in has " + juce::String (numParameters) + " parameters";
            return false;
        }
    }

    // The program is selected first and the parameters set after it, so the given values are the
    // ones left in place. Repeated indices are set in order, so the last value for an index stays.
    if (program)
        plugin.setCurrentProgram (*program);

    for (const auto& [index, value] : parameters)
        plugin.getParameters()[index]->setValue (value);

    return true;
}

juce::String describePlugin (const LoadedPlugin& plugin)
{
    const auto& description = plugin.description;
    // Needs a non-null instance, as returned by a successful loadVstPlugin.
    return description.descriptiveName + " " + description.version + " by " + description.manufacturerName
           + " (" + description.category + "), "
           + juce::String (plugin.instance->getParameters().size()) + " parameters, "
           + juce::String (plugin.instance->getNumPrograms()) + " programs";
}

} // namespace tl::render
