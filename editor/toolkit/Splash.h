// The about screen: a full-window picture that lies hidden above everything until the logo is
// clicked (SplashClickArea); a click on it closes it again.
#pragma once

#include "editor/toolkit/Control.h"
#include "editor/toolkit/Label.h"

namespace tl
{

class Splash : public Control
{
public:
    /** Takes the panel's size; hidden until the hot spot shows it. */
    Splash (ControlEditor& editor, juce::Component& panel, const void* imageData, int imageSize);
    ~Splash() override;

    /** Hides the about screen (wherever the button was released). */
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    Label& getCaption() noexcept    { return caption; }

    static constexpr juce::uint32 veilArgb = 0xeb000000;
    static constexpr float screenAlpha = 0.98f;

private:
    juce::Component& panel;
    juce::Image image;
    Label caption;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Splash)
};

} // namespace tl
