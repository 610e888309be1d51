// The editor binding: the parameter queue and its drain into the registered controls, the
// registry, the three writes, the hover texts and the link to the engine's events.
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tl::test
{

namespace
{
    // Indexes of the test processor's parameters used below: steps18 and steps10 are delivered as
    // steps, level as a value.
    constexpr int steps18 = 0, steps10 = 1, level = 2;

    /** Records the String events that reach the editor's responders. */
    class StringLog : public EventResponder
    {
    public:
        // Subscribes only to these three String ids, so no other events are recorded.
        explicit StringLog (EventDispatcher* d) : EventResponder (d)
        {
            for (int id : { EventId::StatusText, EventId::HoverText, EventId::HoverEnd })
                subscribe (EventType::String, id);
        }

        void handleEvent (const Event& e) override
        {
            // The cast relies on the subscriptions above being for String events only.
            events.emplace_back (e.id, static_cast<const StringEvent&> (e).text);
        }

        std::vector<std::pair<int, juce::String>> events;
    };

    struct BindingTest : public ::testing::Test
    {
        BindingTest()
        {
            fixture.tick();   // the parameters pushed when the editor opened
            // Without this clear, every test would start with one delivery per parameter already
            // recorded.
            fixture.editor->deliveries.clear();
        }

        EditorFixture fixture;
        // These members are declared after fixture, so they bind to its editor and processor only
        // once fixture is built.
        TestEditor& editor = *fixture.editor;
        EditorChannel& channel = fixture.processor.getEditorChannel();
    };
}

TEST (EditorBindingOpenTest, OpeningQueuesEveryParameterAndTheFirstTickDeliversThem)
{
    TestProcessor processor;
    processor.setParameterValue (steps10, 0.3f, true);   // step 3 before any editor exists
    TestEditor editor (processor);
    // A single tick drains everything queued while the editor opened.
    editor.timerCallback();

    std::vector<Delivery> expected;
    // One delivery per parameter in index order. Stepped ports are delivered by their step and the
    // rest by their value, each as the port holds it.
    for (int i = 0; i < processor.getNumParameters(); ++i)
    {
        auto* port = processor.getParameterPort (i);
        if (port->steps > 0)
            expected.push_back ({ i, true, port->getStep(), 0.0f });
        else
            expected.push_back ({ i, false, 0, port->value.load() });
    }

    EXPECT_EQ (editor.deliveries, expected);
    // The 0.3 set before the editor existed arrives as step 3.
    EXPECT_EQ (editor.deliveries[steps10].step, 3);
}

TEST (EditorBindingOpenTest, TheProductsParametersAllFitAndArriveBeforeTheTextsScroll)
{
    EditorFixtureOn<ProductWithoutDevices> fixture;
    auto& editor = *fixture.editor;
    auto& line = *editor.getInfoLabel();
    line.setSize (100, 20);
    // The text is far wider than the 100-pixel label, so the label has something to scroll when
    // ticked.
    line.setText (juce::String::repeatedString ("too wide ", 40));

    editor.timerCallback();

    // Every product parameter arrives in one tick; 1224 fits well within the ring.
    EXPECT_EQ ((int) editor.deliveries.size(), 1224);
    EXPECT_EQ (fixture.processor.getNumParameters(), 1224);
    EXPECT_EQ (line.getScrollX(), 100.0f - ScrollableText::pixelsPerTick) << "stepped once, after the drain";
}

TEST_F (BindingTest, TheQueueHoldsItsCapacityAndAFullQueueEndsInEveryCurrentValue)
{
    const int capacity = EditorChannel::parameterRingSize;
    // 2224 is the product's 1224 parameters plus 1000.
    ASSERT_EQ (capacity, 2224);

    // Fills every slot with a distinct value. i/capacity stays below 1, so the overflowing push's
    // 1.0 would stand out.
    for (int i = 0; i < capacity; ++i)
        channel.pushParameterValue (level, (float) i / (float) capacity);

    channel.pushParameterValue (level, 1.0f);   // full: dropped
    fixture.tick();

    // The ring's items in order, without the dropped one; then, because one was dropped, every
    // parameter as the processor holds it.
    const int numParameters = fixture.processor.getNumParameters();
    // Delivered in two parts: the ring's contents, then one full refresh of numParameters
    // deliveries.
    ASSERT_EQ ((int) editor.deliveries.size(), capacity + numParameters);
    // The last ring item is (capacity-1)/capacity rather than 1.0, which shows the overflowing
    // push was dropped.
    EXPECT_FLOAT_EQ (editor.deliveries[(size_t) capacity - 1].value, (float) (capacity - 1) / (float) capacity);

    for (int i = 0; i < numParameters; ++i)
    {
        const auto state = fixture.processor.getParameterState (i);
        EXPECT_EQ (editor.deliveries[(size_t) (capacity + i)], (Delivery { i, state.stepped, state.step, state.value }));
    }

    editor.deliveries.clear();
    // After the refresh the overflow is cleared, so a later push delivers only itself.
    channel.pushParameterStep (steps18, 5);
    fixture.tick();
    EXPECT_EQ (editor.deliveries, (std::vector<Delivery> { { steps18, true, 5, 0.0f } })) << "full once, not for ever";
}

TEST_F (BindingTest, WhatWaitsBehindTheCurrentValuesOfAFullQueueIsDropped)
{
    // A producer that never pauses: every item the drain hands on, it answers with a change of
    // Level, and the last change finds the ring full. Those it pushed are older than the value
    // the drain then reads; delivered after it, they would leave Level stale.
    struct BusyProducer : AudioControl
    {
        // Registered under steps18, so each step the drain hands on calls parameterStepChanged.
        BusyProducer (AudioEditorBase& e, TestProcessor& p) : AudioControl (e, steps18, {}), processor (p) {}

        void parameterStepChanged (int, int) override
        {
            // Stops answering after parameterRingSize calls, so the loop ends.
            if (++handled > EditorChannel::parameterRingSize)
                return;

            // Each answer is a level change made through the processor, alternating between two
            // values.
            processor.setParameterValue (level, handled % 2 == 0 ? 0.125f : 0.25f, false);

            if (handled == EditorChannel::parameterRingSize)
                processor.setParameterValue (level, 0.75f, false);     // the ring is full again
        }

        TestProcessor& processor;
        int handled = 0;
    };

    auto* producer = new BusyProducer (editor, fixture.processor);
    editor.getBackground()->addAndMakeVisible (producer);
    editor.registerControl (producer);

    for (int i = 0; i < EditorChannel::parameterRingSize; ++i)
        channel.pushParameterStep (steps18, i % 18);

    editor.timerCallback();
    editor.timerCallback();

    // The last level delivery across both ticks must be 0.75, the processor's value now. A queued
    // 0.125 or 0.25 delivered after it fails the check.
    const auto lastLevel = std::find_if (editor.deliveries.rbegin(), editor.deliveries.rend(),
                                         [] (const Delivery& d) { return d.index == level; });
    ASSERT_NE (lastLevel, editor.deliveries.rend());
    EXPECT_EQ (lastLevel->value, 0.75f);
}

TEST_F (BindingTest, DeliveringEveryQueuedChangeWaitsBrieflyForAPlaceBeingFilled)
{
    // Pulls the level values out of the deliveries and empties them, so each phase sees only its
    // own.
    const auto levels = [this]
    {
        std::vector<float> values;
        for (const auto& d : std::exchange (editor.deliveries, {}))
            if (d.index == level)
                values.push_back (d.value);
        return values;
    };

    // Nothing held back: everything is delivered at once, with no pause.
    channel.pushParameterValue (level, 0.125f);
    EXPECT_TRUE (editor.deliverEveryQueuedParameter());
    EXPECT_EQ (levels(), std::vector<float> { 0.125f });
    EXPECT_EQ (editor.pauses, 0);

    // A producer preempted between claiming its place and filling it, with a change queued
    // behind it: filled during the first pause, both arrive in their order.
    auto held = channel.claimPlace();
    channel.pushParameterValue (level, 0.5f);
    // Called by the test editor at a pause, standing in for the producer finishing its write.
    editor.duringPause = [&] { channel.fillPlace (held, { level, false, 0.25f, 0 }); };
    EXPECT_TRUE (editor.deliverEveryQueuedParameter());
    EXPECT_EQ (levels(), (std::vector<float> { 0.25f, 0.5f }));
    EXPECT_EQ (editor.pauses, 1);

    // Never filled within the few milliseconds: false, and what it holds back comes at a tick.
    editor.duringPause = {};
    editor.pauses = 0;
    held = channel.claimPlace();
    channel.pushParameterValue (level, 0.75f);
    // With no fill, the drain returns false after its pauses and delivers nothing, not even the
    // 0.75 behind the empty slot.
    EXPECT_FALSE (editor.deliverEveryQueuedParameter());
    EXPECT_TRUE (levels().empty());
    EXPECT_GT (editor.pauses, 0);

    channel.fillPlace (held, { level, false, 0.625f, 0 });
    // Once the slot is filled, an ordinary tick delivers both values in ring order.
    editor.timerCallback();
    EXPECT_EQ (levels(), (std::vector<float> { 0.625f, 0.75f }));

    // A full ring loses a change: the full update that follows, the processor's value now,
    // counts as delivered.
    fixture.processor.setParameterValue (level, 0.875f, false);
    editor.deliveries.clear();

    // One push more than the ring holds.
    for (int i = 0; i < EditorChannel::parameterRingSize + 1; ++i)
        channel.pushParameterValue (level, 0.5f);

    EXPECT_TRUE (editor.deliverEveryQueuedParameter());
    const auto delivered = levels();
    // parameterRingSize values come from the ring, plus one level from the refresh that follows.
    ASSERT_EQ (delivered.size(), (size_t) EditorChannel::parameterRingSize + 1);
    EXPECT_EQ (delivered.back(), 0.875f);
}

TEST_F (BindingTest, TheDrainCallsTheControlsInRegistrationOrderThenTheEditor)
{
    std::vector<int> order;
    // Each control pushes its tag (1, 2 or 3) into order, and the cases below expect -1 from the
    // editor.
    editor.callOrder = &order;
    auto* a = new RecordingControl (editor, steps10, 1, &order);
    auto* b = new RecordingControl (editor, steps10, 2, &order);
    auto* c = new RecordingControl (editor, level, 3, &order);
    for (auto* control : { a, b, c })
        editor.getBackground()->addAndMakeVisible (control);

    // b is registered before a, against creation order, to show that delivery follows
    // registration.
    editor.registerControl (b);
    editor.registerControl (a);
    editor.registerControl (c);
    // A second registration of b must add nothing; the first case expects tag 2 only once.
    editor.registerControl (b);              // once only

    struct Case { bool stepped; int index; int step; float value; std::vector<int> order; };
    // Each case gives what is pushed and the tags expected: controls in registration order, then
    // the editor's -1 last.
    const Case cases[] = {
        { true,  steps10, 7, 0.0f,  { 2, 1, -1 } },
        { false, level,   0, 0.25f, { 3, -1 } },
        { true,  steps18, 4, 0.0f,  { -1 } },   // no control: only the editor
    };

    for (const auto& k : cases)
    {
        order.clear();
        if (k.stepped)
            channel.pushParameterStep (k.index, k.step);
        else
            channel.pushParameterValue (k.index, k.value);

        fixture.tick();
        EXPECT_EQ (order, k.order) << "index " << k.index;
    }

    EXPECT_EQ (a->deliveries, (std::vector<Delivery> { { steps10, true, 7, 0.0f } }));
    EXPECT_EQ (c->deliveries, (std::vector<Delivery> { { level, false, 0, 0.25f } }));
    // The registry lists b then a, so the duplicate was ignored.
    EXPECT_EQ (editor.getControls (steps10), (std::vector<AudioControl*> { b, a }));
}

TEST_F (BindingTest, ChangesOfOneParameterArriveInTheOrderPushed)
{
    auto* control = new RecordingControl (editor, level, 1);
    editor.getBackground()->addAndMakeVisible (control);
    editor.registerControl (control);

    channel.pushParameterValue (level, 0.1f);
    channel.pushParameterValue (level, 0.9f);
    fixture.tick();

    EXPECT_EQ (control->deliveries, (std::vector<Delivery> { { level, false, 0, 0.1f }, { level, false, 0, 0.9f } }));
}

TEST_F (BindingTest, AValueThatIsNotANumberReachesNoControl)
{
    auto* control = new RecordingControl (editor, level, 1);
    editor.getBackground()->addAndMakeVisible (control);
    editor.registerControl (control);

    // NaN and both infinities are pushed ahead of a good value; only 0.5 may arrive.
    for (float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity() })
        channel.pushParameterValue (level, bad);

    channel.pushParameterValue (level, 0.5f);
    fixture.tick();

    EXPECT_EQ (control->deliveries, (std::vector<Delivery> { { level, false, 0, 0.5f } }));
    // The editor's own record matches too, so bad values are filtered before the editor as well as
    // the controls.
    EXPECT_EQ (editor.deliveries, control->deliveries);
}

TEST_F (BindingTest, AControlUnderSeveralIndexesIsToldWhichOneChanged)
{
    auto* control = new RecordingControl (editor, steps18, 1);
    editor.getBackground()->addAndMakeVisible (control);
    editor.registerControl (control);
    // A second registration under another index; each delivery names the index that changed.
    editor.registerControl (level, control);

    channel.pushParameterValue (level, 0.5f);
    channel.pushParameterStep (steps18, 17);
    fixture.tick();

    EXPECT_EQ (control->deliveries, (std::vector<Delivery> { { level, false, 0, 0.5f }, { steps18, true, 17, 0.0f } }));
}

TEST_F (BindingTest, EnablingByIndexReachesEveryControlOfItAndNothingElse)
{
    struct CountingControl : public AudioControl
    {
        using AudioControl::AudioControl;
        void enablementChanged() override { ++changes; }
        int changes = 0;
    };

    auto* a = new CountingControl (editor, steps10, {});
    auto* b = new CountingControl (editor, steps10, {});
    auto* other = new CountingControl (editor, level, {});
    for (auto* control : { a, b, other })
    {
        editor.getBackground()->addAndMakeVisible (control);
        editor.registerControl (control);
    }

    // Nothing is registered under steps18, so no control is notified.
    editor.setControlsEnabled (steps18, false);   // no controls: nothing
    editor.setControlsEnabled (steps10, false);
    editor.setControlsEnabled (steps10, false);   // already disabled: no second notice

    EXPECT_FALSE (a->isEnabled());
    EXPECT_FALSE (b->isEnabled());
    EXPECT_TRUE (other->isEnabled());
    EXPECT_EQ (a->changes, 1);
    EXPECT_EQ (other->changes, 0);

    editor.setControlsEnabled (steps10, true);
    EXPECT_TRUE (a->isEnabled());
    // b has one notice for disabling and one for enabling.
    EXPECT_EQ (b->changes, 2);
}

TEST_F (BindingTest, AControlsWritesReachTheWriterWithItsOwnOrAGivenIndex)
{
    auto* control = new AudioControl (editor, level, {});
    editor.getBackground()->addAndMakeVisible (control);

    // The control is not registered; its writes go to the fixture's recording writer.
    control->beginGesture();
    control->sendValue (0.25f);
    control->sendValue (steps18, 0.5f);
    control->endGesture();
    control->beginGesture (steps10);
    control->endGesture (steps10);

    // Calls with no index use the control's own level; the explicit calls use steps18 and steps10.
    EXPECT_EQ (fixture.writer.writes, (std::vector<Write> {
        { Write::Begin, level }, { Write::Set, level, 0.25f }, { Write::Set, steps18, 0.5f },
        { Write::End, level }, { Write::Begin, steps10 }, { Write::End, steps10 } }));
}

TEST_F (BindingTest, HoverTextsArePostedOnlyForANonEmptyHelpText)
{
    StringLog log (editor.getDispatcher());
    // One control with a help text and one with an empty one.
    Control helped (editor, "Turns it up.");
    Control silent (editor, {});

    helped.mouseEnter (mouseAt (helped, 1, 1));
    helped.mouseExit (mouseAt (helped, 1, 1));
    silent.mouseEnter (mouseAt (silent, 1, 1));
    silent.mouseExit (mouseAt (silent, 1, 1));
    fixture.deliverEvents();

    // Entering the helped control posts HoverText, and leaving it posts HoverEnd with an empty
    // text. The silent control posts neither.
    const std::vector<std::pair<int, juce::String>> expected {
        { EventId::HoverText, "Turns it up." }, { EventId::HoverEnd, {} } };
    EXPECT_EQ (log.events, expected);
}

TEST_F (BindingTest, EventsCrossBothWaysWhileTheEditorIsOpen)
{
    // One log on each side's dispatcher; both must see both messages in posting order.
    StringLog editorSide (editor.getDispatcher());
    StringLog engineSide (fixture.processor.getDispatcher());

    fixture.processor.postStatus ("from the engine");
    editor.postString (EventId::StatusText, "from the editor");
    fixture.deliverEvents();

    const std::vector<std::pair<int, juce::String>> both {
        { EventId::StatusText, "from the engine" }, { EventId::StatusText, "from the editor" } };
    EXPECT_EQ (editorSide.events, both);
    EXPECT_EQ (engineSide.events, both);
}

TEST (EditorBindingHostTest, TheHostSeesBeginAutomateEndInThatOrderAndTheValueComesBack)
{
    struct HostLog : public juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            writes.push_back ({ Write::Set, index, value });
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
        {
            writes.push_back ({ Write::Begin, index });
        }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
        {
            writes.push_back ({ Write::End, index });
        }

        std::vector<Write> writes;
    };

    EditorFixture fixture (true, false);   // the real writes
    HostLog host;
    // The listener stands in for the host, seeing gesture begin and end and each parameter change.
    fixture.processor.addListener (&host);
    // Drains the opening deliveries before the control is registered.
    fixture.tick();

    auto* control = new RecordingControl (*fixture.editor, level, 1);
    fixture.editor->getBackground()->addAndMakeVisible (control);
    fixture.editor->registerControl (control);

    control->beginGesture();
    control->sendValue (0.25f);
    control->sendValue (0.5f);
    control->endGesture();
    // An index one past the last parameter; the host must see nothing for it.
    control->sendValue (fixture.processor.getNumParameters(), 0.5f);   // no such parameter: ignored

    EXPECT_EQ (host.writes, (std::vector<Write> {
        { Write::Begin, level }, { Write::Set, level, 0.25f }, { Write::Set, level, 0.5f }, { Write::End, level } }));
    EXPECT_TRUE (control->deliveries.empty()) << "a control shows a value only when it comes back";

    // The tick brings back both values the control sent, in the order sent.
    fixture.tick();
    EXPECT_EQ (control->deliveries, (std::vector<Delivery> { { level, false, 0, 0.25f }, { level, false, 0, 0.5f } }));
    // Removed because host is destroyed before the fixture that owns the processor.
    fixture.processor.removeListener (&host);
}

TEST (EditorBindingCloseTest, AClosingEditorHearsNoMoreChangesAndTheNextOneStartsClean)
{
    TestProcessor processor;
    auto editor = std::make_unique<TestEditor> (processor);
    ASSERT_TRUE (processor.getEditorChannel().isOpen());
    editor->deliveries.clear();     // every parameter, delivered as the editor opened

    // Closes the channel while the editor object still exists.
    editor->detachFromProcessor();
    EXPECT_FALSE (processor.getEditorChannel().isOpen());

    processor.setParameterValue (level, 0.75f, true);
    // A tick after detaching delivers nothing, though the parameter changed.
    editor->timerCallback();
    EXPECT_TRUE (editor->deliveries.empty());

    // Destroys the editor; the post and the change that follow arrive with no editor open.
    editor.reset();
    processor.postStatus ("after the editor is gone");   // reaches no freed memory
    processor.setParameterValue (level, 0.5f, true);

    // A new editor hears neither the old editor's leftovers nor what came while none was open.
    auto next = std::make_unique<TestEditor> (processor);
    next->getDispatcher()->deliverQueued();
    next->timerCallback();
    next->getDispatcher()->deliverQueued();
    // Exactly one delivery per parameter, and the about text still showing rather than the status
    // posted while no editor existed.
    EXPECT_EQ ((int) next->deliveries.size(), processor.getNumParameters());
    EXPECT_EQ (next->getInfoLabel()->getText(), aboutText);
}

TEST (EditorBindingCloseTest, FinishingConstructionShowsTheAboutTextOverTheBlankLine)
{
    EditorFixture fixture;
    fixture.tick();

    EXPECT_EQ (fixture.editor->getInfoLabel()->getText(), aboutText);
    // The saved text is a single space.
    EXPECT_EQ (fixture.editor->getInfoLabel()->getSavedText(), " ");
}

} // namespace tl::test
