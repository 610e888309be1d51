// Parameter changes reaching the view: host changes taken into the store, the echo window after
// a command, steps out of range ignored, the "Visible Wave" step, the width cycle's columns.
#include "engine/events/EventId.h"
#include "tests/editor/waveform/WaveViewRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace tl
{

using test::WaveViewRig;
using test::wavePointIndex;

namespace
{
    // The clock the view reads once a test hands it testClock; time moves only when a test assigns
    // now, and the value carries over between tests, so each test that uses it sets it first.
    std::uint32_t now = 0;
    std::uint32_t testClock()  { return now; }
}

// No command has run, so no echo window is open: each host change goes straight into wave 3's
// store and nothing is written back to the owner.
TEST (WaveViewInput, HostChangesAreTakenIntoTheStore)
{
    WaveViewRig rig;
    // Offsets 0, 1 and 2 from wavePointIndex's base are the point's X (position, as a step), Y
    // (level, as a value) and Type (mode, as a step).
    rig.view->parameterStepChanged (wavePointIndex (3, 25, 0), 1234);
    rig.view->parameterValueChanged (wavePointIndex (3, 25, 1), 0.125f);
    rig.view->parameterStepChanged (wavePointIndex (3, 25, 2), 2);

    EXPECT_EQ (rig.store->waves[3].position[25], 1234);
    EXPECT_EQ (rig.store->waves[3].level[25], 0.125f);
    EXPECT_EQ (rig.store->waves[3].mode[25], 2);
    EXPECT_TRUE (rig.owner.writes.empty());
}

// Each case lies outside what the view takes: X step 8192 or -1, Type step 4 or -1, Visible Wave
// (index 5) step 10 or -1, and an index past every parameter.
TEST (WaveViewInput, BadStepsAndValuesAreIgnored)
{
    WaveViewRig rig;
    // A byte copy of wave 0, so the memcmp below catches any change at all, NaN included.
    const WaveState before = rig.store->waves[0];
    const int x = wavePointIndex (0, 0, 0);

    struct Case { int index; int step; };
    for (const auto& c : { Case { x, 8192 }, Case { x, -1 }, Case { x + 2, 4 }, Case { x + 2, -1 },
                           Case { 5, 10 }, Case { 5, -1 }, Case { 99999, 12 } })
        rig.view->parameterStepChanged (c.index, c.step);

    rig.view->parameterValueChanged (x + 1, std::nanf (""));
    // X is a stepped parameter, so a value sent to its index is dropped instead of being read as a
    // level.
    rig.view->parameterValueChanged (x, 0.5f);          // an X index as a value: not a level

    EXPECT_EQ (std::memcmp (&rig.store->waves[0], &before, sizeof (WaveState)), 0);
    // Still wave 0, so Visible Wave's bad steps (10 and -1) changed nothing either.
    EXPECT_EQ (rig.view->getCurrentWave(), 0);

    // Levels out of range are limited.
    rig.view->parameterValueChanged (x + 1, 7.0f);
    // 7.0 is limited to 1.0, the top of the 0..1 level range the rig passes to the view's
    // constructor.
    EXPECT_EQ (rig.store->waves[0].level[0], 1.0f);
}

TEST (WaveViewInput, VisibleWaveStepChangesTheShownWave)
{
    WaveViewRig rig;
    rig.view->parameterStepChanged (5, 7);     // "Visible Wave" is not a point index
    EXPECT_EQ (rig.view->getCurrentWave(), 7);
    rig.view->parameterStepChanged (5, 0);
    EXPECT_EQ (rig.view->getCurrentWave(), 0);
}

// The window is half-open: 199 ms after the command answers, 200 ms does not. 0xffffff9c is 100 ms
// before the 32-bit counter wraps, so arrival 50 is 150 ms later and arrival 100 is 200 ms later,
// by unsigned subtraction.
TEST (WaveViewInput, EchoWindowAnswersIncomingValuesForTwoHundredMillisecondsAfterACommand)
{
    struct Case { std::uint32_t start, arrival; int wave; bool answered; };
    const Case cases[] = {
        { 1000, 1000, 0, true },
        { 1000, 1199, 0, true },
        { 1000, 1200, 0, false },
        { 1000, 1100, 1, false },               // another wave
        { 0xffffff9cu, 50, 0, true },           // across the counter's wrap: 150 ms
        { 0xffffff9cu, 100, 0, false },         // 200 ms
    };

    for (const auto& c : cases)
    {
        WaveViewRig rig;
        // The clock is set before the command so that the command's start time is read from now.
        rig.view->setClock (&testClock);
        now = c.start;
        // The command shapes wave 0, the shown wave, so a value for wave 1 inside the time window
        // is still taken as a host change.
        rig.view->runCommand (EventId::SineShape);
        // Drops the writes the command made itself, so that only answers to the incoming values
        // are counted.
        rig.owner.writes.clear();

        now = c.arrival;
        const int x = wavePointIndex (c.wave, 1, 0);
        const int stored = rig.store->waves[c.wave].position[1];
        const float storedLevel = rig.store->waves[c.wave].level[1];
        rig.view->parameterStepChanged (x, 3000);
        rig.view->parameterValueChanged (x + 1, 0.3f);

        if (c.answered)
        {
            EXPECT_EQ (rig.store->waves[c.wave].position[1], stored) << c.arrival;
            EXPECT_EQ (rig.store->waves[c.wave].level[1], storedLevel) << c.arrival;
            ASSERT_EQ (rig.owner.writes.size(), 2u) << c.arrival;
            // An answer restores the stored X as a fraction of 8192 steps, e.g. position 4096 is
            // sent as 0.5, and the level as it stands.
            EXPECT_EQ (rig.owner.writes[0], std::make_pair (x, (float) stored / 8192.0f));
            EXPECT_EQ (rig.owner.writes[1], std::make_pair (x + 1, storedLevel));
        }
        else
        {
            // Outside the window a value is a plain host change: the store takes it and nothing is
            // written.
            EXPECT_EQ (rig.store->waves[c.wave].position[1], 3000) << c.arrival;
            EXPECT_EQ (rig.store->waves[c.wave].level[1], 0.3f) << c.arrival;
            EXPECT_TRUE (rig.owner.writes.empty()) << c.arrival;
        }
    }
}

// Only a change the command itself caused counts as an echo; a program applying at any time around
// the command, or a change held back in the queue, closes the window.
TEST (WaveViewInput, NoValueOfAProgramOrOfAChangeBeforeTheCommandIsAnEcho)
{
    using Step = std::function<void (WaveViewRig&)>;
    const Step none = [] (WaveViewRig&) {};
    // programApplying and programApplied mark the start and end of a program load on the wave
    // processor.
    const Step programStarts = [] (WaveViewRig& r) { r.product.processor->getWaveProcessor().programApplying(); };
    const Step programEnds = [] (WaveViewRig& r) { r.product.processor->getWaveProcessor().programApplied(); };
    const Step wholeProgram = [=] (WaveViewRig& r) { programStarts (r); programEnds (r); };

    struct Case { const char* what; Step beforeCommand, whileDelivering, afterCommand; bool everythingDelivered, answered; };
    const Case cases[] = {
        { "an echo of the command", none, none, none, true, true },
        { "a change held back behind a place still being filled", none, none, none, false, false },
        { "a program under way when the command starts", programStarts, none, none, true, false },
        { "a program applied while the command delivers the queue", none, wholeProgram, none, true, false },
        { "a program that starts after the command", none, none, programStarts, true, false },
        { "a program applied after the command", none, none, wholeProgram, true, false },
    };

    for (const auto& c : cases)
    {
        WaveViewRig rig;
        rig.view->setClock (&testClock);
        now = 1000;
        c.beforeCommand (rig);
        // onDeliver runs inside deliverEveryQueuedParameter, which the command calls, so
        // whileDelivering happens while the command is starting.
        rig.owner.onDeliver = [&] { c.whileDelivering (rig); };
        // false tells the view a producer still filling its place held a change back, so later
        // values cannot be known as echoes.
        rig.owner.everythingDelivered = c.everythingDelivered;
        rig.view->runCommand (EventId::SineShape);
        c.afterCommand (rig);
        rig.owner.writes.clear();

        // A value for the shaped wave 100 ms later, inside the echo window.
        now = 1100;
        const int stored = rig.store->waves[0].position[1];
        rig.view->parameterStepChanged (wavePointIndex (0, 1, 0), 3000);

        EXPECT_EQ (rig.store->waves[0].position[1], c.answered ? stored : 3000) << c.what;
        // Only the X value is sent here, so an answer is one write.
        EXPECT_EQ (rig.owner.writes.size(), c.answered ? 1u : 0u) << c.what;
    }
}

TEST (WaveViewInput, NoEchoWindowBeforeTheFirstCommand)
{
    WaveViewRig rig;
    rig.view->setClock (&testClock);
    // A time near zero would fall inside a window that started at time 0; the view must not treat
    // the unset start time as a command.
    now = 10;                                   // close to a zero start time, on wave 0
    rig.view->parameterStepChanged (wavePointIndex (0, 1, 0), 3000);
    EXPECT_EQ (rig.store->waves[0].position[1], 3000);
    EXPECT_FALSE (rig.view->isEchoWindowOpen (0));
}

// Each cycleWaveWidth moves to the next side margin and asks the trace for the inner width as
// columns, 657 minus twice the margin: 657-0=657, 657-438=219, 657-288=369, 657-144=513. The
// request takes effect only when applyColumnsPerCycleRequest runs.
TEST (WaveViewInput, WidthCycleAsksTheTracesForTheInnerWidth)
{
    WaveViewRig rig;
    auto* trace = rig.product.processor->getOscilloscopeProcessor().getOutputRightData();

    struct Step { int margin, columns; };
    const Step steps[] = { { 0, 657 }, { 219, 219 }, { 144, 369 }, { 72, 513 } };

    // The first apply gives 513, the inner width at the starting margin of 72, which the cycle
    // reaches again at its last step.
    trace->applyColumnsPerCycleRequest();
    EXPECT_EQ (trace->getColumnsPerCycle(), 513);

    for (const auto& s : steps)
    {
        rig.view->cycleWaveWidth();
        trace->applyColumnsPerCycleRequest();   // the audio thread's next run
        EXPECT_EQ (rig.view->getGeometry().sideMargin, s.margin);
        EXPECT_EQ (trace->getColumnsPerCycle(), s.columns);
    }
}

} // namespace tl
