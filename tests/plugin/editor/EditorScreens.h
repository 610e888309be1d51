// The product's editor painted in this process, to compare with what a deliverable shows in a
// real window.
#pragma once

#include "tests/editor/support/ScreenDifference.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <initializer_list>

namespace tl::test
{

/** Dispatches this process's JUCE messages (timers, repaints) for a while, calling `tick` (if
    given) about every 20 ms. */
void runMessages (int milliseconds, const std::function<void()>& tick = {});

/** An editor of the product processor on its factory state, built here (no display needed),
    after the given tool buttons' clicks and its first drains, as an open window shows it within a
    few ticks. No audio block runs. */
juce::Image paintProductEditor (std::initializer_list<int> toolClicks = {});

/** The centre of the toolbar button with the click id, in the editor's coordinates. */
juce::Point<int> centreOfToolButton (int clickId);

} // namespace tl::test
