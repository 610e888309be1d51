// pulsemold-render: renders audio through a VST 2.4 plug-in from the command line (see --help).
#include "tools/render/RenderJob.h"

#include <juce_events/juce_events.h>

#include <iostream>

int main (int argc, char* argv[])
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    const auto parsed = tl::render::parseArguments (arguments);

    if (parsed.helpRequested)
    {
        std::cout << tl::render::getUsage();
        return tl::render::exitSuccess;
    }

    if (! parsed.options)
    {
        std::cerr << "pulsemold-render: " << parsed.error << "\nSee pulsemold-render --help.\n";
        return tl::render::exitBadArguments;
    }

    // JUCE's plug-in hosting wants a message manager on this thread (timers, asynchronous updates);
    // it opens no display.
    const juce::ScopedJuceInitialiser_GUI juce;
    return tl::render::runRenderJob (*parsed.options, std::cout, std::cerr);
}
