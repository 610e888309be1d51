// The render tool run as a program (without a display: the test main removes DISPLAY, and the tool
// inherits that) on the gain fixture: exit status, messages, and the WAV file it writes.
#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>

namespace tl::render
{
namespace
{

// The outcome of one run of the tool.
struct ToolRun
{
    int exitCode;
    juce::String output;    // stdout and stderr
};

ToolRun runTool (const juce::StringArray& arguments)
{
    // The tool's path comes from TL_RENDER_TOOL_FILE and the test's arguments follow it; if the
    // process fails to start, the run reports exit code -1.
    juce::StringArray command { TL_RENDER_TOOL_FILE };
    command.addArray (arguments);

    juce::ChildProcess process;
    if (! process.start (command))
        return { -1, "the tool did not start" };

    // The output is read before waiting for the process to end, and the wait gives up after 60
    // seconds.
    const auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    return { (int) process.getExitCode(), output };
}

std::unique_ptr<juce::AudioFormatReader> openWav (const juce::File& file)
{
    juce::WavAudioFormat wav;
    // The true argument lets the format delete the stream if opening fails; otherwise the reader
    // takes ownership of it.
    return std::unique_ptr<juce::AudioFormatReader> (wav.createReaderFor (file.createInputStream().release(), true));
}

juce::AudioBuffer<float> readAll (juce::AudioFormatReader& reader)
{
    // The buffer is sized from the file's own channel count and length, so the whole file is read
    // in one call.
    juce::AudioBuffer<float> samples ((int) reader.numChannels, (int) reader.lengthInSamples);
    reader.read (&samples, 0, samples.getNumSamples(), 0, true, true);
    return samples;
}

class RenderToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh Uuid gives each test its own folder, so out.wav starts out absent, which the
        // checks that nothing was written depend on.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("render-tool-test-" + juce::Uuid().toString());
        ASSERT_TRUE (folder.createDirectory());
    }

    void TearDown() override
    {
        folder.deleteRecursively();
    }

    juce::StringArray withFixture (const juce::String& arguments) const
    {
        // The fixture plug-in and folder/out.wav come first; the test's arguments are appended
        // after splitting on spaces.
        auto all = juce::StringArray::fromTokens ("--plugin " TL_GAIN_FIXTURE_FILE " --out " + outputFile().getFullPathName(), " ", "");
        all.addTokens (arguments, " ", "");
        return all;
    }

    juce::File outputFile() const   { return folder.getChildFile ("out.wav"); }

    juce::File folder;
};

//==============================================================================
TEST_F (RenderToolTest, RendersTheSineThroughTheFixture)
{
    // One second at 48000 Hz is 48000 frames. At 120 bpm, beat 1.5 is 0.75 s, or frame 36000, and
    // beat 2 falls exactly at the end, so only one note is scheduled.
    const auto run = runTool (withFixture ("--program 1 --rate 48000 --block 500 --seconds 1 --tempo 120 "
                                           "--freq 1000 --level -6 --note 60@1.5 --note 60@2"));
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("Gain Fixture 1.2.3.0 by Tolvane (Effect), 3 parameters, 2 programs")) << run.output;
    EXPECT_TRUE (run.output.contains ("Program:  1 \"Half\"")) << run.output;
    EXPECT_TRUE (run.output.contains ("Notes:    1")) << "beat 2 is the end of a one-second render at 120 bpm";

    const auto reader = openWav (outputFile());
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->numChannels, 2u);
    EXPECT_EQ (reader->sampleRate, 48000.0);
    EXPECT_EQ (reader->lengthInSamples, 48000);
    EXPECT_EQ (reader->bitsPerSample, 32u);
    EXPECT_TRUE (reader->usesFloatingPointData);

    // Program 1 halves the gain; the note at beat 1.5 (frame 36000) flips the polarity.
    const auto samples = readAll (*reader);
    // A level of -6 dB gives 10^(-0.3), about 0.501.
    const double amplitude = std::pow (10.0, -6.0 / 20.0);

    for (int i = 0; i < samples.getNumSamples(); ++i)
    {
        const double sine = amplitude * std::sin (juce::MathConstants<double>::twoPi * 1000.0 * i / 48000.0);
        const double expected = 0.5 * sine * (i < 36000 ? 1.0 : -1.0);
        ASSERT_NEAR (samples.getSample (0, i), expected, 1.0e-5) << i;
        // The right channel must equal the left sample for sample, exactly.
        ASSERT_EQ (samples.getSample (1, i), samples.getSample (0, i)) << i;
    }
}

TEST_F (RenderToolTest, ProcessesAFileAtItsOwnRateAndLength)
{
    const auto input = folder.getChildFile ("in.wav");
    juce::AudioBuffer<float> source (2, 1000);
    for (int i = 0; i < 1000; ++i)
    {
        // The left channel ramps from -0.5 in steps of 0.001 and the right stays at 0.25; the file
        // is written at 32 kHz with 32 bits.
        source.setSample (0, i, 0.001f * (float) i - 0.5f);
        source.setSample (1, i, 0.25f);
    }

    {
        juce::WavAudioFormat wav;
        // The writer lives in its own scope, so the file is flushed and closed before the tool
        // opens it.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (input.createOutputStream().release(), 32000.0, 2, 32, {}, 0));
        ASSERT_NE (writer, nullptr);
        writer->writeFromAudioSampleBuffer (source, 0, 1000);
    }

    // Per the check below, --param 0=0.25 scales both channels by 0.25; the output keeps the
    // input's 32 kHz rate and 1000 frames.
    const auto run = runTool (withFixture ("--in " + input.getFullPathName() + " --param 0=0.25 --bits 24 --block 64 --quiet"));
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto reader = openWav (outputFile());
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 32000.0);
    EXPECT_EQ (reader->lengthInSamples, 1000);
    EXPECT_EQ (reader->bitsPerSample, 24u);

    const auto samples = readAll (*reader);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR (samples.getSample (channel, i), 0.25f * source.getSample (channel, i), 1.0e-6) << channel << " " << i;
}

TEST_F (RenderToolTest, FailuresExitWithAMessageAndWriteNothing)
{
    const auto notAPlugIn = folder.getChildFile ("NotAPlugIn.so");
    // The text file is passed both as a plug-in and as an input file, to test refusal in each
    // role.
    ASSERT_TRUE (notAPlugIn.replaceWithText ("not a library"));
    const auto output = outputFile().getFullPathName();

    struct Case
    {
        juce::String arguments;
        int exitCode;
        const char* message;
    };

    // In these cases argument errors exit with 1 and file errors with 2; each message is matched
    // anywhere in the output.
    const Case cases[] = {
        { "--tempo abc",                                    1, "--tempo: expected a tempo from 1 to 999 bpm, not 'abc'" },
        { "--program 2",                                    1, "--program 2: the plug-in has 2 programs" },
        { "--param 3=0.5",                                  1, "--param 3: the plug-in has 3 parameters" },
        { "--freq 30000",                                   1, "--freq 30000 is not below half the sample rate" },
        { "--in " + folder.getChildFile ("none.wav").getFullPathName(), 2, "no such file" },
        { "--in " + notAPlugIn.getFullPathName(),           2, "as a WAV or AIFF file" },
    };

    for (const auto& c : cases)
    {
        const auto run = runTool (withFixture (c.arguments));
        EXPECT_EQ (run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_TRUE (run.output.contains (c.message)) << run.output;
        // No case may leave out.wav behind, so every case starts with the file absent.
        EXPECT_FALSE (outputFile().exists()) << c.arguments;
    }

    // These cases build the whole command line themselves, replacing or dropping the --plugin and
    // --out that withFixture would add.
    const Case aloneCases[] = {
        { "--plugin /nonexistent/Plugin.so --out " + output,                   2, "no such file: /nonexistent/Plugin.so" },
        { "--plugin " + notAPlugIn.getFullPathName() + " --out " + output,     2, "is not a VST 2.4 plug-in" },
        { "--plugin " TL_GAIN_FIXTURE_FILE " --out /nonexistent/out.wav",      2, "cannot write /nonexistent/out.wav" },
        { "--out " + output,                                                   1, "--plugin is required" },
    };

    for (const auto& c : aloneCases)
    {
        const auto run = runTool (juce::StringArray::fromTokens (c.arguments, " ", ""));
        EXPECT_EQ (run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_TRUE (run.output.contains (c.message)) << run.output;
        EXPECT_FALSE (outputFile().exists()) << c.arguments;
    }
}

TEST_F (RenderToolTest, HelpExplainsTheOptions)
{
    // --help alone, without the required arguments, still exits with 0.
    const auto run = runTool ({ "--help" });
    EXPECT_EQ (run.exitCode, 0);
    EXPECT_TRUE (run.output.contains ("Usage: pulsemold-render --plugin PLUGIN.so --out OUT.wav")) << run.output;

    // Each listed option must be named somewhere in the help text.
    for (const auto* option : { "--in", "--signal", "--program", "--param", "--tempo", "--rate", "--block",
                                "--bars", "--seconds", "--note", "--every", "--bits" })
        EXPECT_TRUE (run.output.contains (option)) << option;
}

} // namespace
} // namespace tl::render
