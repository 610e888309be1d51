// The render tool's signals and levels: what the plug-in is fed, and how it is measured.
#include "tools/render/LevelMeter.h"
#include "tools/render/FileSource.h"
#include "tools/render/SignalSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tl::render
{
namespace
{

// Calls render over and over on one reused two-channel block and copies each result into the next
// slice of one long buffer, so a test can check that a source carries on across block edges; the
// result holds numBlocks * blockSize samples, e.g. 10 * 37 = 370.
juce::AudioBuffer<float> renderBlocks (SignalSource& source, int numBlocks, int blockSize)
{
    juce::AudioBuffer<float> all (2, numBlocks * blockSize), block (2, blockSize);

    for (int i = 0; i < numBlocks; ++i)
    {
        // The same block is passed every time, so any sample render leaves unwritten would still
        // hold the previous block's value.
        source.render (block, blockSize);
        for (int channel = 0; channel < 2; ++channel)
            all.copyFrom (channel, i * blockSize, block, channel, 0, blockSize);
    }

    return all;
}

TEST (SignalSourceTest, SineRunsOnAcrossBlocks)
{
    SineSource sine (1000.0, -6.0, 48000.0);
    // 37 is not a multiple of the 48-sample period of 1000 Hz at 48 kHz, so a phase restart at any
    // block edge would show up.
    const auto samples = renderBlocks (sine, 10, 37);

    for (int i = 0; i < samples.getNumSamples(); ++i)
    {
        // The phase comes from the absolute sample index i rather than the index within a block,
        // and -6 dB is an amplitude of about 0.501.
        const double expected = std::pow (10.0, -6.0 / 20.0) * std::sin (2.0 * juce::MathConstants<double>::pi * 1000.0 * i / 48000.0);
        ASSERT_NEAR (samples.getSample (0, i), expected, 1.0e-5) << i;
        // The right channel must equal the left one exactly, not just within the tolerance.
        ASSERT_EQ (samples.getSample (1, i), samples.getSample (0, i)) << i;
    }
}

TEST (SignalSourceTest, NoiseIsRepeatableAndStaysUnderItsLevel)
{
    // Two sources with seed 5 must give identical output, and seed 6 must give different output.
    NoiseSource first (-6.0, 5), second (-6.0, 5), other (-6.0, 6);
    const auto a = renderBlocks (first, 100, 480), b = renderBlocks (second, 100, 480), c = renderBlocks (other, 100, 480);

    LevelMeter meter;
    meter.add (a, 2, a.getNumSamples());
    EXPECT_LE (meter.getPeak(), std::pow (10.0f, -6.0f / 20.0f));
    // The RMS is expected within 1 dB of -18 dBFS, 12 dB under the level the source was given.
    EXPECT_NEAR (20.0 * std::log10 (meter.getRms()), -18.0, 1.0);

    for (int i = 0; i < a.getNumSamples(); ++i)
        ASSERT_EQ (a.getSample (1, i), b.getSample (1, i)) << i;

    // Sample 1000 falls in the third block of 480 samples.
    EXPECT_NE (a.getSample (0, 1000), a.getSample (1, 1000)) << "channels are independent";
    EXPECT_NE (a.getSample (0, 1000), c.getSample (0, 1000)) << "the seed matters";
}

TEST (SignalSourceTest, MonoFileFeedsBothChannelsThenSilence)
{
    const juce::TemporaryFile temporary (".wav");
    {
        // The writer lives in this inner block, so it is destroyed and the file finished before
        // openAudioFile reads it.
        juce::WavAudioFormat wav;
        // One channel at 44.1 kHz with 32 bits per sample.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (temporary.getFile().createOutputStream().release(),
                                                                              44100.0, 1, 32, {}, 0));
        ASSERT_NE (writer, nullptr);
        juce::AudioBuffer<float> ramp (1, 100);
        // The ramp runs 0, 0.01, ..., 0.99, so each sample is easy to check after reading back.
        for (int i = 0; i < 100; ++i)
            ramp.setSample (0, i, 0.01f * (float) i);
        writer->writeFromAudioSampleBuffer (ramp, 0, 100);
    }

    juce::String error;
    auto reader = openAudioFile (temporary.getFile(), error);
    ASSERT_NE (reader, nullptr) << error;
    FileSource source (temporary.getFile(), std::move (reader));
    // 3 blocks of 64 give 192 samples, past the 100-sample file, so samples 100 to 191 test the
    // silence after its end.
    const auto samples = renderBlocks (source, 3, 64);

    for (int i = 0; i < samples.getNumSamples(); ++i)
    {
        const float expected = i < 100 ? 0.01f * (float) i : 0.0f;
        ASSERT_FLOAT_EQ (samples.getSample (0, i), expected) << i;
        ASSERT_FLOAT_EQ (samples.getSample (1, i), expected) << i;
    }
}

TEST (SignalSourceTest, UnusableFilesAreRefusedWithAReason)
{
    const juce::TemporaryFile text (".wav");
    ASSERT_TRUE (text.getFile().replaceWithText ("no audio here"));

    // Each case pairs a file with a fragment that the error text must contain.
    struct Case { juce::File file; const char* reason; };
    const Case cases[] = {
        { juce::File ("/nonexistent/in.wav"), "no such file" },
        { text.getFile(),                     "as a WAV or AIFF file" },
    };

    for (const auto& c : cases)
    {
        juce::String error;
        EXPECT_EQ (openAudioFile (c.file, error), nullptr);
        EXPECT_TRUE (error.contains (c.reason)) << error;
    }
}

TEST (LevelMeterTest, CountsSamplesThatAreNotFiniteApart)
{
    juce::AudioBuffer<float> buffer (2, 4);
    buffer.clear();
    LevelMeter meter;
    meter.add (buffer, 2, 4);
    EXPECT_EQ (meter.describe(), "peak -inf dBFS, RMS -inf dBFS");

    buffer.setSample (0, 0, 0.5f);
    buffer.setSample (0, 1, std::numeric_limits<float>::quiet_NaN());
    buffer.setSample (1, 2, -std::numeric_limits<float>::infinity());
    // This second add accumulates onto the first one rather than replacing it.
    meter.add (buffer, 2, 4);

    // The NaN and the negative infinity do not become the peak; only 0.5 counts.
    EXPECT_EQ (meter.getPeak(), 0.5f);
    EXPECT_EQ (meter.getNumNonFinite(), 2);
    // 20 * log10 (0.5) = -6.0206, shown as -6.02.
    EXPECT_TRUE (meter.describe().startsWith ("peak -6.02 dBFS, RMS -"));
    EXPECT_TRUE (meter.describe().endsWith (", 2 samples not finite"));
}

} // namespace
} // namespace tl::render
