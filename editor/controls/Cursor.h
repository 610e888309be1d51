// The mouse pointer as the drag controls use it: hidden over a component and put back at a
// screen position. JUCE's pointer in the program; tests hand in a recording one.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tl
{

class Cursor
{
public:
    virtual ~Cursor() = default;

    /** The pointer becomes invisible over `component`. JUCE shows the cursor of the component that
        received the press for the whole drag, so this must be that component. */
    virtual void hide (juce::Component& component) = 0;

    /** `component` gets `shape` back as its cursor and the pointer shows it at once. */
    virtual void show (juce::Component& component, const juce::MouseCursor& shape) = 0;

    /** Puts the pointer at a position in JUCE's screen coordinates (those of localPointToGlobal,
        which already take the display's scale factor into account). */
    virtual void moveTo (juce::Point<int> screenPosition) = 0;

    /** The real pointer, through JUCE. */
    static Cursor& getSystemCursor();
};

} // namespace tl
