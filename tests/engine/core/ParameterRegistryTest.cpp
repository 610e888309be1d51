/*
 * Tests the registry behind a test processor's index-based parameter calls, with seven ports. The
 * cases cover clamping into [0, 1], stepped ports reading back their step, change detection and
 * forcing, and the editor channel queue. They also cover reserved placeholders, the one-time
 * first-change event, which hook each kind of port triggers, out-of-range indexes and value text.
 * The Registry fixture pops every queued editor item and counts logged hooks of one kind. Its
 * event log is attached to the processor's dispatcher when the fixture is built.
 */
#include "engine/events/EventId.h"
#include "tests/support/EventLog.h"
#include "tests/support/TestProcessor.h"

#include <gtest/gtest.h>

#include <limits>

// The index-based parameter calls used throughout are deprecated in JUCE, so their warnings stay
// off until the matching end at the bottom.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace tl
{

namespace
{
    // Port indexes in registration order, matching the names checked in the first test.
    enum { steps18, steps10, level, reserved, single, point, pointLevel };

    struct Registry : ::testing::Test
    {
        // Pops until the queue is empty, so each call both reads and clears it.
        std::vector<QueuedParameter> drainEditor()
        {
            std::vector<QueuedParameter> items;
            QueuedParameter q;
            while (processor.getEditorChannel().popParameter (q))
                items.push_back (q);
            return items;
        }

        int hookCalls (test::Call::Kind kind) const
        {
            int n = 0;
            for (auto& c : processor.log)
                n += c.kind == kind ? 1 : 0;
            return n;
        }

        test::TestProcessor processor;
        test::EventLog events { processor.getDispatcher() };
    };
}

TEST_F (Registry, IndexesFollowRegistrationOrder)
{
    const char* names[] = { "Steps18", "Steps10", "Level", "X (Reserved)", "Single", "Point", "PointLevel" };

    ASSERT_EQ (processor.getNumParameters(), 7);
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ (processor.getParameterName (i), names[i]);
        EXPECT_EQ (processor.getParameterPort (i)->index, i);
    }
}

struct ClampCase
{
    float set;
    float stored;
};

class RegistryClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P (RegistryClamp, ValuesAreClampedIntoZeroToOne)
{
    test::TestProcessor processor;
    processor.setParameter (level, GetParam().set);
    EXPECT_EQ (processor.getParameter (level), GetParam().stored);
    EXPECT_EQ (processor.level.getCell(), GetParam().stored);
}

// NaN is stored as 0 and the infinities clamp to the nearest bound. The port's cell holds the same
// value as the getter.
INSTANTIATE_TEST_SUITE_P (Values, RegistryClamp, ::testing::Values (
    ClampCase { 1.7f, 1.0f },
    ClampCase { -0.2f, 0.0f },
    ClampCase { 0.25f, 0.25f },
    ClampCase { std::numeric_limits<float>::quiet_NaN(), 0.0f },
    ClampCase { std::numeric_limits<float>::infinity(), 1.0f },
    ClampCase { -std::numeric_limits<float>::infinity(), 0.0f }));

TEST_F (Registry, SteppedParametersReadAsTheWrittenFormOfTheirStep)
{
    processor.setParameter (steps18, 0.5f);
    EXPECT_EQ (processor.getParameter (steps18), 0.5f);

    // 0.999 and 0.95 both land in the top step of steps10 and read 1.0, while 0.5 on steps18 reads
    // exactly 0.5.
    processor.setParameter (steps10, 0.999f);
    EXPECT_EQ (processor.getParameter (steps10), 1.0f);

    processor.setParameter (steps10, 0.3f);
    processor.setParameter (steps10, 0.95f);
    EXPECT_EQ (processor.getParameter (steps10), 1.0f);
}

TEST_F (Registry, AChangeInsideTheCurrentStepChangesNothing)
{
    processor.getEditorChannel().open();
    processor.setParameter (steps18, 0.5f);
    processor.log.clear();
    drainEditor();

    // 0.52 falls in the same step as 0.5, so there is no stepped hook, no queue item, and the read
    // value stays 0.5.
    processor.setParameter (steps18, 0.52f);

    EXPECT_EQ (hookCalls (test::Call::Stepped), 0);
    EXPECT_TRUE (drainEditor().empty());
    EXPECT_EQ (processor.getParameter (steps18), 0.5f);
}

TEST_F (Registry, UnchangedValuesStopUnlessForced)
{
    processor.getEditorChannel().open();
    processor.setParameter (level, 0.25f);
    processor.log.clear();
    drainEditor();

    processor.setParameter (level, 0.25f);
    EXPECT_EQ (hookCalls (test::Call::Continuous), 0);
    EXPECT_TRUE (drainEditor().empty());

    // Forcing fires the hook and queues an item even for an unchanged value: one of each, for the
    // continuous port and the stepped port.
    processor.setParameterValue (level, 0.25f, true);
    processor.setParameterValue (steps18, processor.getParameter (steps18), true);
    EXPECT_EQ (hookCalls (test::Call::Continuous), 1);
    EXPECT_EQ (hookCalls (test::Call::Stepped), 1);
    EXPECT_EQ (drainEditor().size(), 2u);
}

TEST_F (Registry, TheEditorHearsStepsOfSteppedAndValuesOfContinuousParameters)
{
    // The channel is not open yet, so this change is dropped instead of queued.
    processor.setParameter (level, 0.1f);   // no editor yet: nothing queued
    processor.getEditorChannel().open();
    processor.setParameter (steps18, 0.5f);
    processor.setParameter (level, 1.7f);

    const auto items = drainEditor();
    ASSERT_EQ (items.size(), 2u);
    EXPECT_TRUE (items[0].stepped);
    EXPECT_EQ (items[0].index, steps18);
    // 0.5 on steps18 queues step 9, and the 1.7 on level queues its clamped value, 1.0.
    EXPECT_EQ (items[0].step, 9);
    EXPECT_FALSE (items[1].stepped);
    EXPECT_EQ (items[1].index, level);
    EXPECT_EQ (items[1].value, 1.0f);

    processor.getEditorChannel().close();
    processor.setParameter (level, 0.3f);
    EXPECT_TRUE (drainEditor().empty());
}

TEST_F (Registry, ReservedPlaceholdersOnlyStore)
{
    processor.getEditorChannel().open();
    // The reserved port clamps 3.0 to 1.0 but fires no hook and queues nothing.
    processor.setParameter (reserved, 0.75f);
    processor.setParameter (reserved, 3.0f);

    EXPECT_EQ (processor.getParameter (reserved), 1.0f);
    EXPECT_TRUE (drainEditor().empty());
    EXPECT_EQ (processor.log.size(), 0u);
    EXPECT_EQ (processor.getParameterName (reserved), "X (Reserved)");
}

TEST_F (Registry, FirstParameterChangeIsPostedOnceAndNotForPlaceholders)
{
    events.listen (EventType::Action, EventId::FirstParameterChange);

    processor.setParameter (reserved, 0.5f);
    EXPECT_EQ (events.count (EventId::FirstParameterChange), 0);

    processor.setParameter (level, 0.5f);
    // Three real changes across two ports still post the event only once.
    processor.setParameter (level, 0.6f);
    processor.setParameter (steps10, 0.5f);
    EXPECT_EQ (events.count (EventId::FirstParameterChange), 1);
}

TEST_F (Registry, HooksFollowTheKindOfThePort)
{
    processor.setParameter (steps18, 1.0f);
    processor.setParameter (level, 0.5f);
    processor.setParameter (point, 0.5f);
    processor.setParameter (pointLevel, 0.5f);

    // steps18 at 1.0 logs step 17, level at 0.5 logs 500, and both wave ports log the WavePoint
    // hook with 0.
    const std::vector<test::Call> expected {
        { test::Call::Stepped, steps18, 17 },
        { test::Call::Continuous, level, 500 },
        { test::Call::WavePoint, point, 0 },
        { test::Call::WavePoint, pointLevel, 0 } };
    EXPECT_EQ (processor.log, expected);
    EXPECT_EQ (processor.point.getStep(), 4096);
}

TEST_F (Registry, IndexesOutsideTheRegistryAreHarmless)
{
    // -1, 7 (one past the last port) and a large index: reads give 0 or empty text, the port
    // lookup gives null, and setting logs nothing.
    for (int index : { -1, 7, 100000 })
    {
        processor.setParameter (index, 0.5f);
        EXPECT_EQ (processor.getParameter (index), 0.0f);
        EXPECT_TRUE (processor.getParameterName (index).isEmpty());
        EXPECT_TRUE (processor.getParameterText (index).isEmpty());
        EXPECT_EQ (processor.getParameterPort (index), nullptr);
    }
    EXPECT_TRUE (processor.log.empty());
}

TEST_F (Registry, ValueTextHasTwoDecimals)
{
    processor.setParameter (steps18, 1.0f);
    processor.setParameter (level, 0.3846154f);
    // Values are shown with two decimals: steps18 at 1.0 as 1.00, and level at 0.3846154 as 0.38.
    EXPECT_EQ (processor.getParameterText (steps18), "1.00");
    EXPECT_EQ (processor.getParameterText (level), "0.38");
}

TEST_F (Registry, ASingleStepPortAlwaysReadsZero)
{
    processor.setParameter (single, 0.7f);
    EXPECT_EQ (processor.getParameter (single), 0.0f);
    processor.setParameter (single, 1.0f);
    EXPECT_EQ (processor.getParameter (single), 0.0f);
    // A single-step port has only step 0, so every value reads 0.
    EXPECT_EQ (processor.getParameterPort (single)->getCell(), 0.0f);
}

} // namespace tl

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
