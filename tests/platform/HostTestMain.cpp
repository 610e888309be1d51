// The main of the test programs on the hosting side: headless whatever the environment says (no X
// display), with JUCE's message manager living on this thread for the whole run.
#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    // The plug-ins and the tool must load and process without a display; children inherit this.
    unsetenv ("DISPLAY");

    const juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
