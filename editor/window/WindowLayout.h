// The editor window's layout as data: where each control sits, what each menu lists and what each
// image button does, one row per control in the order the window adds them.
#pragma once

#include "engine/product/AudioProcessor.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace tl::layout
{

/** A menu item text; an empty text marks a separator (which takes no item id). */
using MenuItems = std::vector<juce::String>;

struct MenuRow
{
    ScalarPort* AudioProcessor::* port;     // the parameter the menu writes
    int x, y;                               // top-left corner on the panel; the size is one strip frame
    const char* strip;                      // picture name in the binary data, without "_png"
    int frames;                             // frames stacked in the strip
    MenuItems items;                        // in order of adding: item k (from 1) writes step k - 1
    bool listsMidiDevices;                  // the device names follow the items, after a separator
    juce::String help;                      // shown while hovered; empty for none
};

/** The seven menus, in creation order. Like every table here, built on first use (after the help
    texts exist) and never changed. */
const std::vector<MenuRow>& menuRows();

/** The items a menu shows: its own, and for the MIDI input menu the device names captured when the
    processor was built, after a separator, only when there are any. */
MenuItems menuItems (const MenuRow& row, const juce::StringArray& midiDeviceNames);

//==============================================================================
/** An image button bound to no parameter: a click posts an event, a toggling one follows two
    state events (a 4-frame strip shows its dark frames while toggled, its lit frames while not). */
struct ButtonRow
{
    int x, y;
    const char* strip;                      // picture name in the binary data, without "_png"
    int frames;                             // 3 (normal, hovered, pressed) or 4 (toggling)
    int clickId;                            // EventId posted on a click
    int shiftClickId;                       // EventId posted on a shift-click instead, 0 for none
    bool toggles;
    int offStateId, onStateId;              // EventIds that set it untoggled / toggled, 0 for none
    juce::String help;                      // shown while hovered; empty for none
};

/** The magnifier beside the "Used Wave" menu. */
const ButtonRow& showUsedWaveButton();

/** The 26 buttons under the wave, left to right. */
const std::vector<ButtonRow>& toolbarRows();

//==============================================================================
// Places of the controls that the window itself positions (the factories place the speed knob
// unit, the Mix display and the zoom button, whose places are the editor base's).
constexpr juce::Point<int> waveSelectorPosition { 12, 8 };            // one 18 x 164 frame
inline const juce::Rectangle<int> infoLineBounds { 22, 242, 823, 20 };
inline const juce::Rectangle<int> webLabelBounds { 709, 175, 25, 14 };
inline const juce::Rectangle<int> updateLinkBounds { 705, 190, 20, 14 };  // widened to its text + 6
constexpr juce::uint32 webTextColour = 0xff878787;                    // "Web:" and the link

} // namespace tl::layout
