// The about screen and the logo hot spot that opens it: a full-window picture that lies hidden
// above everything until the logo is clicked; a click on it closes it again.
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
