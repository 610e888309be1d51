// A knob drawn from a vertical strip of 36-pixel frames, one frame per value step, with a second
// strip for the disabled state; dragged and wheeled as a MouseMovable.
#pragma once

#include "editor/controls/MouseMovable.h"

namespace tl
{

class Knob : public MouseMovable
{
public:
    /** Takes the size strip width x 36; no disabled strip when its data is null. */
    Knob (AudioEditorBase& editor, int parameterIndex, const void* stripData, int stripDataSize,
          const void* disabledStripData, int disabledStripDataSize, const juce::String& helpText,
          float defaultValue);
    ~Knob() override;

    /** The band of the strip at the frame offset (the disabled strip while disabled). */
    void paint (juce::Graphics& g) override;
    void enablementChanged() override;

    int getFrameCount() const noexcept      { return frameCount; }
    int getFrameOffset() const noexcept     { return frameOffsetY; }

private:
    /** Repaints when the value moves the knob to another frame. */
    void showValue (float value) override;

    juce::Image strip;
    juce::Image disabledStrip;      // null: a disabled knob draws nothing
    int frameCount;
    int frameOffsetY = 0;           // top of the frame shown, in strip pixels

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob)
};

} // namespace tl
