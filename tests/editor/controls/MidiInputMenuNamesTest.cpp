/*
 * Checks that menu names keep each named MIDI input as it is and give an empty or blank device a
 * numbered name from its position, counting from 1.
 */
#include "editor/controls/MidiInputMenuNames.h"

#include <gtest/gtest.h>

namespace tl
{
namespace
{

TEST (MidiInputMenuNames, DeviceWithoutANameGetsOneSoNoItemIsSkipped)
{
    // Index 1 is empty and index 3 is only a space, so they become "MIDI Input 2" and "MIDI Input
    // 4"; the named entries keep their places.
    const juce::StringArray devices { "Keys", "", "Pads", " " };
    const juce::StringArray expected { "Keys", "MIDI Input 2", "Pads", "MIDI Input 4" };

    EXPECT_EQ (midiInputMenuNames (devices), expected);
    EXPECT_EQ (midiInputMenuNames ({}), juce::StringArray());
}

TEST (MidiInputMenuNames, NamedDevicesKeepTheirNamesExactly)
{
    // Surrounding spaces are kept, and a name that already looks generated is not renumbered.
    EXPECT_EQ (midiInputMenuName (" Port 1 ", 0), " Port 1 ");
    EXPECT_EQ (midiInputMenuName ("MIDI Input 7", 0), "MIDI Input 7");
}

} // namespace
} // namespace tl
