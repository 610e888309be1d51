#include "editor/controls/Mouse.h"

namespace tl
{

Mouse::Mouse (Cursor& c) : cursor (&c) {}

Mouse::~Mouse()
{
    showCursor();
}

//==============================================================================
void Mouse::hideCursor (juce::Component& component)
{
    if (hiddenOver == &component)
        return;

    showCursor();
    savedShape = component.getMouseCursor();
    hiddenOver = &component;
    component.addComponentListener (this);
    cursor->hide (component);
}

void Mouse::showCursor()
{
    if (hiddenOver == nullptr)
        return;

    auto& component = *hiddenOver;
    hiddenOver = nullptr;
    component.removeComponentListener (this);
    cursor->show (component, savedShape);
}

void Mouse::moveCursorTo (juce::Point<int> screenPosition)
{
    cursor->moveTo (screenPosition);
}

void Mouse::componentBeingDeleted (juce::Component&)
{
    // Its cursor is still the one the pointer shows: put the normal one back while it exists.
    showCursor();
}

} // namespace tl
