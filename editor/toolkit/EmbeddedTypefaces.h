// Draws the editor's "Verdana" with the embedded DejaVu Sans in every component. JUCE looks
// typefaces up through the default look and feel, so one is installed while any editor is open.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tl
{

/*  Message thread only. Every editor holds one; the first installs the mapping as JUCE's
    default look and feel (otherwise JUCE's own) and the last one out puts the previous one back.
*/
class ScopedEmbeddedTypefaces
{
public:
    ScopedEmbeddedTypefaces();
    ~ScopedEmbeddedTypefaces();

    /** The embedded typeface for a font of the editor's typeface name, else null. */
    static juce::Typeface::Ptr find (const juce::Font& font);

private:
    JUCE_DECLARE_NON_COPYABLE (ScopedEmbeddedTypefaces)
};

} // namespace tl
