// The product plug-in through its VST 2.4 entry, as a host sees it: identity, parameters,
// programs, saved chunks, the sound in time with the host's tempo and notes, and its unload.
#include "tests/platform/Vst2Loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace tl::test
{
namespace
{

constexpr int blockSize = 512;
constexpr double sampleRate = 44100.0;
constexpr int mixIndex = 16, speedTypeIndex = 4, loopLengthIndex = 0;

class ProductVst : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (plugin.isLoaded()) << plugin.getError();
        plugin.resume (sampleRate, blockSize);
        setTransport (120.0, 0.0);
    }

    void setTransport (double bpm, double ppq)
    {
        plugin.timeInfo = {};
        plugin.timeInfo.sampleRate = sampleRate;
        plugin.timeInfo.tempo = bpm;
        plugin.timeInfo.ppqPos = ppq;
        plugin.timeInfo.timeSigNumerator = 4;
        plugin.timeInfo.timeSigDenominator = 4;
        plugin.timeInfo.flags = Vst2::kVstTransportPlaying | Vst2::kVstTempoValid | Vst2::kVstPpqPosValid;
    }

    /** Renders a constant input of 1 for a number of blocks, the host's transport playing along;
        the output of the left channel is then the gain of every sample. */
    std::vector<float> renderGain (int numBlocks)
    {
        std::vector<float> gain;
        const std::vector<std::vector<float>> ones (2, std::vector<float> (blockSize, 1.0f));

        for (int b = 0; b < numBlocks; ++b)
        {
            const auto out = plugin.process (ones);
            gain.insert (gain.end(), out[0].begin(), out[0].end());
            plugin.timeInfo.ppqPos += blockSize * plugin.timeInfo.tempo / (60.0 * sampleRate);
        }

        return gain;
    }

    Vst2Plugin plugin { TL_PRODUCT_PLUGIN_FILE };
};

/** The samples at which the gain falls through one half. */
std::vector<int> fallingEdges (const std::vector<float>& gain)
{
    std::vector<int> edges;
    for (size_t i = 1; i < gain.size(); ++i)
        if (gain[i - 1] >= 0.5f && gain[i] < 0.5f)
            edges.push_back ((int) i);
    return edges;
}

int readInt (const std::vector<char>& data, size_t offset)
{
    std::int32_t v;
    std::memcpy (&v, data.data() + offset, 4);
    return v;
}

//==============================================================================
TEST_F (ProductVst, DescribesItselfToTheHost)
{
    const auto& effect = plugin.getEffect();
    EXPECT_EQ (effect.numParams, 1224);
    EXPECT_EQ (effect.numPrograms, 16);
    EXPECT_EQ (effect.numInputs, 2);
    EXPECT_EQ (effect.numOutputs, 2);
    EXPECT_EQ (effect.uniqueID, 0x544c5031) << "'TLP1'";
    EXPECT_EQ (effect.version, 0x10000);
    EXPECT_NE (effect.flags & Vst2::effFlagsCanReplacing, 0);
    EXPECT_NE (effect.flags & Vst2::effFlagsProgramChunks, 0);
    EXPECT_EQ (effect.flags & Vst2::effFlagsIsSynth, 0);

    EXPECT_EQ (plugin.dispatch (Vst2::effGetPlugCategory), Vst2::kPlugCategEffect);
    EXPECT_EQ (plugin.getText (Vst2::effGetEffectName), "Pulsemold3");
    EXPECT_EQ (plugin.getText (Vst2::effGetVendorString), "Tolvane");
    EXPECT_EQ (plugin.canDo ("receiveVstMidiEvent"), 1);
    EXPECT_EQ (plugin.canDo ("sendVstMidiEvent"), -1);
}

TEST_F (ProductVst, ParameterNamesAtTheirIndexes)
{
    const std::pair<int, const char*> names[] = {
        { 0, "Loop Length" }, { 1, "Used Wave" }, { 3, "X (Reserved)" }, { 4, "Speed Type" }, { 8, "Midi In" },
        { 14, "Oscilloscope Zoom" }, { 16, "Mix" }, { 24, "Wave1.1 X" }, { 83, "Wave1.20 Type" },
        { 84, "Wave2.1 X" }, { 624, "Wave1.21 X" }, { 1223, "Wave10.40 Type" } };

    for (auto [index, name] : names)
        EXPECT_EQ (plugin.getText (Vst2::effGetParamName, index), name) << index;
}

TEST_F (ProductVst, ProgramsAreTheFactoryProgramsAndSwitch)
{
    const char* names[] = { "Extract the One", "Extract the Snare", "Ramp Up", "Rhythm 1", "Ryhthm 2", "Stop'n'Go",
                            "Spikes", "Sidechain Soft 1", "Sidechain Soft 2", "Sidechain Full 1", "Sidechain Full 2",
                            "Slow and Shy", "Tonal Destruction", "Saw Destruction", "Shrill", "Init" };

    for (int p = 0; p < 16; ++p)
        EXPECT_EQ (plugin.getText (Vst2::effGetProgramNameIndexed, p), names[p]) << p;

    plugin.dispatch (Vst2::effSetProgram, 0, 11);
    EXPECT_EQ (plugin.dispatch (Vst2::effGetProgram), 11);
    EXPECT_EQ (plugin.getText (Vst2::effGetProgramName), "Slow and Shy");
    EXPECT_FLOAT_EQ (plugin.getParameter (speedTypeIndex), 3.0f / 7.0f);
}

TEST_F (ProductVst, ParametersThroughThePlugInInterface)
{
    plugin.setParameter (mixIndex, 0.3846154f);
    EXPECT_FLOAT_EQ (plugin.getParameter (mixIndex), 0.3846154f);
    EXPECT_EQ (plugin.getText (Vst2::effGetParamDisplay, mixIndex), "0.38");

    plugin.setParameter (loopLengthIndex, 0.52f);   // inside step 9 of 18
    EXPECT_EQ (plugin.getParameter (loopLengthIndex), 0.5f);

    plugin.setParameter (speedTypeIndex, 2.0f);
    EXPECT_EQ (plugin.getParameter (speedTypeIndex), 1.0f);
    EXPECT_EQ (plugin.getText (Vst2::effGetParamDisplay, speedTypeIndex), "1.00");
}

TEST_F (ProductVst, SavesTheBankAndOnePresetAsChunks)
{
    plugin.setParameter (mixIndex, 0.25f);

    const auto bank = plugin.getChunk (false);
    ASSERT_EQ (bank.size(), 78788u);
    EXPECT_EQ (readInt (bank, 0), 6);

    const auto preset = plugin.getChunk (true);
    ASSERT_EQ (preset.size(), 4924u);
    EXPECT_EQ (readInt (preset, 0), 6);
    EXPECT_EQ (std::string (preset.data() + 4), "Extract the One");

    Vst2Plugin other { TL_PRODUCT_PLUGIN_FILE };
    other.setChunk (bank, false);
    EXPECT_EQ (other.getParameter (mixIndex), 0.25f);

    Vst2Plugin third { TL_PRODUCT_PLUGIN_FILE };
    third.dispatch (Vst2::effSetProgram, 0, 2);
    third.setChunk (preset, true);   // a host preset becomes the current program
    EXPECT_EQ (third.getParameter (mixIndex), 0.25f);
    EXPECT_EQ (third.getText (Vst2::effGetProgramName), "Extract the One");
}

TEST_F (ProductVst, MixZeroPassesAudioBitForBit)
{
    plugin.setParameter (mixIndex, 0.0f);
    renderGain (40);   // past the smoother's glide away from the program's Mix

    std::vector<std::vector<float>> input (2, std::vector<float> (blockSize));
    for (int i = 0; i < blockSize; ++i)
    {
        input[0][(size_t) i] = std::sin (0.05f * (float) i) * 0.8f;
        input[1][(size_t) i] = (float) (i % 7) * 1.0e-39f;   // denormals pass untouched too
    }

    EXPECT_EQ (plugin.process (input), input);
}

TEST_F (ProductVst, TheSyncedWaveFollowsTheHostsTempo)
{
    // "Extract the One": one bar, the gain falls once per cycle.
    for (double bpm : { 120.0, 90.0 })
    {
        setTransport (bpm, 0.0);
        const auto edges = fallingEdges (renderGain ((int) (2.6 * 4 * 60.0 / bpm * sampleRate / blockSize)));
        ASSERT_GE (edges.size(), 2u) << bpm;

        const double barInSamples = 4 * 60.0 / bpm * sampleRate;
        EXPECT_NEAR (edges[1] - edges[0], barInSamples, 2.0) << bpm;
    }
}

TEST_F (ProductVst, ANoteRestartsARetriggeredWaveAtItsSample)
{
    plugin.setParameter (speedTypeIndex, 1.0f / 7.0f);   // Beat Retrig.
    Vst2Plugin later { TL_PRODUCT_PLUGIN_FILE };
    later.resume (sampleRate, blockSize);
    later.setParameter (speedTypeIndex, 1.0f / 7.0f);

    renderGain (3);
    plugin.addMidi (100, 0x90, 60, 100);
    const auto first = renderGain (8);

    for (int b = 0; b < 5; ++b)
        later.process (std::vector<std::vector<float>> (2, std::vector<float> (blockSize, 1.0f)));
    later.addMidi (300, 0x90, 64, 10);
    std::vector<float> second;
    for (int b = 0; b < 8; ++b)
    {
        const auto out = later.process (std::vector<std::vector<float>> (2, std::vector<float> (blockSize, 1.0f)));
        second.insert (second.end(), out[0].begin(), out[0].end());
    }

    // From its note on, each instance plays the same cycle from its start.
    for (int i = 0; i < 3000; ++i)
        ASSERT_FLOAT_EQ (first[(size_t) (100 + i)], second[(size_t) (300 + i)]) << i;
}

// JUCE shuts itself down when the host closes the last instance, on the host's thread; whatever
// the editor left running then (a timer, an object still alive) trips one of JUCE's assertions,
// which a Debug build of the plug-in reports on the standard error stream.
TEST (ProductVstUnload, UnloadsWithoutAnAssertionAfterItsEditorWasBuilt)
{
    if (! TL_PRODUCT_PLUGIN_HAS_ASSERTIONS)
        GTEST_SKIP() << "this build of the plug-in has no assertions; a Debug build has";

    ::testing::internal::CaptureStderr();

    for (int load = 0; load < 2; ++load)    // the second time JUCE starts again after its shutdown
    {
        Vst2Plugin plugin { TL_PRODUCT_PLUGIN_FILE };
        EXPECT_TRUE (plugin.isLoaded()) << plugin.getError();

        if (plugin.isLoaded())
            EXPECT_EQ (plugin.getEditorSize(), std::make_pair (874, 274));   // builds the editor
    }

    const auto errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ (errors.find ("JUCE Assertion failure"), std::string::npos) << errors;
}

} // namespace
} // namespace tl::test
