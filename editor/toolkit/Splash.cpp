/*
 * Builds the about screen and the hot spot that opens it. Splash takes the panel's size, paints a
 * translucent veil with its picture centred and a caption strip along the top; releasing the mouse
 * on it hides it and shows the panel again. SplashClickArea sits over the logo and draws the lit
 * logo only while hovered. It posts the hover text on entry and its end on exit, and shows the
 * splash when clicked.
 */
#include "editor/toolkit/Splash.h"

#include "editor/toolkit/Pictures.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"

namespace tl
{

static constexpr FontStyle captionFontStyle = 2;
static constexpr int captionHeight = 16;

Splash::Splash (ControlEditor& editor, juce::Component& backgroundPanel, const void* imageData, int imageSize)
    : Control (editor, {}),
      panel (backgroundPanel),
      image (pictures::load (imageData, imageSize)),
      caption (captionFontStyle, {})
{
    // The size is taken from the panel once, here.
    setSize (panel.getWidth(), panel.getHeight());

    caption.setBounds (0, 0, getWidth(), captionHeight);
    caption.setJustificationType (juce::Justification::centredBottom);
    caption.setTextColour (accentColour);
    addAndMakeVisible (caption);

    setOpaque (false);
    setAlpha (screenAlpha);
}

Splash::~Splash() = default;

void Splash::mouseUp (const juce::MouseEvent&)
{
    setVisible (false);
    panel.setVisible (true);
}

void Splash::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (veilArgb));
    // Centred by halving the spare room on each axis; a picture larger than the screen gets
    // negative offsets and is cut on both sides.
    g.drawImageAt (image, (getWidth() - image.getWidth()) / 2, (getHeight() - image.getHeight()) / 2);
}

//==============================================================================
const juce::String SplashClickArea::hoverText ("Click for additional information.");

SplashClickArea::SplashClickArea (ControlEditor& editor, Splash& aboutScreen, const juce::String& helpText)
    : Control (editor, helpText),
      splash (aboutScreen),
      image (pictures::load (pictures::logoHover()))
{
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
