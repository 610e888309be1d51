// The whole window on factory program 1 after its first drain, against a stored picture that was
// reviewed by eye. After a deliberate change of the look, regenerate the picture with
//     TL_REGENERATE_GOLDEN=1 build/release/tests/editor_window_tests --gtest_filter='GoldenScreen*'
// look at it, and commit it with the change.
#include "editor/window/AudioEditor.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/ScreenDifference.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tl::test
{
namespace
{

const juce::File golden = juce::File (TL_WINDOW_GOLDEN_DIR).getChildFile ("factory-program-1.png");

/** The window as it opens on a processor that has played a few blocks of silence (so the waves'
    tables are rendered), after its first drain. */
juce::Image paintFactoryProgramOne()
{
    constexpr int blockSize = 512;
    ProductWithoutDevices processor;
    processor.setPlayConfigDetails (2, 2, 44100.0, blockSize);
    processor.prepareToPlay (44100.0, blockSize);

    AudioEditor editor (processor);
    juce::AudioBuffer<float> silence (2, blockSize);
    juce::MidiBuffer midi;

    for (int block = 0; block < 4; ++block)
    {
        silence.clear();
        processor.processBlock (silence, midi);
    }

    editor.getDispatcher()->deliverQueued();
    editor.timerCallback();
    editor.getDispatcher()->deliverQueued();    // what the first drain posted (state ids, the about text)
    return paintToImage (editor, juce::Colours::black);
}

TEST (GoldenScreenTest, TheWindowOnFactoryProgramOneLooksAsReviewed)
{
    const auto painted = paintFactoryProgramOne();

    if (std::getenv ("TL_REGENERATE_GOLDEN") != nullptr)
    {
        golden.getParentDirectory().createDirectory();
        golden.deleteFile();
        juce::FileOutputStream out (golden);
        ASSERT_TRUE (out.openedOk() && juce::PNGImageFormat().writeImageToStream (painted, out));
        GTEST_SKIP() << "wrote " << golden.getFullPathName() << ": review it before committing";
    }

    const auto stored = juce::ImageFileFormat::loadFrom (golden);
    ASSERT_FALSE (stored.isNull()) << golden.getFullPathName() << " is missing";

    const auto difference = compareScreens (painted, stored, 24);
    EXPECT_LT (difference.meanDifference, 1.0);
    EXPECT_LT (difference.fractionDifferent, 0.005);

    if (HasFailure())
        ADD_FAILURE() << "this run's picture: " << savePicture (painted, "golden-window-now").getFullPathName();
}

} // namespace
} // namespace tl::test
