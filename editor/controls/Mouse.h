// Hides the pointer over a component for the length of a drag and shows it again afterwards,
// also when that component is deleted before the drag ends. One per dragging component.
#pragma once

#include "editor/controls/Cursor.h"

namespace tl
{

class Mouse : private juce::ComponentListener
{
public:
    explicit Mouse (Cursor& cursor = Cursor::getSystemCursor());

    /** Shows the pointer again if it is still hidden. */
    ~Mouse() override;

    //==============================================================================
    /** Hides the pointer over `component`, remembering its cursor. Hiding it again over the same
        component changes nothing, so the first remembered cursor is the one restored. */
    void hideCursor (juce::Component& component);

    /** Gives the component the cursor it had before hideCursor; nothing if none is hidden. */
    void showCursor();

    /** Puts the pointer at a position in JUCE's screen coordinates. */
    void moveCursorTo (juce::Point<int> screenPosition);

    bool isCursorHidden() const noexcept { return hiddenOver != nullptr; }

    /** Replaces the system's pointer, e.g. by a test's recording one. */
    void useCursor (Cursor& newCursor) noexcept { cursor = &newCursor; }

private:
    void componentBeingDeleted (juce::Component& component) override;

    Cursor* cursor;
    juce::Component* hiddenOver = nullptr;   // while hidden; watched, so never dangling
    juce::MouseCursor savedShape;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mouse)
};

} // namespace tl
