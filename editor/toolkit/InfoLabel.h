// The editor's status line: shows status texts, and hover texts for as long as the hover lasts;
// the line a hover covered comes back when it ends. A click blanks the line.
#pragma once

#include "editor/toolkit/ScrollableText.h"

namespace tl
{

class InfoLabel : public ScrollableText
{
public:
    /** Subscribes to the status, hover and hover-end texts. */
    InfoLabel (AudioEditorBase& editor, const juce::String& text);
    ~InfoLabel() override;

    void handleEvent (const Event&) override;

    /** A status text replaces the line and drops any saved one. */
    void setStatusText (const juce::String& t);

    /** Saves the line shown (unless one is saved already, or it is empty), then shows t. */
    void showHoverText (const juce::String& t);

    /** Brings the saved line back, if there is one. */
    void restoreText();

    void mouseUp (const juce::MouseEvent&) override;

    const juce::String& getSavedText() const noexcept   { return savedText; }

private:
    juce::String savedText;     // empty: none

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoLabel)
};

} // namespace tl
