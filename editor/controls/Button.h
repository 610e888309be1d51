// A juce::Button painted from a vertical picture strip, one frame per visual state: toggling
// strips hold on, on hovered, off, off hovered; plain ones normal, hovered and pressed.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tl
{

class Button : public juce::Button
{
public:
    /** Starts toggled on, sized to one frame, at (0, 0). */
    Button (const void* imageData, int imageSize, int frames, bool clickingTogglesState);
    ~Button() override;

    void paintButton (juce::Graphics& g, bool isMouseOverButton, bool isButtonDown) override;

    int getFrameHeight() const noexcept;

private:
    juce::Image stripImage;
    int frameCount;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Button)
};

} // namespace tl
