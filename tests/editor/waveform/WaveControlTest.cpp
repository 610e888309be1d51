// The wave control on an editor over the real processor: the switch states it posts when the
// editor opens, its event table, commands from the tool buttons with their echo window, host
// changes through the editor's queue, and its writes as host gestures.
#include "editor/waveform/WaveControl.h"
#include "editor/waveform/WaveHistory.h"
#include "engine/bank/BankLayout.h"
#include "engine/events/EventId.h"
#include "engine/scope/OscilloscopeProcessor.h"
#include "engine/waves/WaveProcessor.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/SyntheticMouse.h"
#include "tests/editor/waveform/WaveViewRig.h"
#include "tests/support/EventLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace tl
{

using test::stepOf;
using test::wavePointIndex;

namespace
{
    constexpr int visibleWaveIndex = 2;       // "Visible Wave"

    const int loggedIds[] = {
        EventId::SnapOnState, EventId::ScopeInputOnState, EventId::ScopeOutputOnState, EventId::ScopeLeftOnState,
        EventId::ScopeRightOnState, EventId::ScopeFrozenState, EventId::ScopeRunningState, EventId::ToggleScopeInput,
        EventId::ToggleScopeOutput, EventId::ToggleScopeLeft, EventId::ToggleScopeRight
    };

    /** The product processor, an editor on it and a wave control built and registered as the
        editor window does; `setUp` may change the store before the control exists. */
    struct ControlRig
    {
        explicit ControlRig (std::function<void (WavePointStore&)> setUp = {}, const test::Product::Factory& make = {})
            : product ({}, make)
        {
            store = &test::showEngineTables (*product.processor);

            if (setUp)
                setUp (*store);

            for (int id : loggedIds)
                log.listen (EventType::Action, id);
            log.listen (EventType::String, EventId::StatusText);

            auto& scope = product.processor->getOscilloscopeProcessor();
            control = std::make_unique<WaveControl> (*editor, *store, 24, 0.0f, 1.0f, juce::Colour (0xffa5ca06),
                                                     scope.getInputLeftData(), scope.getInputRightData(),
                                                     scope.getOutputLeftData(), scope.getOutputRightData(), juce::String());
            editor->registerControl (visibleWaveIndex, control.get());

            for (int w = 0; w < kNumWaves; ++w)
                for (int p = 0; p < kNumWavePoints; ++p)
                    for (int c = 0; c < 3; ++c)
                        editor->registerControl (wavePointIndex (w, p, c), control.get());

            editor->finishConstruction();
        }

        ~ControlRig()
        {
            control.reset();
            editor.reset();
        }

        /** One tick of the editor: queued events, then the parameter queue. */
        void tick()
        {
            editor->getDispatcher()->deliverQueued();
            editor->timerCallback();
        }

        /** A tool button's click: the event is posted on the editor's bus and delivered. */
        void click (int id)
        {
            EventPoster (editor->getDispatcher()).postAction (id);
            tick();
        }

        std::vector<int> loggedActions() const
        {
            std::vector<int> ids;
            for (const auto& e : log.entries)
                if (e.type == EventType::Action)
                    ids.push_back (e.id);
            return ids;
        }

        test::Product product;
        WavePointStore* store = nullptr;
        std::unique_ptr<test::TestEditor> editor = std::make_unique<test::TestEditor> (*product.processor, false);
        test::EventLog log { editor->getDispatcher() };
        std::unique_ptr<WaveControl> control;
    };

    std::uint32_t now = 0;
    std::uint32_t testClock()  { return now; }

    /** Every wave point in the store equals the processor's value. */
    void expectStoreHoldsTheProcessorsPoints (ControlRig& rig, const std::string& what)
    {
        for (int w = 0; w < kNumWaves; ++w)
            for (int p = 0; p < kNumWavePoints; ++p)
            {
                const auto& wave = rig.store->waves[w];
                ASSERT_EQ (wave.position[p], stepOf (rig.product, wavePointIndex (w, p, 0), 8192)) << what << ", wave " << w << " point " << p;
                ASSERT_EQ (wave.level[p], rig.product.get (wavePointIndex (w, p, 1))) << what << ", wave " << w << " point " << p;
                ASSERT_EQ (wave.mode[p], stepOf (rig.product, wavePointIndex (w, p, 2), 4)) << what << ", wave " << w << " point " << p;
            }
    }

    /** The product's processor, one of whose program loads can be held on its way: after its
        first stepped global value has gone out, before any wave point has. */
    class HoldingProcessor : public AudioProcessor
    {
    public:
        using AudioProcessor::AudioProcessor;

        /** The next program load stops there until release(); the future is ready once it has. */
        std::future<void> holdNextProgram()
        {
            hold = true;
            return held.get_future();
        }

        void release()  { released.set_value(); }

    protected:
        void steppedParameterChanged (int index, int step) override
        {
            AudioProcessor::steppedParameterChanged (index, step);

            if (hold.exchange (false))
            {
                held.set_value();
                releasedFuture.wait();
            }
        }

    private:
        std::atomic<bool> hold { false };
        std::promise<void> held, released;
        std::shared_future<void> releasedFuture = released.get_future().share();
    };
}

TEST (WaveControl, OpeningTellsTheToolButtonsTheSwitchesThatAreOn)
{
    struct Case { const char* what; std::function<void (WavePointStore&)> setUp; std::vector<int> posted; };
    const Case cases[] = {
        { "default", {}, { 81, 83, 85, 87 } },
        { "snap on", [] (WavePointStore& s) { s.snap = true; }, { 20, 81, 83, 85, 87 } },
        { "frozen, output off", [] (WavePointStore& s) { s.scopeFrozen = true; s.scopeOutput = false; }, { 81, 85, 87, 78 } },
    };

    for (const auto& c : cases)
    {
        ControlRig rig (c.setUp);
        rig.tick();
        EXPECT_EQ (rig.loggedActions(), c.posted) << c.what;
    }
}

TEST (WaveControl, SitsAtItsPlaceWithTheViewInside)
{
    ControlRig rig;
    EXPECT_EQ (rig.control->getBounds(), juce::Rectangle<int> (29, 16, 657, 183));
    EXPECT_EQ (rig.control->getView().getBounds(), juce::Rectangle<int> (0, 0, 657, 183));
}

TEST (WaveControl, TheQueueBringsTheParametersIntoTheStore)
{
    ControlRig rig;
    rig.tick();
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    ASSERT_EQ (rig.product.processor->getParameterName (visibleWaveIndex), "Visible Wave");
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    for (int w : { 0, 4, 9 })
        for (int p : { 0, 19, 20, 39 })
        {
            EXPECT_EQ (rig.store->waves[w].position[p], stepOf (rig.product, wavePointIndex (w, p, 0), 8192));
            EXPECT_EQ (rig.store->waves[w].level[p], rig.product.get (wavePointIndex (w, p, 1)));
            EXPECT_EQ (rig.store->waves[w].mode[p], stepOf (rig.product, wavePointIndex (w, p, 2), 4));
        }

    // Host automation of a point: the store follows at the next tick.
    rig.product.set (wavePointIndex (0, 7, 0), 1000.0f / 8192.0f);
    rig.tick();
    EXPECT_EQ (rig.store->waves[0].position[7], 1000);

    // "Visible Wave".
    rig.product.set (visibleWaveIndex, 3.0f / 10.0f);
    rig.tick();
    EXPECT_EQ (rig.control->getView().getCurrentWave(), 3);
}

TEST (WaveControl, ToolButtonCommandsEditTheShownWave)
{
    ControlRig rig;
    rig.tick();
    rig.product.set (visibleWaveIndex, 0.1f);      // wave 2
    rig.tick();

    rig.click (EventId::SquareShape);
    EXPECT_EQ (stepOf (rig.product, wavePointIndex (1, 2, 0), 8192), 4097);
    EXPECT_EQ (stepOf (rig.product, wavePointIndex (1, 2, 2), 4), 3);
    EXPECT_EQ (rig.product.get (wavePointIndex (1, 2, 1)), 0.0f);

    rig.click (EventId::ShiftRight);
    EXPECT_EQ (stepOf (rig.product, wavePointIndex (1, 3, 0), 8192), 511);      // 8191 + 512 wraps

    rig.click (EventId::Undo);
    rig.click (EventId::Undo);
    rig.click (EventId::Undo);
    EXPECT_EQ (rig.log.entries.back().text, "There is no edit to undo.");
}

TEST (WaveControl, UndoAfterAProgramChangeBringsTheEditedStateBack)
{
    ControlRig rig;
    rig.tick();
    rig.control->getView().setClock (&testClock);
    now = 1000;
    rig.click (EventId::SineShape);
    const WaveState sine = rig.store->waves[0];

    now = 2000;                                     // past the echo window
    rig.product.processor->setCurrentProgram (5);
    rig.tick();
    const WaveState program = rig.store->waves[0];
    ASSERT_FALSE (program == sine);

    now = 3000;
    rig.click (EventId::Undo);
    EXPECT_TRUE (rig.store->waves[0] == sine);
    EXPECT_EQ (stepOf (rig.product, wavePointIndex (0, 1, 0), 8192), 2048);
    EXPECT_FLOAT_EQ (rig.product.get (wavePointIndex (0, 1, 1)), 1.0f);

    rig.tick();                                     // the echoes of the undo change nothing
    EXPECT_TRUE (rig.store->waves[0] == sine);

    rig.click (EventId::Redo);
    EXPECT_TRUE (rig.store->waves[0] == program);
}

TEST (WaveControl, EveryWriteIsAHostGestureOfItsOwn)
{
    ControlRig rig;
    rig.tick();
    test::RecordingParameterWriter writer;
    rig.editor->setParameterWriter (&writer);

    rig.click (EventId::SawShape);
    ASSERT_EQ (writer.writes.size(), 46u * 3u);
    using test::Write;
    EXPECT_EQ (writer.writes[0], (Write { Write::Begin, wavePointIndex (0, 0, 2) }));
    EXPECT_EQ (writer.writes[1], (Write { Write::Set, wavePointIndex (0, 0, 2), 0.0f }));
    EXPECT_EQ (writer.writes[2], (Write { Write::End, wavePointIndex (0, 0, 2) }));
    EXPECT_EQ (writer.writes[120], (Write { Write::Begin, 24 }));
    EXPECT_EQ (writer.writes[121], (Write { Write::Set, 24, 0.0f }));
    EXPECT_EQ (writer.writes[122], (Write { Write::End, 24 }));
    rig.editor->setParameterWriter (nullptr);
}

TEST (WaveControl, EchoesWithinTwoHundredMillisecondsOfACommandAreAnsweredWithTheStore)
{
    ControlRig rig;
    rig.tick();
    rig.control->getView().setClock (&testClock);
    now = 5000;
    rig.click (EventId::SineShape);

    // The host sends an older value of the shaped wave 150 ms later: the shape wins.
    now = 5150;
    rig.product.set (wavePointIndex (0, 1, 0), 100.0f / 8192.0f);
    rig.tick();
    EXPECT_EQ (rig.store->waves[0].position[1], 2048);
    EXPECT_EQ (stepOf (rig.product, wavePointIndex (0, 1, 0), 8192), 2048);

    // After 200 ms the host's value is taken.
    now = 5200;
    rig.product.set (wavePointIndex (0, 1, 0), 100.0f / 8192.0f);
    rig.tick();
    EXPECT_EQ (rig.store->waves[0].position[1], 100);
}

TEST (WaveControl, AProgramAppliedWithinTheEchoWindowIsKept)
{
    // The bank as saved before the edit: its current program is factory program 1.
    juce::MemoryBlock savedBank;
    test::Product().processor->getStateInformation (savedBank);

    struct Case { const char* what; int programIndex; std::function<void (AudioProcessor&)> apply; };
    const Case cases[] = {
        { "program change", 5, [] (AudioProcessor& p) { p.setCurrentProgram (5); } },
        { "restored bank", 0, [&] (AudioProcessor& p) { p.setStateInformation (savedBank.getData(), (int) savedBank.getSize()); } },
    };

    for (const auto& c : cases)
    {
        for (std::uint32_t later : { 0u, 50u, 100u, 150u })
        {
            ControlRig rig;
            rig.tick();
            rig.control->getView().setClock (&testClock);
            now = 7000;
            rig.click (EventId::SineShape);

            now = 7000 + later;
            c.apply (*rig.product.processor);
            rig.tick();
            rig.tick();

            // Every value is the stored program's, and the view shows them.
            test::Product reference;
            reference.processor->setCurrentProgram (c.programIndex);

            for (int i = 0; i < rig.product.processor->getNumParameters(); ++i)
                ASSERT_EQ (rig.product.get (i), reference.get (i)) << c.what << " " << later << " ms later, parameter " << i;

            for (int p = 0; p < kNumWavePoints; ++p)
                EXPECT_EQ (rig.store->waves[0].position[p], stepOf (reference, wavePointIndex (0, p, 0), 8192)) << c.what << ", point " << p;

            // A host value after it within the window is the host's too.
            rig.product.set (wavePointIndex (0, 1, 0), 100.0f / 8192.0f);
            rig.tick();
            EXPECT_EQ (rig.store->waves[0].position[1], 100) << c.what;
        }
    }
}

TEST (WaveControl, AProgramQueuedBeforeACommandIsWhatTheCommandEdits)
{
    // A bank whose current program has other levels on wave 1, and the record of factory program
    // 7 (other positions, kinds and levels) to restore as the current program.
    juce::MemoryBlock otherLevelsBank, seventhProgram;
    {
        test::Product source;
        for (int p = 0; p < kNumWavePoints; ++p)
            source.set (wavePointIndex (0, p, 1), 1.0f - 0.5f * source.get (wavePointIndex (0, p, 1)));
        source.processor->getStateInformation (otherLevelsBank);

        source.processor->setCurrentProgram (6);
        source.processor->getCurrentProgramStateInformation (seventhProgram);
    }

    struct Application { const char* what; std::function<void (AudioProcessor&)> apply; };
    const Application applications[] = {
        { "program change", [] (AudioProcessor& p) { p.setCurrentProgram (6); } },
        { "restored bank", [&] (AudioProcessor& p) { p.setStateInformation (otherLevelsBank.getData(), (int) otherLevelsBank.getSize()); } },
        { "restored program", [&] (AudioProcessor& p) { p.setCurrentProgramStateInformation (seventhProgram.getData(), (int) seventhProgram.getSize()); } },
    };

    const std::pair<const char*, int> commands[] = {
        { "shift right", EventId::ShiftRight }, { "invert", EventId::InvertLevels }, { "scale up", EventId::ScaleUp },
        { "mirror", EventId::MirrorPositions }, { "square", EventId::SquareShape }, { "undo", EventId::Undo },
        { "recall", EventId::RecallSnapshot },
    };

    // An edit with a snapshot first, so that undo and recall have something to bring back; then,
    // past its echo window, the host applies the program and the user clicks the tool. The
    // window either has drained its parameter queue in between or still holds the program there.
    const auto run = [] (const Application& application, int command, bool drainedFirst)
    {
        auto rig = std::make_unique<ControlRig>();
        rig->tick();
        rig->control->getView().setClock (&testClock);
        now = 1000;
        rig->click (EventId::TakeSnapshot);
        rig->click (EventId::SawShape);

        now = 2000;
        application.apply (*rig->product.processor);
        if (drainedFirst)
            rig->tick();

        rig->click (command);       // the tool's event is delivered before the parameter queue
        rig->tick();
        rig->tick();
        return rig;
    };

    for (const auto& application : applications)
        for (const auto& [name, command] : commands)
        {
            const std::string what = std::string (application.what) + ", then " + name;
            auto queued = run (application, command, false);
            auto drained = run (application, command, true);

            for (int i = 0; i < queued->product.processor->getNumParameters(); ++i)
                ASSERT_EQ (queued->product.get (i), drained->product.get (i)) << what << ", parameter " << i;

            for (int w = 0; w < kNumWaves; ++w)
                EXPECT_TRUE (queued->store->waves[w] == drained->store->waves[w]) << what << ", wave " << w;

            expectStoreHoldsTheProcessorsPoints (*queued, what);
        }
}

TEST (WaveControl, AProgramUnderWayOnAHostThreadWhenACommandStartsIsKept)
{
    HoldingProcessor* processor = nullptr;
    ControlRig rig ({}, [&] (std::unique_ptr<MidiInputDevices> devices)
    {
        auto made = std::make_unique<HoldingProcessor> (std::move (devices));
        processor = made.get();
        return made;
    });
    rig.tick();
    rig.control->getView().setClock (&testClock);
    now = 3000;

    // The host's thread has begun program 7 and is held before its wave points go out; the
    // user's command starts now, and the program's points arrive within its echo window.
    auto held = processor->holdNextProgram();
    std::thread host ([&] { processor->setCurrentProgram (6); });
    const bool programUnderWay = held.wait_for (std::chrono::seconds (10)) == std::future_status::ready;

    if (programUnderWay)
        rig.click (EventId::ShiftRight);

    processor->release();
    host.join();
    ASSERT_TRUE (programUnderWay);

    rig.tick();
    rig.tick();

    test::Product reference;
    reference.processor->setCurrentProgram (6);

    for (int i = 0; i < rig.product.processor->getNumParameters(); ++i)
        ASSERT_EQ (rig.product.get (i), reference.get (i)) << "parameter " << i;

    expectStoreHoldsTheProcessorsPoints (rig, "after the program");
}

TEST (WaveControl, ACommandNeverEditsBehindAPlaceStillBeingFilledInTheQueue)
{
    constexpr int mixIndex = 16;

    // Records the writes made from some point on and passes them to the processor.
    struct PassingWriter : test::RecordingParameterWriter
    {
        explicit PassingWriter (test::Product& p) : product (p) {}

        void setValue (int index, float value) override
        {
            RecordingParameterWriter::setValue (index, value);
            product.set (index, value);
        }

        test::Product& product;
    };

    enum class Held { none, filledWhileTheCommandWaits, neverFilledInTime };

    struct Run
    {
        std::unique_ptr<ControlRig> rig;
        int waveBeforeTheClick;
        size_t writesAfterTheCommand;
    };

    // Another thread (the audio thread's automation of Mix, say) has claimed a place in the
    // window's queue and is preempted before filling it; the host applies program 7, whose
    // values queue up behind that place, and the user clicks the tool.
    const auto run = [] (int command, Held held)
    {
        auto rig = std::make_unique<ControlRig>();
        rig->tick();
        rig->control->getView().setClock (&testClock);
        now = 4000;

        auto& channel = rig->product.processor->getEditorChannel();
        const auto mixChange = rig->product.processor->getParameterState (mixIndex);
        EditorChannel::Place place;
        bool filled = held == Held::none;

        if (! filled)
            place = channel.claimPlace();

        rig->product.processor->setCurrentProgram (6);

        if (held == Held::none)
            rig->tick();                // the window took the program before the click

        if (held == Held::filledWhileTheCommandWaits)
            rig->editor->duringPause = [&] { channel.fillPlace (place, mixChange); filled = true; };

        const int waveBeforeTheClick = rig->control->getView().getCurrentWave();
        rig->click (command);
        rig->editor->duringPause = {};

        if (! filled)
            channel.fillPlace (place, mixChange);

        PassingWriter afterTheCommand (rig->product);
        rig->editor->setParameterWriter (&afterTheCommand);
        rig->tick();
        rig->tick();
        rig->editor->setParameterWriter (nullptr);
        return Run { std::move (rig), waveBeforeTheClick, afterTheCommand.writes.size() };
    };

    test::Product programSeven;
    programSeven.processor->setCurrentProgram (6);

    const std::pair<const char*, int> commands[] = {
        { "shift right", EventId::ShiftRight }, { "invert", EventId::InvertLevels }, { "square", EventId::SquareShape },
    };

    for (const auto& [name, command] : commands)
    {
        const auto drained = run (command, Held::none).rig;

        // Filled within the command's patience: the command edits program 7, as in a window
        // that had drained first.
        const auto waited = run (command, Held::filledWhileTheCommandWaits).rig;
        EXPECT_GT (waited->editor->pauses, 0) << name;

        for (int i = 0; i < kNumParameters; ++i)
            ASSERT_EQ (waited->product.get (i), drained->product.get (i)) << name << ", parameter " << i;

        for (int w = 0; w < kNumWaves; ++w)
            EXPECT_TRUE (waited->store->waves[w] == drained->store->waves[w]) << name << ", wave " << w;

        expectStoreHoldsTheProcessorsPoints (*waited, name);

        // Never filled in time: the command edits what the window had, and nothing that was
        // queued before it, the program's values included, is answered as its echo.
        const auto late = run (command, Held::neverFilledInTime);
        EXPECT_EQ (late.writesAfterTheCommand, 0u) << name;
        expectStoreHoldsTheProcessorsPoints (*late.rig, name);

        for (int i = 0; i < kNumGlobalValues; ++i)
            ASSERT_EQ (late.rig->product.get (i), programSeven.get (i)) << name << ", parameter " << i;

        for (int w = 0; w < kNumWaves; ++w)
            for (int p = 0; w != late.waveBeforeTheClick && p < kNumWavePoints; ++p)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ (late.rig->product.get (wavePointIndex (w, p, c)), programSeven.get (wavePointIndex (w, p, c)))
                        << name << ", wave " << w << " point " << p;
    }
}

TEST (WaveControl, SwitchEvents)
{
    struct Case { const char* what; int id; std::function<bool (const WavePointStore&)> check; };
    const Case cases[] = {
        { "triplet grid", EventId::ToggleTripletGrid, [] (const WavePointStore& s) { return s.tripletGrid; } },
        { "snap", EventId::ToggleSnap, [] (const WavePointStore& s) { return s.snap; } },
        { "freeze", EventId::ToggleScopeFreeze, [] (const WavePointStore& s) { return s.scopeFrozen; } },
        { "input off", EventId::ToggleScopeInput, [] (const WavePointStore& s) { return ! s.scopeInput && s.scopeLeft; } },
        { "right off", EventId::ToggleScopeRight, [] (const WavePointStore& s) { return ! s.scopeRight && s.scopeInput; } },
    };

    for (const auto& c : cases)
    {
        ControlRig rig;
        rig.tick();
        rig.click (c.id);
        EXPECT_TRUE (c.check (*rig.store)) << c.what;
    }
}

TEST (WaveControl, ASignalSwitchedOnWithBothChannelsOffSwitchesBothChannelsOn)
{
    ControlRig rig ([] (WavePointStore& s) { s.scopeInput = false; s.scopeLeft = false; s.scopeRight = false; });
    rig.tick();
    rig.log.entries.clear();

    rig.click (EventId::ToggleScopeInput);
    rig.tick();
    EXPECT_TRUE (rig.store->scopeInput);
    EXPECT_EQ (rig.loggedActions(), (std::vector<int> { 80, 84, 85, 86, 87 }));
    EXPECT_TRUE (rig.store->scopeLeft);
    EXPECT_TRUE (rig.store->scopeRight);
}

TEST (WaveControl, AChannelSwitchedOnWithBothSignalsOffSwitchesThemOn)
{
    ControlRig rig ([] (WavePointStore& s) { s.scopeInput = false; s.scopeOutput = false; s.scopeRight = false; s.scopeLeft = false; });
    rig.tick();
    rig.log.entries.clear();
    rig.click (EventId::ToggleScopeLeft);
    rig.tick();
    EXPECT_EQ (rig.loggedActions(), (std::vector<int> { 84, 80, 81, 82, 83 }));
    EXPECT_TRUE (rig.store->scopeInput && rig.store->scopeOutput && rig.store->scopeLeft);
    EXPECT_FALSE (rig.store->scopeRight);
}

TEST (WaveControl, SwitchingTheLastChannelOffLeavesTheSignalsAlone)
{
    ControlRig rig ([] (WavePointStore& s) { s.scopeRight = false; });
    rig.tick();
    rig.log.entries.clear();
    rig.click (EventId::ToggleScopeLeft);
    rig.tick();
    EXPECT_EQ (rig.loggedActions(), (std::vector<int> { 84 }));
    EXPECT_TRUE (rig.store->scopeInput && rig.store->scopeOutput);
}

TEST (WaveControl, TheWidthButtonCyclesTheMarginAndUnfreezesTheScope)
{
    ControlRig rig;
    rig.tick();
    rig.click (EventId::ToggleScopeFreeze);
    ASSERT_TRUE (rig.store->scopeFrozen);
    ASSERT_TRUE (rig.product.processor->getOscilloscopeProcessor().isFrozen());

    rig.log.entries.clear();
    rig.click (EventId::CycleWaveWidth);
    EXPECT_EQ (rig.control->getView().getGeometry().sideMargin, 0);
    EXPECT_FALSE (rig.store->scopeFrozen);
    EXPECT_FALSE (rig.product.processor->getOscilloscopeProcessor().isFrozen());
    rig.tick();
    EXPECT_EQ (rig.loggedActions(), (std::vector<int> { 79 }));
}

TEST (WaveControl, ProcessingReleasedGreysTheLineAndPreparedRestoresIt)
{
    ControlRig rig;
    rig.click (EventId::ProcessingReleased);
    EXPECT_TRUE (rig.control->getView().isInactive());
    rig.click (EventId::ProcessingPrepared);
    EXPECT_FALSE (rig.control->getView().isInactive());
}

TEST (WaveControl, ARestoredBankEmptiesEveryHistory)
{
    ControlRig rig;
    juce::MemoryBlock bank;
    rig.product.processor->getStateInformation (bank);
    rig.tick();
    rig.click (EventId::SineShape);
    rig.product.set (visibleWaveIndex, 0.5f);
    rig.tick();
    rig.click (EventId::SawShape);
    ASSERT_FALSE (rig.store->undoStates[0].empty());

    // Its notice empties them, before any command.
    rig.product.processor->setStateInformation (bank.getData(), (int) bank.getSize());
    rig.tick();

    for (int w = 0; w < kNumWaves; ++w)
    {
        EXPECT_TRUE (rig.store->undoStates[w].empty());
        EXPECT_TRUE (rig.store->redoStates[w].empty());
    }

    rig.click (EventId::Undo);
    EXPECT_EQ (rig.log.entries.back().text, "There is no edit to undo.");
}

TEST (WaveControl, MouseEditsThroughTheControlPostNoHoverHelp)
{
    ControlRig rig;
    rig.tick();
    rig.click (EventId::ClearShape);
    rig.log.listen (EventType::String, EventId::HoverText);
    auto& view = rig.control->getView();
    view.mouseEnter (test::mouseEvent (view, { 10, 10 }, {}));
    rig.tick();

    view.mouseDown (test::mouseEvent (view, { 328, 91 }, test::leftButton));
    view.mouseUp (test::mouseEvent (view, { 328, 91 }, {}));
    rig.tick();
    for (const auto& e : rig.log.entries)
        EXPECT_NE (e.id, EventId::HoverText);   // the control's empty help text posts nothing

    EXPECT_EQ (stepOf (rig.product, wavePointIndex (0, 0, 0), 8192), 4088);
    EXPECT_FLOAT_EQ (rig.product.get (wavePointIndex (0, 0, 1)), 0.50295858f);
    EXPECT_EQ (stepOf (rig.product, wavePointIndex (0, 0, 2), 4), 1);
}

} // namespace tl
