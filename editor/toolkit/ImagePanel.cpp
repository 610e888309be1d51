/*
 * Decodes the background picture once at construction, sizes the panel to it and paints it
 * unscaled from the top-left corner.
 */
#include "editor/toolkit/ImagePanel.h"

#include "editor/toolkit/Pictures.h"

namespace tl
{

ImagePanel::ImagePanel (ControlEditor& editor)
    : Control (editor, {}),
      image (pictures::load (pictures::background()))
{
    setSize (image.getWidth(), image.getHeight());
    setOpaque (image.isValid());
}

ImagePanel::~ImagePanel() = default;

void ImagePanel::paint (juce::Graphics& g)
{
    g.drawImageAt (image, 0, 0);
}

} // namespace tl
