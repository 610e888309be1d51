// The plug-in's editor window: builds its menus, knob, Mix display, wave selector, wave control,
// toolbar, about screen and update link from the layout tables, greys out what the speed type and
// the MIDI input settings make irrelevant, and shows the wave the voice plays on request.
#pragma once

#include "editor/toolkit/AudioEditorBase.h"
#include "editor/window/WindowLayout.h"
#include "engine/product/AudioProcessor.h"

namespace tl
{

/*  Message thread only. Holds nothing of its own: every control is a child of the background panel
    (the about screen a child of the editor), and the enablement is recomputed from the parameters
    whenever one of the deciding ones comes through the queue.
*/
class AudioEditor : public AudioEditorBase
{
public:
    /** Builds the whole window, showing the parameters as they are now. */
    explicit AudioEditor (AudioProcessor& processor);

    /** After the index's controls: the enablement rules of the speed type and the MIDI input. */
    void parameterStepChanged (int parameterIndex, int step) override;

    /** The show-used-wave button's event, then the base's handling. */
    void handleEvent (const Event& event) override;

    /** Shows the wave the voice plays: "Visible Wave" follows "Used Wave" (no gesture), and the
        info line says which. */
    void showUsedWave();

    /** The note menu matters once an octave is chosen and the note is at most MIDI note 127. */
    void updateMidiInNoteEnablement();

private:
    AudioProcessor& getProduct() const noexcept;

    void addMenus();
    void addWaveControl();
    void addButton (const layout::ButtonRow& row);
    void addAboutScreen();
    void addWebLink();
    void applySpeedTypeRule (int step);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioEditor)
};

} // namespace tl
