/*
 * Drives the oscillator with non-finite or extreme tempo, host position, speed, start phase and
 * note. Every decoded read must stay within levels 0..10 and inside that level's segment, and the
 * phase must end up finite. A second fixture gives two waves distinct constant values. It checks
 * that setWave takes effect from the next render, and that a switch made on another thread never
 * mixes the two waves within one block.
 */
#include "VoiceTestSupport.h"

#include "engine/voice/Osc.h"

#include <atomic>
#include <functional>
#include <limits>
#include <thread>

namespace tl::test
{

namespace
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();

    struct BadInput
    {
        const char* name;
        int speedType;
        // Runs after the speed type and loop length are set, so the bad value is the last change
        // before rendering.
        std::function<void (EngineFixture&, Osc&)> apply;
    };

    // Lets gtest print a case by its name. The same name also becomes the test name.
    std::ostream& operator<< (std::ostream& s, const BadInput& b)  { return s << b.name; }

    struct OscBadInput : EngineFixture, ::testing::WithParamInterface<BadInput>
    {
        OscBadInput()  { fillWithReadCodes (ports.waves[0]); }
        Osc osc { &root };
    };
}

// Whatever the transport or the parameters hold, every read stays inside the chosen level's table.
TEST_P (OscBadInput, ReadsStayInsideTheTable)
{
    setSpeedType (GetParam().speedType);
    setLoopLengthStep (10);
    GetParam().apply (*this, osc);

    for (int block = 0; block < 3; ++block)
    {
        // Three blocks are rendered with the math moved on between them, so modes that depend on
        // time see the bad input as it advances.
        osc.renderLoop (512);

        for (float v : ports.oscOutput.data)
        {
            const auto read = decodeRead (v);
            ASSERT_GE (read.level, 0);
            ASSERT_LE (read.level, 10);
            // The index must be below the length of the level that was actually read, whatever
            // level was chosen.
            ASSERT_LT (read.index, math.levelSegmentLength[read.level]);
        }

        math.advance (512);
    }

    // computeRate is called before reading the phase, which must be finite even after NaN or
    // infinite input.
    osc.computeRate();
    EXPECT_TRUE (std::isfinite (osc.getPhase()));
}

INSTANTIATE_TEST_SUITE_P (Inputs, OscBadInput, ::testing::Values (
    BadInput { "InfiniteTempo", SpeedType::BeatRetrig, [] (EngineFixture& f, Osc&) { f.math.bpm = inf; } },
    BadInput { "NaNTempo", SpeedType::BeatRetrig, [] (EngineFixture& f, Osc&) { f.math.bpm = nan; } },
    BadInput { "NaNTempoSynced", SpeedType::BeatSynced, [] (EngineFixture& f, Osc&) { f.math.bpm = nan; } },
    BadInput { "HugeTempo", SpeedType::BeatRetrig, [] (EngineFixture& f, Osc&) { f.math.bpm = 1.0e300; } },
    BadInput { "InfinitePosition", SpeedType::BeatSynced, [] (EngineFixture& f, Osc&) { f.math.ppqPosition = inf; } },
    BadInput { "NaNSpeed", SpeedType::FixedRetrig, [] (EngineFixture& f, Osc&) { f.setSpeed ((float) nan); } },
    BadInput { "NaNSpeedSynced", SpeedType::FixedSynced, [] (EngineFixture& f, Osc&) { f.setSpeed ((float) nan); f.math.timeInSeconds = 3.0; } },
    BadInput { "InfiniteSpeedSynced", SpeedType::FixedSynced, [] (EngineFixture& f, Osc&) { f.setSpeed ((float) inf); } },
    BadInput { "HugeSpeed", SpeedType::FixedRetrig, [] (EngineFixture& f, Osc&) { f.setSpeed (1.0e9f); } },
    BadInput { "NaNStartPhase", SpeedType::FixedRetrig, [] (EngineFixture&, Osc& o) { o.noteOn (60, 100, nan); } },
    BadInput { "InfiniteStartPhase", SpeedType::Note, [] (EngineFixture&, Osc& o) { o.noteOn (60, 100, inf); } },
    BadInput { "NoteOutOfRange", SpeedType::Note, [] (EngineFixture&, Osc& o) { o.noteOn (-5, 100, 0.25); } }),
    [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
namespace
{
    struct WaveSwitchTest : EngineFixture
    {
        WaveSwitchTest()
        {
            // The two waves hold different constants, so any output sample shows which wave it
            // came from.
            fillConstant (ports.waves[2], 0.25f, 0.25f);
            fillConstant (ports.waves[5], -0.75f, -0.75f);
            osc.setWave (ports.waves[2]);
            setSpeedType (SpeedType::FixedRetrig);
        }

        Osc osc { &root };
    };
}

TEST_F (WaveSwitchTest, UsesTheWaveSetLastFromTheNextRender)
{
    osc.renderLoop (16);
    EXPECT_EQ (ports.oscOutput.data[15], 0.25f);

    osc.setWave (ports.waves[5]);
    osc.renderLoop (16);
    // The switch shows from the very first sample of the next render.
    EXPECT_EQ (ports.oscOutput.data[0], -0.75f);
}

TEST_F (WaveSwitchTest, ASwitchFromAnotherThreadNeverMixesTwoWavesInABlock)
{
    std::atomic<bool> done { false };

    std::thread switcher ([&]
    {
        // Keeps switching between waves 5 and 2 for as long as blocks are being rendered, so
        // switches land at random points within blocks.
        for (int i = 0; ! done.load(); ++i)
            osc.setWave (ports.waves[i % 2 == 0 ? 5 : 2]);
    });

    for (int block = 0; block < 2000; ++block)
    {
        osc.renderLoop (512);
        const float first = ports.oscOutput.data[0];
        ASSERT_TRUE (first == 0.25f || first == -0.75f);

        // Every sample must equal the first, so a whole block comes from one wave.
        for (float v : ports.oscOutput.data)
            ASSERT_EQ (v, first);
    }

    // The switcher thread is stopped and joined before the fixture and osc are destroyed.
    done = true;
    switcher.join();
}

} // namespace tl::test
