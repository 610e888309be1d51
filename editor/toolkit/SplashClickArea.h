// The logo hot spot in the lower right corner of the background: lights up under the mouse,
// says so on the info line and opens the about screen.
#pragma once

#include "editor/toolkit/Control.h"

namespace tl
{

class Splash;

class SplashClickArea : public Control
{
public:
    /** Sits over the logo of the background at (800, 189), the size of the hover picture. */
    SplashClickArea (ControlEditor& editor, Splash& splash, const juce::String& helpText);
    ~SplashClickArea() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    /** Opens the about screen (wherever the button was released). */
    void mouseUp (const juce::MouseEvent&) override;

    /** The lit logo while hovered; nothing otherwise, so the background's logo shows. */
    void paint (juce::Graphics&) override;

    bool isHovered() const noexcept     { return hovered; }

    static const juce::String hoverText;

private:
    Splash& splash;
    juce::Image image;
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SplashClickArea)
};

} // namespace tl
