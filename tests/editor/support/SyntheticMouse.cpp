/*
 * Builds JUCE mouse events and wheel details that tests pass straight to a component's handlers,
 * without a window or message loop. Both integer overloads funnel into the float one. Each fills
 * in its defaults: a single click, and a press at the pointer's position when none is given.
 */
#include "tests/editor/support/SyntheticMouse.h"

namespace tl::test
{

juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<float> position,
                             juce::ModifierKeys mods, juce::Point<float> pressPosition, int clicks)
{
    const auto now = juce::Time::getCurrentTime();
    // The target is both the event and the originating component, and the press time equals the
    // event time. The drag flag is set whenever the pointer has left the press position.
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &component, &component, now,
                             pressPosition, now, clicks, position != pressPosition);
}

juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<int> position,
                             juce::ModifierKeys mods, juce::Point<int> pressPosition)
{
    return mouseEvent (component, position.toFloat(), mods, pressPosition.toFloat(), 1);
}

juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<int> position, juce::ModifierKeys mods)
{
    return mouseEvent (component, position, mods, position);
}

juce::MouseWheelDetails wheelTurn (float deltaY, bool reversed)
{
    // Value-initialised, so deltaX and the smooth and inertial flags stay zero or false.
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    wheel.isReversed = reversed;
    return wheel;
}

} // namespace tl::test
