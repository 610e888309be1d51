/*
 * Defines the help texts as namespace-scope constants, built during static initialisation, and
 * composes the help of the MIDI input menu from three of them. The language leaves the order of
 * initialisation across translation units unspecified. So code running in another unit's static
 * initialisers must not read these strings, because they may not be built yet.
 */
#include "editor/controls/HelpTexts.h"

namespace tl
{

const juce::String helpShowUsedWave ("Show current wave in waveform editor.");
// The compiler joins adjacent string literals into one string. Each "\n\n" pair leaves a blank
// line, giving three paragraphs.
const juce::String helpSpeedType (
    "Set the tempo in musical units or to a fixed rate, synced to your host sequencer or "
    "retriggered when playing a note. Or let the LFO play at the frequency of the last "
    "played note.\n"
    "\n"
    "If set to \"1-Shot\", the LFO will play exactly once and keep the last value of the "
    "waveform infinitely.\n"
    "\n"
    "Note that \"Retrig.\", \"1-Shot\" and \"Note\" only work if the plugin is receiving "
    "notes.");
const juce::String helpMix (
    "Set the balance between the processed and original audio signal. A value of 0% will "
    "only play the original audio signal.");
// This text, the next one and helpVirtualMidiPortFlaws are the three parts composeMidiInHelp
// joins.
const juce::String helpMidiInFromHost (
    "We recommend selecting \"From Host\" to receive MIDI directly from your host "
    "sequencer.\n"
    "\n"
    "If this does not work with your host, choose one of the given MIDI ins.");
const juce::String helpMidiPortDrivers ("We recommend installing MIDI Yoke or LoopBe if you want to add virtual MIDI ports.");
const juce::String helpVirtualMidiPortFlaws (
    "Note that virtual MIDI ports have two flaws:\n"
    "- Timing might not be accurate.\n"
    "- If you install or remove MIDI ports later, you might need to set up the chosen MIDI "
    "port again.");
const juce::String helpMidiInChannel ("Select the MIDI In channel. This is only active if you receive MIDI from a MIDI port.");
const juce::String helpMidiInNote ("Select the note that will trigger Pulsemold's LFO.");
const juce::String helpScopeFreeze ("Freeze/unfreeze the oscilloscope.");
const juce::String helpScopeZoom (
    "Click to scale displayed width of waveform. Click and move mouse to zoom oscilloscope. "
    "CTRL-click to set the oscilloscope's default zooming.");
const juce::String helpTripletGrid ("Change displayed grid of waveform.");
const juce::String helpSnap ("Snap to waveform grid. Hold SHIFT when moving a point to temporarily disable snapping.");
const juce::String helpInvertLevels ("Invert y-values of all points.");
const juce::String helpMirrorPositions ("Invert x-values of all points.");
// The scale and shift texts all end with the same second line about SHIFT-click.
const juce::String helpScaleDown (
    "Decrease waveform's amplitude towards bottom line.\n"
    "SHIFT-click for more precise adjustments.");
const juce::String helpScaleUp (
    "Increase waveform's amplitude from bottom line.\n"
    "SHIFT-click for more precise adjustments.");
const juce::String helpShiftLeft (
    "Move waveform left.\n"
    "SHIFT-click for more precise adjustments.");
const juce::String helpShiftRight (
    "Move waveform right.\n"
    "SHIFT-click for more precise adjustments.");
const juce::String helpFlatShape ("Select flat waveform.");
const juce::String helpSineShape ("Select classic analog waveform: Sine");
const juce::String helpSawShape ("Select classic analog waveform: Saw");
const juce::String helpSquareShape ("Select classic analog waveform: Square");
const juce::String helpPulseShape ("Select classic analog waveform: Pulse");
const juce::String helpTriangleShape ("Select classic analog waveform: Triangle");
// The point count named here is the one the current waveform has when the button is used.
const juce::String helpRandomShape (
    "Generate random waveform. It will have the same number of points as the current "
    "waveform.");
const juce::String helpUndo ("Undo waveform changes.");
const juce::String helpRedo ("Redo waveform changes.");
const juce::String helpTakeSnapshot ("Take snapshot of current waveform.");
const juce::String helpRecallSnapshot ("Recall last snapshot.");

// Joins the first two parts on one line with a single space, then adds a blank line before the
// list of flaws. For example, the result reads helpMidiInFromHost, " ", helpMidiPortDrivers,
// "\n\n", helpVirtualMidiPortFlaws. Every call builds a new String, so callers that need it often
// should keep the result.
juce::String composeMidiInHelp()
{
    return helpMidiInFromHost + " " + helpMidiPortDrivers + "\n\n" + helpVirtualMidiPortFlaws;
}

} // namespace tl
