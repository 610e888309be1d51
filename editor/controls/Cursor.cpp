/*
 * Implements getSystemCursor with a private subclass that drives JUCE's real pointer. Hiding or
 * showing sets the component's cursor and refreshes it at once rather than at the next mouse move,
 * and moving warps the pointer. All callers share one function-local static instance.
 */
#include "editor/controls/Cursor.h"

namespace tl
{

namespace
{
    class SystemCursor final : public Cursor
    {
    public:
        void hide (juce::Component& component) override
        {
            component.setMouseCursor (juce::MouseCursor::NoCursor);
            component.updateMouseCursor();
        }

        void show (juce::Component& component, const juce::MouseCursor& shape) override
        {
            component.setMouseCursor (shape);
            component.updateMouseCursor();
        }

        void moveTo (juce::Point<int> screenPosition) override
        {
            juce::Desktop::setMousePosition (screenPosition);
        }
    };
}

Cursor& Cursor::getSystemCursor()
{
    static SystemCursor systemCursor;
    return systemCursor;
}

} // namespace tl
