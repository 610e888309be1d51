// The RTAS layer's view, in-process on a small processor of the test's own: the editor it made is
// let go as JUCE's wrappers let one go, its processor told before the editor is deleted.
#include "platform/rtas/RtasPlugInInterface.h"
#include "platform/rtas/RtasView.h"

#include <gtest/gtest.h>

#include <functional>

namespace tl::test
{
namespace
{

struct EditorRecord
{
    bool deleted = false;
    bool namedActiveWhileDeleted = false;   // the processor still named the editor in its destructor
};

/** An editor that records, as it is deleted, whether its processor still names it. */
class RecordingEditor : public juce::AudioProcessorEditor
{
public:
    RecordingEditor (juce::AudioProcessor& p, EditorRecord& r) : juce::AudioProcessorEditor (p), record (r)
    {
        setSize (120, 80);
    }

    ~RecordingEditor() override
    {
        record.deleted = true;
        record.namedActiveWhileDeleted = processor.getActiveEditor() == this;
    }

private:
    EditorRecord& record;
};

/** A processor with nothing but that editor. */
class EditorOnlyProcessor : public juce::AudioProcessor
{
public:
    EditorRecord record;

    juce::AudioProcessorEditor* createEditor() override     { return new RecordingEditor (*this, record); }
    bool hasEditor() const override                         { return true; }

    const juce::String getName() const override             { return "Editor only"; }
    void prepareToPlay (double, int) override               {}
    void releaseResources() override                        {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override            { return 0.0; }
    bool acceptsMidi() const override                       { return false; }
    bool producesMidi() const override                      { return false; }
    int getNumPrograms() override                           { return 1; }
    int getCurrentProgram() override                        { return 0; }
    void setCurrentProgram (int) override                   {}
    const juce::String getProgramName (int) override        { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override  {}
    void setStateInformation (const void*, int) override    {}
};

} // namespace

TEST (RtasView, TheProcessorNoLongerNamesTheEditorWhenTheViewDeletesIt)
{
    const std::pair<const char*, std::function<void (rtas::View&)>> endings[] = {
        { "close", [] (rtas::View& view) { view.close(); } },
        { "the view deleted", [] (rtas::View&) {} },
    };

    for (const auto& [what, end] : endings)
    {
        EditorOnlyProcessor processor;

        {
            rtas::View view (processor);
            int width = 0, height = 0;
            ASSERT_EQ (view.getSize (width, height), TL_RTAS_OK) << what;
            EXPECT_EQ (width, 120) << what;
            ASSERT_NE (processor.getActiveEditor(), nullptr) << what;
            end (view);
        }

        EXPECT_TRUE (processor.record.deleted) << what;
        EXPECT_FALSE (processor.record.namedActiveWhileDeleted) << what;
        EXPECT_EQ (processor.getActiveEditor(), nullptr) << what;
    }
}

} // namespace tl::test
