// The embedded pictures: each decoded once and shared by every control that draws it, and none of
// them held by juce::ImageCache, whose timer would still run when a host unloads the plug-in.
#include "editor/toolkit/Pictures.h"

#include <gtest/gtest.h>

namespace tl::test
{

TEST (PicturesTest, DecodedOnceAndKeptOutOfJucesImageCache)
{
    const EmbeddedData all[] = { pictures::background(), pictures::about(), pictures::logoHover(),
                                 pictures::tick(), pictures::okButton(), pictures::menuWide(),
                                 pictures::menuNarrow(), pictures::menuUsedWave() };

    for (const auto& picture : all)
    {
        const auto first = pictures::load (picture);
        ASSERT_TRUE (first.isValid());
        EXPECT_EQ (pictures::load (picture), first) << "the same pixel data, not a second decoding";

        // JUCE's cache files a picture loaded from memory under the address of its data.
        EXPECT_TRUE (juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) picture.data).isNull());
    }
}

} // namespace tl::test
