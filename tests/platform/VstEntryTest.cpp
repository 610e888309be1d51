// The gain fixture through its VST 2.4 entry and nothing else: our headers on both sides, JUCE's
// wrapper in the plug-in, a bare host of ours calling the dispatcher and the process calls.
#include "tests/platform/Vst2Loader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tl::test
{
namespace
{

// Used both as the announced maximum in resume and as every block's length, so no block exceeds
// what the plug-in was told.
constexpr int blockSize = 256;

// Two channels that never hit zero, so a gain or sign change shows on every frame: frame 0 is
// 0.001 / -0.002, frame 255 is 0.256 / -0.512.
std::vector<std::vector<float>> makeRamp (int numFrames)
{
    std::vector<std::vector<float>> channels (2, std::vector<float> ((std::size_t) numFrames));

    for (int i = 0; i < numFrames; ++i)
    {
        channels[0][(std::size_t) i] = 0.001f * (float) (i + 1);
        channels[1][(std::size_t) i] = -0.002f * (float) (i + 1);
    }

    return channels;
}

class VstEntryTest : public ::testing::Test
{
protected:
    // An assertion here ends the test on a failed load, so test bodies can use the effect without
    // checking, and the loader's reason is printed.
    void SetUp() override
    {
        ASSERT_TRUE (plugin.isLoaded()) << plugin.getError();
    }

    Vst2Plugin plugin { TL_GAIN_FIXTURE_FILE };
};

//==============================================================================
TEST_F (VstEntryTest, EffectStructureDescribesThePlugIn)
{
    // The fields the entry filled in, checked directly on the AEffect with no dispatcher involved.
    const auto& effect = plugin.getEffect();
    EXPECT_EQ (effect.magic, Vst2::kEffectMagic);
    EXPECT_EQ (effect.numParams, 3);
    EXPECT_EQ (effect.numPrograms, 2);
    EXPECT_EQ (effect.numInputs, 2);
    EXPECT_EQ (effect.numOutputs, 2);
    EXPECT_EQ (effect.uniqueID, 0x54474631) << "'TGF1'";
    EXPECT_EQ (effect.version, 0x10203) << "VERSION 1.2.3";
    EXPECT_EQ (effect.initialDelay, 0);
    EXPECT_NE (effect.object, nullptr);
    EXPECT_NE (effect.processReplacing, nullptr);
    EXPECT_NE (effect.setParameter, nullptr);
    EXPECT_NE (effect.getParameter, nullptr);

    // The flags, including those effOpen changed, since the constructor has already sent it.
    EXPECT_NE (effect.flags & Vst2::effFlagsCanReplacing, 0);
    EXPECT_NE (effect.flags & Vst2::effFlagsProgramChunks, 0);
    EXPECT_NE (effect.flags & Vst2::effFlagsNoSoundInStop, 0) << "no tail";
    EXPECT_EQ (effect.flags & Vst2::effFlagsIsSynth, 0);
    EXPECT_EQ (effect.flags & Vst2::effFlagsHasEditor, 0) << "effOpen clears it for a processor without editor";
    EXPECT_EQ (effect.flags & Vst2::effFlagsCanDoubleReplacing, 0);
}

TEST_F (VstEntryTest, DispatcherAnswersWhatTheBuildDeclared)
{
    struct Case { Vst2::VstInt32 opcode; Vst2::VstIntPtr expected; const char* what; };
    // Each opcode is sent with zero index, value and ptr, and its return value is compared with
    // the expectation.
    const Case cases[] = {
        { Vst2::effGetVstVersion,            2400,                   "interface version" },
        { Vst2::effGetPlugCategory,          Vst2::kPlugCategEffect, "category" },
        { Vst2::effGetVendorVersion,         0x10203,                "version" },
        { Vst2::effGetTailSize,              0,                      "tail" },
        { Vst2::effKeysRequired,             0,                      "keyboard focus" },
        { Vst2::effGetNumMidiInputChannels,  16,                     "MIDI in" },
        { Vst2::effGetNumMidiOutputChannels, 0,                      "MIDI out" },
        { Vst2::effIdentify,                 0x4e764566,             "'NvEf'" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (plugin.dispatch (c.opcode), c.expected) << c.what;

    // Text opcodes are read through getText's 256-byte buffer.
    EXPECT_EQ (plugin.getText (Vst2::effGetEffectName), "Gain Fixture");
    EXPECT_EQ (plugin.getText (Vst2::effGetProductString), "Gain Fixture");
    EXPECT_EQ (plugin.getText (Vst2::effGetVendorString), "Tolvane");
}

TEST_F (VstEntryTest, CapabilitiesFollowTheMidiFlags)
{
    // canDo returns 1 for yes and -1 for no; 0 would mean unknown.
    EXPECT_EQ (plugin.canDo ("receiveVstEvents"), 1);
    EXPECT_EQ (plugin.canDo ("receiveVstMidiEvent"), 1);
    EXPECT_EQ (plugin.canDo ("receiveVstTimeInfo"), 1);
    EXPECT_EQ (plugin.canDo ("sendVstMidiEvent"), -1);
    EXPECT_EQ (plugin.canDo ("sendVstEvents"), -1);
}

TEST_F (VstEntryTest, PinsAndSpeakersAreStereo)
{
    // Channels 0 and 1 answer 1 and channel 2 answers 0. Only the left pin carries the stereo
    // flag, marking the first of the pair.
    for (const auto opcode : { Vst2::effGetInputProperties, Vst2::effGetOutputProperties })
    {
        Vst2::VstPinProperties left {}, right {}, beyond {};
        ASSERT_EQ (plugin.dispatch (opcode, 0, 0, &left), 1);
        ASSERT_EQ (plugin.dispatch (opcode, 1, 0, &right), 1);
        EXPECT_EQ (plugin.dispatch (opcode, 2, 0, &beyond), 0) << "only two channels";

        EXPECT_EQ (left.flags, Vst2::kVstPinIsActive | Vst2::kVstPinIsStereo | Vst2::kVstPinUseSpeaker);
        EXPECT_EQ (right.flags, Vst2::kVstPinIsActive | Vst2::kVstPinUseSpeaker);
        EXPECT_EQ (left.arrangementType, Vst2::kSpeakerArrStereo);
        EXPECT_STREQ (left.label, opcode == Vst2::effGetInputProperties ? "Input L" : "Output L");
    }

    Vst2::VstSpeakerArrangement* input = nullptr;
    Vst2::VstSpeakerArrangement* output = nullptr;
    // This opcode takes the input pointer's address through value and the output pointer's address
    // through ptr; the plug-in fills in both.
    ASSERT_EQ (plugin.dispatch (Vst2::effGetSpeakerArrangement, 0, reinterpret_cast<Vst2::VstIntPtr> (&input), &output), 1);

    for (const auto* arrangement : { input, output })
    {
        ASSERT_NE (arrangement, nullptr);
        EXPECT_EQ (arrangement->type, Vst2::kSpeakerArrStereo);
        EXPECT_EQ (arrangement->numChannels, 2);
        EXPECT_EQ (arrangement->speakers[0].type, Vst2::kSpeakerL);
        EXPECT_EQ (arrangement->speakers[1].type, Vst2::kSpeakerR);
    }
}

//==============================================================================
TEST_F (VstEntryTest, ParametersHaveNamesValuesAndTexts)
{
    EXPECT_EQ (plugin.getText (Vst2::effGetParamName, 0), "Gain");
    EXPECT_EQ (plugin.getText (Vst2::effGetParamName, 1), "Tempo");
    EXPECT_EQ (plugin.getText (Vst2::effGetParamName, 2), "Position");

    // A round trip through the effect's parameter calls; the display text shows two decimals.
    plugin.setParameter (0, 0.25f);
    EXPECT_FLOAT_EQ (plugin.getParameter (0), 0.25f);
    EXPECT_EQ (plugin.getText (Vst2::effGetParamDisplay, 0), "0.25");
    EXPECT_EQ (plugin.dispatch (Vst2::effCanBeAutomated, 0), 1);

    EXPECT_FLOAT_EQ (plugin.getParameter (99), 0.0f) << "an unknown index is harmless";
    EXPECT_FALSE (plugin.hasCalledHost (Vst2::audioMasterAutomate)) << "the host's own change is not echoed";
}

TEST_F (VstEntryTest, ProgramsSwitchAndKeepTheirNames)
{
    EXPECT_EQ (plugin.getText (Vst2::effGetProgramName), "Unity");
    // For an index past the two programs the indexed name lookup returns 0.
    char name[64] = {};
    EXPECT_EQ (plugin.dispatch (Vst2::effGetProgramNameIndexed, 1, 0, name), 1);
    EXPECT_STREQ (name, "Half");
    EXPECT_EQ (plugin.dispatch (Vst2::effGetProgramNameIndexed, 2, 0, name), 0);

    // effSetProgram takes the program number in value. Program 1 also sets the gain to 0.5, which
    // the check below confirms.
    plugin.dispatch (Vst2::effSetProgram, 0, 1);
    EXPECT_EQ (plugin.dispatch (Vst2::effGetProgram), 1);
    EXPECT_EQ (plugin.getText (Vst2::effGetProgramName), "Half");
    EXPECT_FLOAT_EQ (plugin.getParameter (0), 0.5f);

    // Program 7 does not exist, so program 1 stays current.
    plugin.dispatch (Vst2::effSetProgram, 0, 7);
    EXPECT_EQ (plugin.dispatch (Vst2::effGetProgram), 1) << "an unknown program is ignored";
}

TEST_F (VstEntryTest, ChunksRestoreTheState)
{
    // Bank first, then program. Each round saves at 0.3, moves to 0.9 and restores; the one-float
    // size shows that the gain is the whole state.
    for (const bool preset : { false, true })
    {
        plugin.setParameter (0, 0.3f);
        const auto saved = plugin.getChunk (preset);
        ASSERT_EQ (saved.size(), sizeof (float));

        plugin.setParameter (0, 0.9f);
        plugin.setChunk (saved, preset);
        EXPECT_FLOAT_EQ (plugin.getParameter (0), 0.3f) << (preset ? "program" : "bank");
    }
}

//==============================================================================
TEST_F (VstEntryTest, ProcessReplacingAppliesTheGain)
{
    // The gain is set before resume, so each output frame should be half its input: frame 0 on the
    // left goes from 0.001 to 0.0005.
    plugin.setParameter (0, 0.5f);
    plugin.resume (48000.0, blockSize);

    const auto input = makeRamp (blockSize);
    const auto output = plugin.process (input);

    ASSERT_EQ (output.size(), 2u);
    for (std::size_t channel = 0; channel < 2; ++channel)
        for (std::size_t i = 0; i < (std::size_t) blockSize; ++i)
            ASSERT_FLOAT_EQ (output[channel][i], 0.5f * input[channel][i]) << channel << " " << i;

    EXPECT_TRUE (plugin.hasCalledHost (Vst2::audioMasterWantMidi)) << "a plug-in that wants MIDI says so on resume";
    EXPECT_TRUE (plugin.hasCalledHost (Vst2::audioMasterGetTime));
}

TEST_F (VstEntryTest, MidiEventsArriveAtTheirFrame)
{
    plugin.resume (44100.0, blockSize);
    // A note-on at frame 100 flips the sign from there on: frame 99 stays 0.1, and frame 100
    // becomes -0.101.
    plugin.addMidi (100, 0x90, 60, 100);
    plugin.addMidi (200, 0x80, 60, 0);     // a note-off flips nothing

    const auto input = makeRamp (blockSize);
    const auto output = plugin.process (input);

    for (std::size_t i = 0; i < (std::size_t) blockSize; ++i)
        ASSERT_FLOAT_EQ (output[0][i], i < 100 ? input[0][i] : -input[0][i]) << i;

    // This block has no events, yet the flip from the first block's note-on persists: frame 0
    // gives -0.001.
    const auto next = plugin.process (input);
    EXPECT_FLOAT_EQ (next[0][0], -input[0][0]) << "the events were used once";
}

TEST_F (VstEntryTest, TimeInfoReachesThePlayHead)
{
    // Each case sets which time fields are valid. A field not marked valid must show as 0.00 in
    // the parameter's display text.
    struct Case { Vst2::VstInt32 flags; const char* tempo; const char* position; };
    const Case cases[] = {
        { Vst2::kVstTempoValid | Vst2::kVstPpqPosValid | Vst2::kVstTransportPlaying, "97.50", "12.25" },
        { Vst2::kVstTempoValid,                                                      "97.50", "0.00" },
        { Vst2::kVstPpqPosValid,                                                     "0.00",  "12.25" },
    };

    // Resumed once. Each case then processes a block, so the plug-in reads the new time through
    // audioMasterGetTime.
    plugin.resume (48000.0, blockSize);

    for (const auto& c : cases)
    {
        // Resetting clears the previous case's fields and flags before the new ones are set.
        plugin.timeInfo = {};
        plugin.timeInfo.sampleRate = 48000.0;
        plugin.timeInfo.samplePos = 294000.0;
        plugin.timeInfo.ppqPos = 12.25;
        plugin.timeInfo.tempo = 97.5;
        plugin.timeInfo.timeSigNumerator = 4;
        plugin.timeInfo.timeSigDenominator = 4;
        plugin.timeInfo.flags = c.flags;

        // The audio is discarded; only the displays that the block updated are checked.
        plugin.process (makeRamp (blockSize));
        EXPECT_EQ (plugin.getText (Vst2::effGetParamDisplay, 1), c.tempo) << c.flags;
        EXPECT_EQ (plugin.getText (Vst2::effGetParamDisplay, 2), c.position) << c.flags;
    }
}

//==============================================================================
TEST (Vst2LoaderTest, ReportsWhyALibraryCannotBeUsed)
{
    struct Case { const char* path; const char* expectedError; };
    // A missing file fails in dlopen, while libm loads but exports neither entry name.
    const Case cases[] = {
        { "/nonexistent/Plugin.so", "cannot open /nonexistent/Plugin.so" },
        { "libm.so.6",              "libm.so.6 has no VSTPluginMain entry" },
    };

    for (const auto& c : cases)
    {
        Vst2Plugin plugin (c.path);
        EXPECT_FALSE (plugin.isLoaded()) << c.path;
        // rfind with position 0 checks for a prefix, because dlopen's reason text that follows can
        // vary.
        EXPECT_EQ (plugin.getError().rfind (c.expectedError, 0), 0u) << plugin.getError();
    }
}

} // namespace
} // namespace tl::test
