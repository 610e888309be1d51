#include "editor/toolkit/Splash.h"

#include "editor/toolkit/Pictures.h"
#include "engine/constants/ProductConstants.h"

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
    g.drawImageAt (image, (getWidth() - image.getWidth()) / 2, (getHeight() - image.getHeight()) / 2);
}

} // namespace tl
