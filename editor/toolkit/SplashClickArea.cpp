/*
 * A hot spot over the logo that draws the lit picture only while hovered, reports hover start and
 * end on the info line, and opens the about screen when the mouse is released on it.
 */
#include "editor/toolkit/SplashClickArea.h"

#include "editor/toolkit/Pictures.h"
#include "editor/toolkit/Splash.h"
#include "engine/events/EventId.h"

namespace tl
{

const juce::String SplashClickArea::hoverText ("Click for additional information.");

SplashClickArea::SplashClickArea (ControlEditor& editor, Splash& aboutScreen, const juce::String& helpText)
    : Control (editor, helpText),
      splash (aboutScreen),
      image (pictures::load (pictures::logoHover()))
{
    // A picture that fails to load gives a null image, which leaves the hot spot 0 x 0, so it
    // cannot be hovered or clicked.
    setBounds (800, 189, image.getWidth(), image.getHeight());
}

SplashClickArea::~SplashClickArea() = default;

void SplashClickArea::mouseEnter (const juce::MouseEvent& e)
{
    Control::mouseEnter (e);
    hovered = true;
    repaint();
    postString (EventId::HoverText, hoverText);
}

void SplashClickArea::mouseExit (const juce::MouseEvent& e)
{
    Control::mouseExit (e);
    hovered = false;
    repaint();
    postString (EventId::HoverEnd, {});
}

void SplashClickArea::mouseUp (const juce::MouseEvent&)
{
    splash.setVisible (true);
}

void SplashClickArea::paint (juce::Graphics& g)
{
    if (hovered)
        g.drawImageAt (image, 0, 0);
}

} // namespace tl
