/*
 * Pins the help strings to their exact wording. Each of the 29 texts is compared with its expected
 * string. The MIDI-in help built by composeMidiInHelp is checked to be three of those texts joined
 * in a fixed order with fixed separators. Any change to a text's letters, quotes or line breaks
 * makes these tests fail.
 */
#include "editor/controls/HelpTexts.h"

#include <gtest/gtest.h>

namespace tl
{
namespace
{

// Holds a reference to the global string rather than a copy; the name is used only to label a
// failure.
struct HelpTextCase
{
    const char* name;
    const juce::String& text;
    const char* expected;
};

TEST (HelpTexts, EveryTextIsLetterForLetterTheProductsOwn)
{
    const HelpTextCase cases[] = {
        { "helpShowUsedWave", helpShowUsedWave, "Show current wave in waveform editor." },
        { "helpSpeedType", helpSpeedType, "Set the tempo in musical units or to a fixed rate, synced to your host sequencer or retriggered when playing a note. Or let the LFO play at the frequency of the last played note.\n\nIf set to \"1-Shot\", the LFO will play exactly once and keep the last value of the waveform infinitely.\n\nNote that \"Retrig.\", \"1-Shot\" and \"Note\" only work if the plugin is receiving notes." },
        { "helpMix", helpMix, "Set the balance between the processed and original audio signal. A value of 0% will only play the original audio signal." },
        { "helpMidiInFromHost", helpMidiInFromHost, "We recommend selecting \"From Host\" to receive MIDI directly from your host sequencer.\n\nIf this does not work with your host, choose one of the given MIDI ins." },
        { "helpMidiPortDrivers", helpMidiPortDrivers, "We recommend installing MIDI Yoke or LoopBe if you want to add virtual MIDI ports." },
        { "helpVirtualMidiPortFlaws", helpVirtualMidiPortFlaws, "Note that virtual MIDI ports have two flaws:\n- Timing might not be accurate.\n- If you install or remove MIDI ports later, you might need to set up the chosen MIDI port again." },
        { "helpMidiInChannel", helpMidiInChannel, "Select the MIDI In channel. This is only active if you receive MIDI from a MIDI port." },
        { "helpMidiInNote", helpMidiInNote, "Select the note that will trigger Pulsemold's LFO." },
        { "helpScopeFreeze", helpScopeFreeze, "Freeze/unfreeze the oscilloscope." },
        { "helpScopeZoom", helpScopeZoom, "Click to scale displayed width of waveform. Click and move mouse to zoom oscilloscope. CTRL-click to set the oscilloscope's default zooming." },
        { "helpTripletGrid", helpTripletGrid, "Change displayed grid of waveform." },
        { "helpSnap", helpSnap, "Snap to waveform grid. Hold SHIFT when moving a point to temporarily disable snapping." },
        { "helpInvertLevels", helpInvertLevels, "Invert y-values of all points." },
        { "helpMirrorPositions", helpMirrorPositions, "Invert x-values of all points." },
        { "helpScaleDown", helpScaleDown, "Decrease waveform's amplitude towards bottom line.\nSHIFT-click for more precise adjustments." },
        { "helpScaleUp", helpScaleUp, "Increase waveform's amplitude from bottom line.\nSHIFT-click for more precise adjustments." },
        { "helpShiftLeft", helpShiftLeft, "Move waveform left.\nSHIFT-click for more precise adjustments." },
        { "helpShiftRight", helpShiftRight, "Move waveform right.\nSHIFT-click for more precise adjustments." },
        { "helpFlatShape", helpFlatShape, "Select flat waveform." },
        { "helpSineShape", helpSineShape, "Select classic analog waveform: Sine" },
        { "helpSawShape", helpSawShape, "Select classic analog waveform: Saw" },
        { "helpSquareShape", helpSquareShape, "Select classic analog waveform: Square" },
        { "helpPulseShape", helpPulseShape, "Select classic analog waveform: Pulse" },
        { "helpTriangleShape", helpTriangleShape, "Select classic analog waveform: Triangle" },
        { "helpRandomShape", helpRandomShape, "Generate random waveform. It will have the same number of points as the current waveform." },
        { "helpUndo", helpUndo, "Undo waveform changes." },
        { "helpRedo", helpRedo, "Redo waveform changes." },
        { "helpTakeSnapshot", helpTakeSnapshot, "Take snapshot of current waveform." },
        { "helpRecallSnapshot", helpRecallSnapshot, "Recall last snapshot." },
    };

    // Guards the table's own length, so a case dropped from it is noticed.
    EXPECT_EQ (std::size (cases), 29u);

    for (const auto& c : cases)
        EXPECT_EQ (c.text, juce::String (c.expected)) << c.name;
}

TEST (HelpTexts, MidiInHelpJoinsItsPartsWithOneSpaceAndOneEmptyLine)
{
    const auto help = composeMidiInHelp();

    // The order is the from-host text, one space, the drivers text, an empty line, then the flaws
    // text.
    EXPECT_EQ (help, helpMidiInFromHost + " " + helpMidiPortDrivers + "\n\n" + helpVirtualMidiPortFlaws);
    // Each contains check looks at one seam, so a failure shows which of the two joins changed.
    EXPECT_TRUE (help.contains ("MIDI ins. We recommend installing"));
    EXPECT_TRUE (help.contains ("virtual MIDI ports.\n\nNote that virtual"));
}

} // namespace
} // namespace tl
