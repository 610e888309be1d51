/*
 * Keeps a device's own name unless it is blank or whitespace. Otherwise it is numbered from 1, so
 * index 2 becomes "MIDI Input 3".
 */
#include "editor/controls/MidiInputMenuNames.h"

namespace tl
{

juce::String midiInputMenuName (const juce::String& deviceName, int deviceIndex)
{
    if (deviceName.trim().isNotEmpty())
        return deviceName;

    return "MIDI Input " + juce::String (deviceIndex + 1);
}

juce::StringArray midiInputMenuNames (const juce::StringArray& deviceNames)
{
    juce::StringArray names;

    for (int i = 0; i < deviceNames.size(); ++i)
        names.add (midiInputMenuName (deviceNames[i], i));

    return names;
}

} // namespace tl
