// The layers of the product, bottom up: the engine includes the engine's own headers, JUCE's and
// the standard library's, never those of a layer built on it (restore/, editor/, plugin/,
// platform/, tools/); restore/ builds on the engine and the platform only, never on plugin/,
// whose deliverables build on restore/.
#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace
{

struct Layer
{
    juce::StringArray sources;      // its headers and sources, relative to its folder
    juce::StringArray outside;      // "source: #include line" for each include of a folder not allowed
};

/** The includes in quotes of every source under `folder` that name none of the `allowed` folders. */
Layer readLayer (const char* folder, std::initializer_list<const char*> allowed)
{
    const juce::File root = juce::File (TL_SOURCE_DIR).getChildFile (folder);
    Layer layer;

    for (const auto& source : root.findChildFiles (juce::File::findFiles, true, "*.h;*.cpp"))
    {
        layer.sources.add (source.getRelativePathFrom (root));

        for (const auto& line : juce::StringArray::fromLines (source.loadFileAsString()))
        {
            if (! line.trimStart().startsWith ("#include \""))
                continue;

            const bool isAllowed = std::any_of (allowed.begin(), allowed.end(), [&] (const char* name)
                                                { return line.contains ("\"" + juce::String (name) + "/"); });

            if (! isAllowed)
                layer.outside.add (source.getRelativePathFrom (root) + ": " + line.trim());
        }
    }

    return layer;
}

} // namespace

TEST (Layering, EngineSourcesIncludeOnlyTheEngine)
{
    const auto engine = readLayer ("engine", { "engine" });

    EXPECT_GT (engine.sources.size(), 50);
    EXPECT_TRUE (engine.outside.isEmpty()) << engine.outside.joinIntoString ("\n");
}

TEST (Layering, RestoreSourcesIncludeOnlyTheEngineAndThePlatform)
{
    const auto restore = readLayer ("restore", { "restore", "engine", "platform" });

    EXPECT_TRUE (restore.sources.contains ("FactoryPresetExport.cpp"));
    EXPECT_TRUE (restore.outside.isEmpty()) << restore.outside.joinIntoString ("\n");
}
