// Loading a VST 2.4 plug-in through JUCE's own hosting classes, and setting it up for a render:
// program, parameters, offline processing and the play head.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tl::render
{

struct LoadedPlugin
{
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::PluginDescription description;
};

/** Loads the plug-in in a library, or says why it cannot. Message thread. */
LoadedPlugin loadVstPlugin (const juce::File& library, double sampleRate, int blockSize, juce::String& error);

/** Selects the program (when given) and then sets the parameters; a program or parameter index
    the plug-in does not have is an error and changes nothing. */
bool applySettings (juce::AudioPluginInstance& plugin, std::optional<int> program,
                    const std::vector<std::pair<int, float>>& parameters, juce::String& error);

/** "Gain Fixture 1.2.3.0 by Tolvane (Effect), 3 parameters, 2 programs" */
juce::String describePlugin (const LoadedPlugin& plugin);

} // namespace tl::render
