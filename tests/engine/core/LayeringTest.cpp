// The engine is the bottom layer of the product: its sources include the engine's own headers,
// JUCE's and the standard library's, never those of a layer built on it (restore/, editor/,
// plugin/, platform/, tools/).
#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

TEST (Layering, EngineSourcesIncludeOnlyTheEngine)
{
    const juce::File engine = juce::File (TL_SOURCE_DIR).getChildFile ("engine");
    const auto sources = engine.findChildFiles (juce::File::findFiles, true, "*.h;*.cpp");
    juce::StringArray outside;

    for (const auto& source : sources)
        for (const auto& line : juce::StringArray::fromLines (source.loadFileAsString()))
            if (line.trimStart().startsWith ("#include \"") && ! line.contains ("\"engine/"))
                outside.add (source.getRelativePathFrom (engine) + ": " + line.trim());

    EXPECT_GT (sources.size(), 50);
    EXPECT_TRUE (outside.isEmpty()) << outside.joinIntoString ("\n");
}
