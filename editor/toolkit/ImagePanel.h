// The background panel: paints the window's artwork and carries every control, so the editor's
// size follows from its picture.
#pragma once

#include "editor/toolkit/Control.h"

namespace tl
{

class ImagePanel : public Control
{
public:
    /** Takes the size of the background picture (0 x 0 when it cannot be decoded). */
    explicit ImagePanel (ControlEditor& editor);

    /** Deletes the controls on it, the last one first. */
    ~ImagePanel() override;

    void paint (juce::Graphics&) override;

private:
    juce::Image image;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImagePanel)
};

} // namespace tl
