// Mouse events made up by tests and handed straight to a component's mouse handlers, as JUCE
// would deliver them: positions relative to the component that received the press.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tl::test
{

/** Buttons and keys held, for the events below. */
inline const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };
inline const juce::ModifierKeys middleButton { juce::ModifierKeys::middleButtonModifier };

/** An event on `component` with the pointer at `position` after a press at `pressPosition`,
    the `clicks`-th click in a row; dragged when the pointer is away from the press. */
juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<float> position,
                             juce::ModifierKeys mods, juce::Point<float> pressPosition, int clicks);

/** The same, in whole pixels, for a single click. */
juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<int> position,
                             juce::ModifierKeys mods, juce::Point<int> pressPosition);

/** An event on `component` with the pointer where it was pressed. */
juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<int> position, juce::ModifierKeys mods);

/** One wheel turn of `deltaY` (one notch on X11 is about 0.195). */
juce::MouseWheelDetails wheelTurn (float deltaY, bool reversed = false);

} // namespace tl::test
