// The product's editor painted in this process, to compare with what a deliverable shows in a
// real window.
#pragma once

#include "tests/editor/support/ScreenDifference.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace tl::test
{

/** Dispatches this process's JUCE messages (timers, repaints) for a while, calling `tick` (if
    given) about every 20 ms. */
void runMessages (int milliseconds, const std::function<void()>& tick = {});

/** An editor of the product processor on its factory state, built here (no display needed),
    after its first drains, as an open window shows it within a few ticks. */
juce::Image paintProductEditor();

} // namespace tl::test
