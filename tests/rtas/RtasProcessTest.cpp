// Pulsemold_RTAS32 processing through its exports: MIDI notes and the host's transport reach the
// processor, Mix 0 passes the audio untouched, and a block allocates nothing.
#include "tests/rtas/RtasHost.h"
#include "tests/rtas/ScopedCommonFiles.h"
#include "tests/support/AllocationGuard.h"

#include <gtest/gtest.h>

namespace tl::test
{
namespace
{

constexpr int bypass = 1;
constexpr int speedTypeControl = 4 + 2;
constexpr int mixControl = 16 + 2;
constexpr int block = 512;

class RtasProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (library.isLoaded()) << library.getError();
    }

    /** A new instance on factory program 1 ("Extract the One": one bar, Beat Synced, Mix 1),
        prepared at 44.1 kHz, two blocks in so that its waves are rendered. */
    std::unique_ptr<RtasInstance> makeInstance (float speedType = 0.0f)
    {
        auto plugIn = std::make_unique<RtasInstance> (library);
        plugIn->setValue (speedTypeControl, speedType);
        plugIn->prepare (44100.0, block);

        for (int i = 0; i < 2; ++i)
            plugIn->process (makeConstant (block, 1.0f));

        return plugIn;
    }

    ScopedCommonFiles commonFiles;
    RtasLibrary library { TL_RTAS_PLUGIN_FILE };
};

//==============================================================================
TEST_F (RtasProcessTest, ANoteRestartsTheRetriggeredWave)
{
    const float beatRetrig = 1.0f / 7.0f;
    const TlRtasTransport transport { 120.0, 0.0, 0.0, 0 };
    const auto input = makeConstant (block, 1.0f);   // the output is the gain itself

    auto late = makeInstance (beatRetrig);
    auto early = makeInstance (beatRetrig);
    auto none = makeInstance (beatRetrig);

    const auto lateOut = late->process (input, { makeMidiEvent (100, 0x90, 60, 100) }, &transport);
    const auto earlyOut = early->process (input, { makeMidiEvent (0, 0x90, 60, 100) }, &transport);
    const auto noneOut = none->process (input, {}, &transport);

    // From its note on, each plays the wave from its start: the same samples, 100 frames apart.
    bool differsWithoutNote = false;

    for (int i = 0; i < block - 100; ++i)
    {
        ASSERT_EQ (lateOut[0][(size_t) (100 + i)], earlyOut[0][(size_t) i]) << "frame " << i;
        differsWithoutNote |= noneOut[0][(size_t) (100 + i)] != earlyOut[0][(size_t) i];
    }

    EXPECT_TRUE (differsWithoutNote);
}

TEST_F (RtasProcessTest, NotesOutsideTheBlockAreMovedIntoItAndBadOnesSkipped)
{
    const float beatRetrig = 1.0f / 7.0f;
    const auto input = makeConstant (block, 1.0f);

    auto reference = makeInstance (beatRetrig);
    auto moved = makeInstance (beatRetrig);

    const auto referenceOut = reference->process (input, { makeMidiEvent (0, 0x90, 60, 100) });
    const auto movedOut = moved->process (input, { makeMidiEvent (-50, 0x90, 60, 100), { 10, 0, { 0x90, 61, 100 } },
                                                   { 20, 4, { 0x90, 62, 100 } } });
    EXPECT_EQ (movedOut, referenceOut);
}

TEST_F (RtasProcessTest, TheHostsTempoAndPositionReachTheProcessor)
{
    // One block of the Beat Synced program after the same two blocks, under different transports.
    auto render = [this] (TlRtasTransport transport)
    {
        return makeInstance()->process (makeConstant (block, 1.0f), {}, &transport);
    };

    const auto atBeat2 = render ({ 120.0, 1.0, 0.5, 1 });

    EXPECT_EQ (render ({ 120.0, 5.0, 2.5, 1 }), atBeat2) << "a bar later the one-bar wave is where it was";
    EXPECT_NE (render ({ 120.0, 3.0, 1.5, 1 }), atBeat2) << "half a bar later it is elsewhere";
    EXPECT_NE (render ({ 240.0, 1.0, 0.5, 1 }), atBeat2) << "twice the tempo runs twice as fast";
    EXPECT_EQ (render ({ 120.0, 1.0, 0.5, 0 }), render ({ 120.0, 3.0, 1.5, 0 })) << "stopped, the host's position is not read";
    EXPECT_NE (render ({ 120.0, 1.0, 0.5, 0 }), atBeat2);
}

TEST_F (RtasProcessTest, MixZeroPassesAudioUnchanged)
{
    auto plugIn = makeInstance();
    plugIn->setValue (mixControl, 0.0f);
    const auto input = makeNoise (1000, 3);
    Channels output;

    for (int i = 0; i < 30; ++i)   // past the Mix smoother's glide
        output = plugIn->process (input);

    EXPECT_EQ (output, input);
}

TEST_F (RtasProcessTest, ProcessingAllocatesNothing)
{
    auto plugIn = makeInstance (1.0f / 7.0f);
    const auto input = makeNoise (1300, 4);
    Channels output = input;
    const float* inputs[] = { input[0].data(), input[1].data() };
    float* outputs[] = { output[0].data(), output[1].data() };

    std::vector<TlRtasMidiEvent> events;
    for (int i = 0; i < 3000; ++i)   // more than a block takes: the rest are dropped, not stored
        events.push_back (makeMidiEvent (i % 1300, (std::uint8_t) (i % 2 == 0 ? 0x90 : 0x80), (std::uint8_t) (30 + i % 60), 90));

    const auto& routines = library.getRoutines();
    TlRtasTransport transport { 128.0, 0.0, 0.0, 1 };

    ScopedAllocationCount allocations;

    for (int round = 0; round < 8; ++round)
    {
        routines.setControlValue (plugIn->get(), bypass, (float) (round % 3 == 2));
        routines.setControlValue (plugIn->get(), mixControl, (float) round / 8.0f);
        routines.process (plugIn->get(), inputs, outputs, 1300, events.data(), (int) events.size(), &transport);
        routines.process (plugIn->get(), inputs, outputs, 700, events.data(), 20, nullptr);
        transport.ppqPosition += 2.0;
    }

    EXPECT_EQ (allocations.getCount(), 0);
}

} // namespace
} // namespace tl::test
