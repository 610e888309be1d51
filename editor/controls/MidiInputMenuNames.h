// The names the "Midi In" menu lists for the MIDI input devices. A menu skips an item whose text
// is empty, moving every later device onto the wrong item id, so such a device gets a made-up name.
#pragma once

#include <juce_core/juce_core.h>

namespace tl
{

/** The menu text of the device at `deviceIndex` (from 0) of the device list. */
juce::String midiInputMenuName (const juce::String& deviceName, int deviceIndex);

/** The menu texts of a whole device list, one per device and in its order. */
juce::StringArray midiInputMenuNames (const juce::StringArray& deviceNames);

} // namespace tl
