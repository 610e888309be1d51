// The wave selector: a stepped parameter of ten positions drawn from a strip of ten frames side
// by side; pressing or dragging over it picks the step of the band under the pointer.
#pragma once

#include "editor/toolkit/AudioControl.h"

namespace tl
{

class HorizontalSwitch : public AudioControl
{
public:
    static constexpr int positions = 10;

    /** Takes the size of one frame of the selector strip. */
    HorizontalSwitch (AudioEditorBase& editor, int parameterIndex, const juce::String& helpText);
    ~HorizontalSwitch() override;

    /** Shows the step's frame; steps outside the ten are clamped. */
    void setStep (int step) override;

    void paint (juce::Graphics& g) override;

    /** Both pick the band under the pointer; a press alone changes nothing. */
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    int getShownStep() const noexcept       { return shownStep; }

private:
    void pickBandAt (juce::Point<int> position);

    juce::Image stripImage;
    int shownStep = 0;          // changes only when the parameter's new step comes back
    int frameWidth;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HorizontalSwitch)
};

} // namespace tl
