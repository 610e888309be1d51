// The editor control that hosts the waveform view: it takes the "Visible Wave" and wave-point
// parameter changes for the view and turns the tool buttons' events into the view's switches and
// edit commands.
#pragma once

#include "editor/toolkit/AudioControl.h"
#include "editor/waveform/WaveComponent.h"

#include <memory>

namespace tl
{

/*  Message thread only. The switches, points, histories and copy buffer live in the wave point
    store; the control holds nothing but the view.
*/
class WaveControl : public AudioControl,
                    private WaveViewOwner
{
public:
    /** Places itself at (29, 16) with the view's size, tells the tool buttons the store's
        switches that are on, and subscribes to the view's events. */
    WaveControl (AudioEditorBase& editor, WavePointStore& store, int parameterIndex, float readoutMin,
                 float readoutMax, juce::Colour lineColour, OscilloscopeData* inputLeftTrace,
                 OscilloscopeData* inputRightTrace, OscilloscopeData* outputLeftTrace,
                 OscilloscopeData* outputRightTrace, const juce::String& helpText);
    ~WaveControl() override;

    /** "Visible Wave" and the wave points' X and Type steps, for the view. */
    void parameterStepChanged (int parameterIndex, int step) override;

    /** The wave points' Y values, for the view. */
    void parameterValueChanged (int parameterIndex, float value) override;

    /** The tool buttons' switches and commands and the engine's notices. */
    void handleEvent (const Event& event) override;

    WaveComponent& getView() const noexcept     { return *view; }

private:
    void postViewText (int eventId, const juce::String& text) override;
    void writePointParameter (int parameterIndex, float value) override;
    bool deliverEveryQueuedParameter() override;

    void postSwitchStates();
    /** Toggles a signal switch (input, output) or a channel switch (left, right); `otherKindOn`
        tells whether a switch of the other kind is on. */
    void toggleScopeSwitch (bool& scopeSwitch, bool otherKindOn, const int (&switchOtherKindOn)[4]);

    WavePointStore& store;
    std::unique_ptr<WaveComponent> view;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveControl)
};

} // namespace tl
