/*
 * Builds the editor window from the layout tables and the processor's ports, then keeps some
 * controls enabled or disabled to match the speed type and MIDI input settings. The constructor
 * adds each control, registers it under its parameter indices, and subscribes to the
 * show-used-wave action. parameterStepChanged reacts whenever one of the deciding parameters'
 * steps comes through. handleEvent turns the magnifier button's click into a write of the visible
 * wave, then hands every event on to the base.
 */
#include "editor/window/AudioEditor.h"

#include "editor/controls/ButtonControl.h"
#include "editor/controls/HelpTexts.h"
#include "editor/controls/HorizontalSwitch.h"
#include "editor/controls/KnobUnit.h"
#include "editor/controls/MidiInputMenuNames.h"
#include "editor/controls/ParamDisplay.h"
#include "editor/toolkit/Font.h"
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "editor/toolkit/Label.h"
#include "editor/toolkit/Menu.h"
#include "editor/toolkit/Splash.h"
#include "editor/waveform/ShownTables.h"
#include "editor/waveform/WaveControl.h"
#include "editor/window/NamedPictures.h"
#include "editor/window/UpdateLink.h"
#include "editor/window/WindowLayout.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "engine/midi/MidiPortsProcessor.h"
#include "engine/scope/OscilloscopeProcessor.h"
#include "engine/waves/WaveProcessor.h"

namespace tl
{
namespace
{
    constexpr float speedDefault = 0.5f;
    constexpr float mixDefault = 1.0f;
    constexpr float scopeZoomDefault = 0.3846154f;     // 5/13
    // Step 0 of the octave menu is "All Notes" and the separator takes no step, so "Octave -2" to
    // "Octave 8" fill steps 1 to 11.
    constexpr int lastOctaveStep = 11;                  // "Octave 8"
    // The note menu counts C as step 0, so G# is step 8.
    constexpr int firstNoteAbove127 = 8;                // "G#"
}

AudioEditor::AudioEditor (AudioProcessor& processor)
    : AudioEditorBase (processor)
{
    addMenus();

    addButton (layout::showUsedWaveButton());

    addKnobUnit (*processor.speedPort, "Speed", {}, speedDefault);
    addParamDisplay (*processor.mixPort, helpMix, mixDefault);

    // Unlike the knob unit and the Mix display, the selector is registered, parented and placed
    // here by hand.
    auto* waveSelector = new HorizontalSwitch (*this, processor.visibleWavePort->index, {});
    registerControl (waveSelector);
    getBackground()->addAndMakeVisible (waveSelector);
    waveSelector->setTopLeftPosition (layout::waveSelectorPosition);

    addWaveControl();
    addButtonWithParameterControl (processor.scopeZoomPort->index, scopeZoomDefault, helpScopeZoom);

    for (const auto& row : layout::toolbarRows())
        addButton (row);

    addAboutScreen();

    getInfoLabel()->setHorizontalScrolling();
    getInfoLabel()->setBounds (layout::infoLineBounds);

    addWebLink();
    // The magnifier button posts EventId::ShowUsedWave as its click, and this subscription routes
    // that action to handleEvent.
    subscribe (EventType::Action, EventId::ShowUsedWave);
    finishConstruction();
}

AudioProcessor& AudioEditor::getProduct() const noexcept
{
    // The only processor this editor is ever made for.
    return static_cast<AudioProcessor&> (getProcessorBase());
}

//==============================================================================
void AudioEditor::addMenus()
{
    // The devices the processor found when it was built, never listed again here.
    const auto deviceNames = midiInputMenuNames (getProduct().getMidiPortsProcessor().getMidiInputNames());

    for (const auto& row : layout::menuRows())
    {
        const auto strip = pictures::named (row.strip);
        // row.port is a member pointer, so each row picks its own port from the processor and is
        // dereferenced here. The strip's frame count and the help text come from the same row.
        auto* menu = addMenuControl (*(getProduct().*row.port), row.x, row.y, strip.data, strip.size, row.frames, row.help);

        for (const auto& item : layout::menuItems (row, deviceNames))
        {
            // Empty texts become separators, which take no id, so the real items keep consecutive
            // ids and item k still writes step k - 1.
            if (item.isEmpty())
                menu->addSeparator();
            else
                menu->addItemWithNextId (item);
        }
    }
}

void AudioEditor::addWaveControl()
{
    auto& product = getProduct();
    auto& store = showWaveTables (product.getWaveProcessor());
    auto& scope = product.getOscilloscopeProcessor();

    auto* control = new WaveControl (*this, store, store.xParameterIndex[0][0], 0.0f, 1.0f, accentColour,
                                     scope.getInputLeftData(), scope.getInputRightData(),
                                     scope.getOutputLeftData(), scope.getOutputRightData(), {});
    // The control is also registered under the visible-wave index, so switching waves reaches it
    // as well as every point parameter.
    registerControl (product.visibleWavePort->index, control);
    getBackground()->addAndMakeVisible (control);

    // The queue brings every point's value, the first time before the window shows.
    for (int w = 0; w < kNumWaves; ++w)
        for (int p = 0; p < kNumWavePoints; ++p)
            for (int index : { store.xParameterIndex[w][p], store.yParameterIndex[w][p], store.typeParameterIndex[w][p] })
                registerControl (index, control);
}

void AudioEditor::addButton (const layout::ButtonRow& row)
{
    const auto strip = pictures::named (row.strip);
    addButtonControl (row.x, row.y, strip.data, strip.size, row.clickId, row.shiftClickId, row.help,
                      row.frames, row.toggles, row.offStateId, row.onStateId);
}

void AudioEditor::addAboutScreen()
{
    const auto about = pictures::about();
    auto* splash = new Splash (*this, *getBackground(), about.data, about.size);
    addChildBelowHeader (splash);
    getBackground()->addAndMakeVisible (new SplashClickArea (*this, *splash, {}));
}

void AudioEditor::addWebLink()
{
    auto* label = new Label (1, "Web:");
    label->setTextColour (juce::Colour (layout::webTextColour));
    label->setBounds (layout::webLabelBounds);
    getBackground()->addAndMakeVisible (label);

    auto* link = new juce::HyperlinkButton ("Check for updates", juce::URL (updateLinkAddress()));
    link->setFont (makeFont (1, juce::Font::underlined), false, juce::Justification::centred);
    link->setColour (juce::HyperlinkButton::textColourId, juce::Colour (layout::webTextColour));
    link->setBounds (layout::updateLinkBounds);
    link->changeWidthToFitText();
    getBackground()->addAndMakeVisible (link);
}

//==============================================================================
void AudioEditor::parameterStepChanged (int parameterIndex, int step)
{
    auto& product = getProduct();

    // Only these four ports decide enablement; every other index changes nothing here.
    if (parameterIndex == product.speedTypePort->index)
        applySpeedTypeRule (step);
    else if (parameterIndex == product.midiInPort->index)
        setControlsEnabled (product.midiInChannelPort->index, step != 0);
    else if (parameterIndex == product.midiInOctavePort->index || parameterIndex == product.midiInNotePort->index)
        updateMidiInNoteEnablement();
}

void AudioEditor::applySpeedTypeRule (int step)
{
    const int speed = getProduct().speedPort->index;
    const int loopLength = getProduct().loopLengthPort->index;

    // Steps follow the speed-type menu with its separators skipped: 0 to 2 are beat types, 3 to 5
    // fixed rates, and 6 the note. Any other step leaves both controls as they were.
    if (step >= 0 && step <= 2)             // the beat types
    {
        setControlsEnabled (speed, false);
        setControlsEnabled (loopLength, true);
    }
    else if (step >= 3 && step <= 5)        // the fixed rates
    {
        setControlsEnabled (speed, true);
        setControlsEnabled (loopLength, false);
    }
    else if (step == 6)                     // the pitch of the last note
    {
        setControlsEnabled (speed, false);
        setControlsEnabled (loopLength, false);
    }
}

void AudioEditor::updateMidiInNoteEnablement()
{
    const auto& product = getProduct();
    const int octave = product.midiInOctavePort->getStep();
    // Example: octave step 11 ("Octave 8") with note step 7 (G) stays enabled, but note step 8
    // (G#) disables the note menu. Octave step 0 ("All Notes") always disables it.
    const bool enabled = octave >= 1
                      && (octave < lastOctaveStep || product.midiInNotePort->getStep() < firstNoteAbove127);
    setControlsEnabled (product.midiInNotePort->index, enabled);
}

//==============================================================================
void AudioEditor::handleEvent (const Event& event)
{
    // The event is handled first and then passed on, so the base still sees this one and every
    // other event.
    if (event.type == EventType::Action && event.id == EventId::ShowUsedWave)
        showUsedWave();

    AudioEditorBase::handleEvent (event);
}

void AudioEditor::showUsedWave()
{
    const auto& product = getProduct();
    const int usedWave = product.usedWavePort->getStep();
    // Example: used-wave step 3 ("Wave 4") writes 0.3 to "Visible Wave", and the info line reads
    // "Show wave 4."
    setParameterNotifyingHost (product.visibleWavePort->index, (float) usedWave / 10.0f);
    postString (EventId::StatusText, "Show wave " + juce::String (usedWave + 1) + ".");
}

} // namespace tl
