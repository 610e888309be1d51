// The help texts the editor window shows on its info line while the mouse is over a control.
// Constants built when the library loads and shared by every editor of every instance.
#pragma once

#include <juce_core/juce_core.h>

namespace tl
{

extern const juce::String helpShowUsedWave;
extern const juce::String helpSpeedType;
extern const juce::String helpMix;
extern const juce::String helpMidiInFromHost;
extern const juce::String helpMidiPortDrivers;
extern const juce::String helpVirtualMidiPortFlaws;
extern const juce::String helpMidiInChannel;
extern const juce::String helpMidiInNote;
extern const juce::String helpScopeFreeze;
extern const juce::String helpScopeZoom;
extern const juce::String helpTripletGrid;
extern const juce::String helpSnap;
extern const juce::String helpInvertLevels;
extern const juce::String helpMirrorPositions;
extern const juce::String helpScaleDown;
extern const juce::String helpScaleUp;
extern const juce::String helpShiftLeft;
extern const juce::String helpShiftRight;
extern const juce::String helpFlatShape;
extern const juce::String helpSineShape;
extern const juce::String helpSawShape;
extern const juce::String helpSquareShape;
extern const juce::String helpPulseShape;
extern const juce::String helpTriangleShape;
extern const juce::String helpRandomShape;
extern const juce::String helpUndo;
extern const juce::String helpRedo;
extern const juce::String helpTakeSnapshot;
extern const juce::String helpRecallSnapshot;

/** The help of the "Midi In" menu, composed of its three parts. */
juce::String composeMidiInHelp();

} // namespace tl
