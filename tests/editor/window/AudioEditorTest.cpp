// The editor window on the product processor: what it shows on factory program 1 after the first
// drain, where every control sits, the enablement rules, the MIDI input menu and show-used-wave.
#include "editor/controls/ButtonControl.h"
#include "editor/controls/KnobUnit.h"
#include "editor/controls/ParamDisplay.h"
#include "editor/toolkit/Font.h"
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "editor/toolkit/Label.h"
#include "editor/toolkit/MenuControl.h"
#include "editor/toolkit/Splash.h"
#include "editor/waveform/WaveControl.h"
#include "editor/window/AudioEditor.h"
#include "editor/window/WindowLayout.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "engine/waves/WaveProcessor.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/ScreenDifference.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tl::test
{
namespace
{

/** The product on a machine with three MIDI input devices: "Midi In" has four steps. */
class ProductWithDevices : public AudioProcessor
{
public:
    // Three MIDI input devices present, so the Midi In menu holds "In From Host" followed by the
    // three devices.
    ProductWithDevices() : AudioProcessor (makeDevices()) {}

private:
    static std::unique_ptr<MidiInputDevices> makeDevices()
    {
        // Held by shared pointer, so the fake system stays alive as long as the devices object
        // made from it.
        auto system = std::make_shared<FakeMidiSystem>();
        system->setPresent (threeDevices());
        return std::make_unique<FakeMidiInputDevices> (system);
    }
};

// The editor member is declared after the processor it is built on, so it is made after the
// processor and destroyed before it.
template <typename Processor>
class EditorOn : public ::testing::Test
{
protected:
    /** What the editor's two 50 ms timers do: the events first, then the parameter queue. */
    void drain()
    {
        // deliverQueued hands out the posted events; timerCallback then moves queued parameter
        // changes into the controls.
        editor->getDispatcher()->deliverQueued();
        editor->timerCallback();
    }

    void setStep (const ScalarPort* port, int step)
    {
        // stepToValue turns the step into a value over the port's number of steps; the change is
        // set on the processor, so the controls see it only after a drain.
        processor.setParameterValue (port->index, ScalarPort::stepToValue (step, port->steps), false);
    }

    MenuControl& menuOf (const ScalarPort* port)
    {
        // The first control registered under the port's index is taken as its menu; at() throws
        // std::out_of_range if the index has no control at all.
        return *dynamic_cast<MenuControl*> (editor->getControls (port->index).at (0));
    }

    AudioControl& controlOf (const ScalarPort* port)      { return *editor->getControls (port->index).at (0); }

    /** What factory program 1 shows: the menus' texts and enablement, the knob, Mix and the
        info line. */
    void expectFactoryProgramOne()
    {
        // With MIDI from the host the channel menu does not apply, and with "All Notes" the note
        // menu does not, so both are expected greyed.
        struct Shown { const ScalarPort* port; const char* text; bool enabled; };
        const Shown menus[] {
            { processor.usedWavePort, "Wave 1", true },
            { processor.speedTypePort, "Beat Synced", true },
            { processor.loopLengthPort, "1 Bar (4/4)", true },
            { processor.midiInPort, "In From Host", true },
            { processor.midiInChannelPort, "1", false },
            { processor.midiInOctavePort, "All Notes", true },
            { processor.midiInNotePort, "C", false },
        };

        for (const auto& m : menus)
        {
            auto& menu = menuOf (m.port);
            SCOPED_TRACE (m.text);
            EXPECT_EQ (menu.getMenu()->getText(), m.text);
            EXPECT_EQ (menu.isEnabled(), m.enabled);
        }

        // ProductWithoutDevices has no MIDI inputs, so the host entry is the menu's only item.
        EXPECT_EQ (menuOf (processor.midiInPort).getMenu()->getNumItems(), 1) << "no devices: only \"In From Host\"";

        auto& knob = dynamic_cast<KnobUnit&> (controlOf (processor.speedPort));
        // The knob still shows its rate text while disabled.
        EXPECT_FALSE (knob.isEnabled()) << "a beat type: the rate does not apply";
        EXPECT_EQ (knob.getValueDisplay().getLabel().getText(), "0.020Hz");

        EXPECT_EQ (dynamic_cast<ParamDisplay&> (controlOf (processor.mixPort)).getLabel().getText(), "100%");
        EXPECT_EQ (editor->getInfoLabel()->getText(), aboutText);
        EXPECT_TRUE (editor->getInfoLabel()->isHorizontalScrolling());
    }

    Processor processor;
    std::unique_ptr<AudioEditor> editor { std::make_unique<AudioEditor> (processor) };
};

using AudioEditorTest = EditorOn<ProductWithoutDevices>;
using AudioEditorWithDevicesTest = EditorOn<ProductWithDevices>;

//==============================================================================
TEST_F (AudioEditorTest, FactoryProgramOneAfterTheFirstDrain)
{
    drain();
    expectFactoryProgramOne();
}

// The paint made before any timer must match, pixel for pixel, the paint after two drains
// (tolerance 0, fraction different 0), so the window shows the program from its very first frame.
TEST_F (AudioEditorTest, TheFirstPaintShowsTheProgram)
{
    // Before any timer has run, as a host shows the window it has just made.
    const auto firstPaint = paintToImage (*editor);
    expectFactoryProgramOne();

    drain();
    drain();
    EXPECT_EQ (compareScreens (firstPaint, paintToImage (*editor), 0).fractionDifferent, 0.0);
}

TEST_F (AudioEditorTest, TheToolbarOpensWithTheStoredSwitches)
{
    drain();
    drain();    // the states the wave control posted when it was built, delivered

    std::vector<bool> toggledRows;      // toggled: the dark frames, untoggled: the lit ones
    std::vector<ButtonControl*> buttons;
    for (auto* child : editor->getBackground()->getChildren())
        if (auto* button = dynamic_cast<ButtonControl*> (child))
            buttons.push_back (button);

    // The first button is show used wave; the toolbar's 26 follow in layout order, which is why
    // toolbar row i is buttons[i + 1].
    ASSERT_EQ (buttons.size(), 27u) << "show used wave and the 26 of the toolbar";
    for (size_t i = 0; i < layout::toolbarRows().size(); ++i)
        if (layout::toolbarRows()[i].toggles)
            toggledRows.push_back (buttons[i + 1]->getToggleState());

    // Snap off: dark. The four traces on: lit. The oscilloscope running: freeze dark.
    EXPECT_EQ (toggledRows, (std::vector<bool> { true, false, false, false, false, true }));
}

TEST_F (AudioEditorTest, TheFirstWaveShowsItsPointsBeforeAnyDrain)
{
    // Index 1: the wave control is the second control under Visible Wave, after the wave selector
    // at index 0.
    auto* control = dynamic_cast<WaveControl*> (editor->getControls (processor.visibleWavePort->index).at (1));
    ASSERT_NE (control, nullptr) << "registered under \"Visible Wave\" after the wave selector";

    const auto& view = control->getView();
    const auto& wave = processor.getWaveProcessor().getWavePointStore()->waves[0];
    // Handle positions are in the view's coordinates; adding the control's position and the view's
    // position inside it puts them in the coordinates of the control's parent, so they compare
    // with the expected numbers.
    const auto origin = control->getPosition() + view.getPosition();

    struct Handle { int x, y, type; bool operator< (const Handle& o) const { return x < o.x; } };
    std::vector<Handle> handles;
    // Only slots with a mode above 0 give a handle; slots of mode 0 are skipped.
    for (int slot = 0; slot < kNumWavePoints; ++slot)
        if (wave.mode[slot] > 0)
            handles.push_back ({ origin.x + view.getGeometry().handleX (wave.position[slot]),
                                 origin.y + view.getGeometry().handleY (wave.level[slot]), wave.mode[slot] });
    // Sorting by x makes the order independent of the slot order the points are stored in.
    std::sort (handles.begin(), handles.end());

    const Handle expected[] { { 101, 23, 3 }, { 153, 23, 2 }, { 162, 192, 2 }, { 607, 192, 2 }, { 613, 182, 2 } };
    ASSERT_EQ (handles.size(), std::size (expected));
    for (size_t i = 0; i < handles.size(); ++i)
    {
        EXPECT_EQ (handles[i].x, expected[i].x) << i;
        EXPECT_EQ (handles[i].y, expected[i].y) << i;
        EXPECT_EQ (handles[i].type, expected[i].type) << i;
    }
}

TEST_F (AudioEditorTest, TheWaveControlHearsEveryWavePointAndTheVisibleWave)
{
    int registered = 0;
    for (int index = 0; index < processor.getNumParameters(); ++index)
        for (auto* control : editor->getControls (index))
            registered += dynamic_cast<WaveControl*> (control) != nullptr ? 1 : 0;

    // One registration for Visible Wave and 1200 for the wave point parameters.
    EXPECT_EQ (registered, 1201);
}

TEST_F (AudioEditorTest, MenusHoldTheirItemsWithIdsFromOneInOrderSeparatorsTakingNone)
{
    for (const auto& row : layout::menuRows())
    {
        // row.port is a pointer to a member of the processor; .* picks this processor's port.
        const auto* port = processor.*row.port;
        auto& menu = *menuOf (port).getMenu();
        SCOPED_TRACE (port->name);

        juce::StringArray expected;
        // An empty item text in the layout is a separator; it gets no item and no id, so the ids
        // run from 1 over the non-empty items only.
        for (const auto& item : row.items)
            if (item.isNotEmpty())
                expected.add (item);

        ASSERT_EQ (menu.getNumItems(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ (menu.getItemText (i), expected[i]);
            EXPECT_EQ (menu.getItemId (i), i + 1);
        }

        int separators = 0;
        for (juce::PopupMenu::MenuItemIterator it (*menu.getRootMenu()); it.next();)
            separators += it.getItem().isSeparator ? 1 : 0;
        // Every empty layout entry must appear as exactly one separator in the menu.
        EXPECT_EQ (separators, row.items.size() - (size_t) expected.size());
    }
}

TEST_F (AudioEditorTest, WhatDoesNotApplyIsGreyBeforeTheFirstTick)
{
    // Factory program 1: a beat type, MIDI from the host, all notes.
    const std::pair<const ScalarPort*, bool> enabled[] = {
        { processor.speedPort, false }, { processor.loopLengthPort, true },
        { processor.midiInChannelPort, false }, { processor.midiInNotePort, false },
    };

    for (const auto& [port, expected] : enabled)
        EXPECT_EQ (controlOf (port).isEnabled(), expected) << port->name;
}

/** The children of the background panel, bottom to top, with their bounds. */
TEST_F (AudioEditorTest, EveryControlInItsPlace)
{
    // Listed in the background panel's child order, bottom to top; the update link is the last
    // child and is checked on its own below.
    struct Place { const char* what; juce::Rectangle<int> bounds; };
    std::vector<Place> expected {
        { "info line", { 22, 242, 823, 20 } },
        { "Midi In", { 727, 121, 84, 15 } },
        { "Midi In Channel", { 811, 121, 35, 15 } },
        { "Midi In Octave", { 727, 138, 84, 15 } },
        { "Midi In Note", { 811, 138, 35, 15 } },
        { "Speed Type", { 727, 49, 84, 15 } },
        { "Loop Length", { 727, 74, 84, 15 } },
        { "Used Wave", { 727, 24, 64, 15 } },
        { "show used wave", { 791, 24, 18, 15 } },
        { "speed knob unit", { 807, 23, 47, 57 } },
        { "Mix", { 65, 207, 40, 16 } },
        { "wave selector", { 12, 8, 18, 164 } },
        { "wave control", { 29, 16, 657, 183 } },
        { "scope zoom", { 147, 206, 18, 18 } },
    };

    // 26 buttons 18 pixels wide, mostly 19 apart; a step of 24 (285 to 309, 409 to 433, 585 to
    // 609) starts a new group.
    for (int x : { 166, 185, 209, 228, 247, 266, 285, 309, 328, 352, 371, 390, 409,
                   433, 452, 471, 490, 509, 528, 547, 566, 585, 609, 628, 647, 666 })
        expected.push_back ({ "toolbar button", { x, 206, 18, 18 } });

    expected.push_back ({ "logo hot spot", { 800, 189, 56, 32 } });
    expected.push_back ({ "\"Web:\"", { 709, 175, 25, 14 } });

    auto* panel = editor->getBackground();
    // One more child than listed: the update link.
    ASSERT_EQ (panel->getNumChildComponents(), (int) expected.size() + 1) << "and the update link";

    for (size_t i = 0; i < expected.size(); ++i)
    {
        auto* child = panel->getChildComponent ((int) i);
        EXPECT_EQ (child->getBounds(), expected[i].bounds) << i << ": " << expected[i].what;
        EXPECT_TRUE (child->isVisible()) << expected[i].what;
    }

    auto* link = dynamic_cast<juce::HyperlinkButton*> (panel->getChildComponent ((int) expected.size()));
    ASSERT_NE (link, nullptr);
    EXPECT_EQ (link->getButtonText(), "Check for updates");
    EXPECT_EQ (link->getPosition(), juce::Point<int> (705, 190));
    EXPECT_EQ (link->getHeight(), 14);
    // As wide as "Check for updates" in underlined font 1, plus 6 pixels.
    EXPECT_EQ (link->getWidth(), makeFont (1, juce::Font::underlined).getStringWidth ("Check for updates") + 6) << "as wide as its text";
    EXPECT_TRUE (link->getURL().toString (true).endsWith ("/web_app.py?page_name=update&product=pm&version=3.1.2"));

    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 874, 274));
}

TEST_F (AudioEditorTest, TheAboutScreenLiesHiddenOverTheWholeWindow)
{
    // The about screen is the editor's child at index 1, hidden until shown, and covers the whole
    // window.
    auto* splash = dynamic_cast<Splash*> (editor->getChildComponent (1));
    ASSERT_NE (splash, nullptr);
    EXPECT_FALSE (splash->isVisible());
    EXPECT_EQ (splash->getBounds(), editor->getLocalBounds());
}

//==============================================================================
TEST_F (AudioEditorTest, TheSpeedTypeDecidesBetweenTheRateAndTheLoopLength)
{
    // Steps 0 to 2 enable only the loop length, steps 3 to 5 only the speed knob, and step 6
    // neither.
    struct Case { int step; bool speed, loopLength; };
    const Case cases[] {
        { 0, false, true }, { 1, false, true }, { 2, false, true },
        { 3, true, false }, { 4, true, false }, { 5, true, false },
        { 6, false, false },
        { 0, false, true },     // back from "Note": the loop length again, the rate still not
    };

    for (const auto& c : cases)
    {
        setStep (processor.speedTypePort, c.step);
        drain();
        EXPECT_EQ (controlOf (processor.speedPort).isEnabled(), c.speed) << "step " << c.step;
        EXPECT_EQ (controlOf (processor.loopLengthPort).isEnabled(), c.loopLength) << "step " << c.step;
    }
}

// Steps outside 0..6 are handed to the editor directly; the enablement left by factory program 1's
// beat type must stay.
TEST_F (AudioEditorTest, AStepOutsideTheSpeedTypesChangesNothing)
{
    drain();
    for (int step : { -1, 7, 1000 })
    {
        // Also checked after each bad step, so a later step cannot undo an earlier one.
        editor->parameterStepChanged (processor.speedTypePort->index, step);
        EXPECT_FALSE (controlOf (processor.speedPort).isEnabled());
        EXPECT_TRUE (controlOf (processor.loopLengthPort).isEnabled());
    }
}

// Octave step 0 is "All Notes"; octave step k is octave k-3, and the MIDI note is 12*(k-1) plus
// the note step. Case 11, 7 gives 120+7=127 and stays enabled; 11, 8 gives 128, past MIDI's range,
// and is greyed.
TEST_F (AudioEditorTest, TheNoteMenuMattersForAChosenOctaveUpToMidiNote127)
{
    struct Case { int octave, note; bool enabled; };
    const Case cases[] {
        { 0, 0, false }, { 0, 5, false },           // "All Notes"
        { 1, 0, true },                             // Octave -2, C: note 0
        { 10, 11, true },                           // Octave 7, B
        { 11, 7, true },                            // Octave 8, G: note 127
        { 11, 8, false }, { 11, 9, false }, { 11, 10, false }, { 11, 11, false },
        { 11, 7, true },                            // back to G
    };

    for (const auto& c : cases)
    {
        setStep (processor.midiInOctavePort, c.octave);
        setStep (processor.midiInNotePort, c.note);
        drain();
        EXPECT_EQ (controlOf (processor.midiInNotePort).isEnabled(), c.enabled) << c.octave << ", " << c.note;
    }
}

// Four items, ids 1 to 4: the host entry and the three fake devices in the order they were made
// present.
TEST_F (AudioEditorWithDevicesTest, TheMidiInMenuListsTheDevicesAndEnablesTheChannelForOne)
{
    auto& menu = *menuOf (processor.midiInPort).getMenu();
    ASSERT_EQ (menu.getNumItems(), 4);

    const char* const texts[] { "In From Host", "Keys", "Pads", "Drums" };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (menu.getItemText (i), texts[i]);
        EXPECT_EQ (menu.getItemId (i), i + 1);
    }

    // The channel menu applies only for a device, not for the host (step 0); the order switches
    // from host to devices and back.
    for (int step : { 0, 2, 3, 1, 0 })
    {
        setStep (processor.midiInPort, step);
        drain();
        EXPECT_EQ (controlOf (processor.midiInChannelPort).isEnabled(), step != 0) << "step " << step;
    }
}

//==============================================================================
TEST_F (AudioEditorTest, ShowUsedWaveShowsTheWaveTheVoicePlays)
{
    RecordingParameterWriter writer;
    // Step 9 of the ten used-wave steps is wave 10.
    setStep (processor.usedWavePort, 9);
    drain();

    editor->postAction (EventId::ShowUsedWave);
    drain();
    // Step 9 of 10 is the last step, whose value is 1.0.
    EXPECT_EQ (processor.getParameterValue (processor.visibleWavePort->index), 1.0f) << "step 9 of 10";
    EXPECT_EQ (processor.visibleWavePort->getStep(), 9);
    // A third drain delivers the status text posted while the wave was shown.
    drain();
    EXPECT_EQ (editor->getInfoLabel()->getText(), "Show wave 10.");

    // Written again when the wave is shown already, without a gesture.
    editor->setParameterWriter (&writer);
    editor->showUsedWave();
    EXPECT_EQ (writer.writes, (std::vector<Write> { { Write::Set, processor.visibleWavePort->index, 0.9f } }));
}

} // namespace
} // namespace tl::test
