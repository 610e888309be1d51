// The picture tool's work: the window painted without a display after the demo signal played
// through it, and the PNG written whole or not at all.
#include "tests/editor/support/ScreenDifference.h"
#include "tools/snapshot/EditorSnapshot.h"

#include <gtest/gtest.h>

namespace tl::test
{
namespace
{

TEST (EditorSnapshotTest, ThePictureOfTheWindowAfterPlayingIsWrittenAsAPng)
{
    const auto picture = snapshot::paintEditorWhilePlaying (1.0);
    ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (0, 0, 874, 274));

    const juce::TemporaryFile file (".png");
    juce::String error;
    ASSERT_TRUE (snapshot::writePng (picture, file.getFile(), error)) << error;

    const auto readBack = juce::ImageFileFormat::loadFrom (file.getFile());
    EXPECT_EQ (compareScreens (readBack, picture, 0).fractionDifferent, 0.0);
}

TEST (EditorSnapshotTest, AnUnwritableFileIsReportedAndNothingIsLeft)
{
    const juce::Image picture (juce::Image::ARGB, 4, 4, true);
    const auto target = juce::File ("/proc/no-such-folder/editor.png");
    juce::String error;

    EXPECT_FALSE (snapshot::writePng (picture, target, error));
    EXPECT_TRUE (error.contains ("editor")) << error;
    EXPECT_FALSE (target.exists());
}

} // namespace
} // namespace tl::test
