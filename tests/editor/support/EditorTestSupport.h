// Helpers every editor test shares: a small editor on the test processor, a recording fake of the
// three parameter writes, headless painting into images, synthesized mouse events and the ticks.
#pragma once

#include "editor/toolkit/AudioEditorBase.h"
#include "editor/toolkit/ParameterWriter.h"
#include "tests/support/TestProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace tl::test
{

//==============================================================================
/** One parameter write as the editor made it. */
struct Write
{
    enum Kind { Begin, Set, End };

    Kind kind;
    int index;
    float value = 0.0f;     // Set only

    bool operator== (const Write& other) const
    {
        return kind == other.kind && index == other.index && value == other.value;
    }
};

std::ostream& operator<< (std::ostream& out, const Write& write);

/** Records the three writes instead of sending them to the processor. */
class RecordingParameterWriter : public ParameterWriter
{
public:
    void beginGesture (int index) override              { writes.push_back ({ Write::Begin, index }); }
    void setValue (int index, float value) override     { writes.push_back ({ Write::Set, index, value }); }
    void endGesture (int index) override                { writes.push_back ({ Write::End, index }); }

    std::vector<Write> writes;
};

//==============================================================================
/** A parameter change the editor itself was handed by its drain. */
struct Delivery
{
    int index;
    bool stepped;
    int step = 0;
    float value = 0.0f;

    bool operator== (const Delivery& other) const
    {
        return index == other.index && stepped == other.stepped && step == other.step && value == other.value;
    }
};

/** A concrete editor with nothing of its own: it records what its drain hands it. */
class TestEditor : public AudioEditorBase
{
public:
    explicit TestEditor (AudioProcessorBase& processor, bool finish = true);
    ~TestEditor() override;

    void parameterStepChanged (int index, int step) override;
    void parameterValueChanged (int index, float value) override;

    /** Each pause while the editor waits for a place in its queue to be filled: `duringPause`
        when set (a test acting as the producer), else the editor's own pause. */
    void pauseForParameterProducer() override;

    std::vector<Delivery> deliveries;
    std::vector<int>* callOrder = nullptr;   // when set, -1 marks each call to the editor itself
    std::function<void()> duringPause;
    int pauses = 0;
};

/** An AudioControl that records every change it is handed, in a log it may share. */
class RecordingControl : public AudioControl
{
public:
    RecordingControl (AudioEditorBase& editor, int parameterIndex, int id, std::vector<int>* sharedOrder = nullptr);

    void parameterStepChanged (int index, int step) override;
    void parameterValueChanged (int index, float value) override;

    std::vector<Delivery> deliveries;

private:
    int id;
    std::vector<int>* order;
};

/** A processor, a TestEditor on it and, unless asked for the real writes, a recording writer in
    place of the processor's. Any processor of ours: the test processor or the product's. */
template <typename Processor>
struct EditorFixtureOn
{
    explicit EditorFixtureOn (bool finish = true, bool recordWrites = true)
        : editor (std::make_unique<TestEditor> (processor, finish))
    {
        if (recordWrites)
            editor->setParameterWriter (&writer);
    }

    ~EditorFixtureOn()   { editor.reset(); }

    /** The engine's events reach the editor's responders (the dispatcher's 50 ms timer). */
    void deliverEvents()  { editor->getDispatcher()->deliverQueued(); }

    /** One full editor tick: events, then the parameter drain and the scrolling texts. */
    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            deliverEvents();
            editor->timerCallback();
        }
    }

    Processor processor;
    RecordingParameterWriter writer;
    std::unique_ptr<TestEditor> editor;
};

/** The editor on the small test processor (parameters listed in TestProcessor.h). */
using EditorFixture = EditorFixtureOn<TestProcessor>;

//==============================================================================
// Headless pictures and mouse.

/** Paints a component and its children into a new ARGB image of its size. */
juce::Image paintToImage (juce::Component& component, juce::Colour background = juce::Colours::transparentBlack);

/** Writes the image as <name>.png into $TL_TEST_PICTURES (else the temporary folder's
    tl-test-pictures), for a person to look at, enlarged `scale` times, and returns the file. */
juce::File savePicture (const juce::Image& image, const juce::String& name, int scale = 1);

/** True when every channel differs by at most `tolerance`. */
bool coloursNear (juce::Colour a, juce::Colour b, int tolerance = 2);

/** The brightest and the darkest pixel of an image (of an area of it, when given): a text's
    colour over a plain ground, without depending on where its glyphs fall. */
juce::Colour brightestColour (const juce::Image& image, juce::Rectangle<int> area = {});
juce::Colour darkestColour (const juce::Image& image, juce::Rectangle<int> area = {});

/** Alpha-blends two colours as Graphics would (for expected pixels over a known ground). */
juce::Colour over (juce::Colour top, juce::Colour ground);

/** A mouse event at (x, y) in the component's coordinates, from JUCE's main mouse source. */
juce::MouseEvent mouseAt (juce::Component& component, float x, float y,
                          juce::ModifierKeys modifiers = {}, int clicks = 1);

/** A PNG strip of `frames` frames stacked vertically (or side by side), each frame one flat
    colour from `frameColours`, for tests that must not depend on the product's artwork.
    Keep the block alive for the whole run (a static): JUCE's image cache keys decoded pictures
    by the address of their data. */
juce::MemoryBlock makeStripPng (int width, int height, const std::vector<juce::Colour>& frameColours,
                                bool sideBySide = false);

/** Runs JUCE's message queue for a while, delivering what is pending (asynchronous callbacks). */
void pumpMessages (int milliseconds);

} // namespace tl::test
