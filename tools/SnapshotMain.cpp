// pulsemold-snapshot: writes a picture of the plug-in's window, taken while the demo signal plays
// through it, as a PNG file. Needs no display.
#include "tools/snapshot/EditorSnapshot.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
    // Printed both for --help and for any argument that is not understood.
    const char* const usage =
        "Usage: pulsemold-snapshot --out FILE.png [--seconds S]\n"
        "Builds the plug-in and its window in this process, plays S seconds (default 4, at most 60)\n"
        "of the demo signal through it in real time and writes the window as a PNG file.\n";
}

int main (int argc, char* argv[])
{
    juce::File output;
    double seconds = 4.0;

    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);
        // A flag given as the last argument has no value, so it falls through to the usage branch.
        const bool hasValue = i + 1 < argc;

        if (argument == "--out" && hasValue)
            output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (argument == "--seconds" && hasValue)
            seconds = juce::String (argv[++i]).getDoubleValue();
        else
        {
            std::cout << usage;
            // --help exits with 0; an unknown argument or a flag without a value exits with 2.
            return argument == "--help" ? 0 : 2;
        }
    }

    // The range test is written as a negation so that a NaN, which fails both comparisons, is
    // refused as well.
    if (output == juce::File() || ! (seconds >= 0.5 && seconds <= 60.0))
    {
        std::cerr << usage;
        return 2;
    }

    // The initialiser must exist before the editor is built and painted, and it stays alive until
    // main returns.
    const juce::ScopedJuceInitialiser_GUI juce;
    juce::String error;

    if (! tl::snapshot::writePng (tl::snapshot::paintEditorWhilePlaying (seconds), output, error))
    {
        std::cerr << "pulsemold-snapshot: " << error << "\n";
        return 1;
    }

    // On success only the written file's full path goes to standard output.
    std::cout << output.getFullPathName() << "\n";
    return 0;
}
