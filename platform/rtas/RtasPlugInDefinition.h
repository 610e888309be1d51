// What a plug-in built on our RTAS layer supplies: its processor, made by createPluginFilter as for
// JUCE's own wrappers, and the names and codes by which Pro Tools knows it.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>

namespace tl::rtas
{

struct PlugInCharacteristics
{
    const char* manufacturerName;
    const char* plugInName;
    std::uint32_t manufacturerCode;     // four-character codes, first character in the highest byte
    std::uint32_t productCode;
    std::uint32_t typeCode;
};

/** Supplied by the plug-in: read whenever an instance describes itself or writes its chunk. */
const PlugInCharacteristics& getPlugInCharacteristics();

} // namespace tl::rtas

/** Supplied by the plug-in: a new processor, which the caller owns. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
