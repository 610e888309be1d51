/*
 * Gives editor tests their shared tools. TestEditor and RecordingControl log each parameter change
 * they are handed into deliveries, and can add a mark to a shared call-order list. Components are
 * painted headlessly into images, which can be saved as PNGs and searched for their brightest or
 * darkest pixel. The file also builds PNG frame strips from flat colours, makes mouse events, and
 * pumps JUCE's message queue for a fixed time.
 */
#include "tests/editor/support/EditorTestSupport.h"

#include "tests/editor/support/SyntheticMouse.h"

#include <functional>
#include <ostream>

namespace juce
{
    // JUCE's own step of its message loop (the loop functions need modal loops, which the
    // product builds without).
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace tl::test
{

// Prints a write such as "set 3 = 0.5"; names is indexed by Kind, so it follows the order Begin,
// Set, End.
std::ostream& operator<< (std::ostream& out, const Write& write)
{
    static const char* const names[] = { "begin", "set", "end" };
    out << names[write.kind] << " " << write.index;

    if (write.kind == Write::Set)
        out << " = " << write.value;

    return out;
}

//==============================================================================
namespace
{
    /** What both recorders do with a change: log it, then put their mark in the call order. */
    void record (std::vector<Delivery>& deliveries, std::vector<int>* order, int mark, const Delivery& delivery)
    {
        // The delivery is logged first, then the mark is appended only when a shared order list
        // was given.
        deliveries.push_back (delivery);

        if (order != nullptr)
            order->push_back (mark);
    }
}

TestEditor::TestEditor (AudioProcessorBase& processor, bool finish)
    : AudioEditorBase (processor)
{
    // With finish false the test calls finishConstruction itself, after setting up what it needs.
    if (finish)
        finishConstruction();
}

TestEditor::~TestEditor() = default;

void TestEditor::parameterStepChanged (int index, int step)
{
    // -1 is the editor's mark in the shared order, beside the ids of the controls.
    record (deliveries, callOrder, -1, { index, true, step, 0.0f });
}

void TestEditor::parameterValueChanged (int index, float value)
{
    record (deliveries, callOrder, -1, { index, false, 0, value });
}

void TestEditor::pauseForParameterProducer()
{
    // Counted on both paths, whether a test hook or the base pause runs.
    ++pauses;

    if (duringPause)
        duringPause();
    else
        AudioEditorBase::pauseForParameterProducer();
}

RecordingControl::RecordingControl (AudioEditorBase& editor, int parameterIndex, int controlId, std::vector<int>* sharedOrder)
    : AudioControl (editor, parameterIndex, {}),
      id (controlId),
      order (sharedOrder)
{
}

void RecordingControl::parameterStepChanged (int index, int step)
{
    record (deliveries, order, id, { index, true, step, 0.0f });
}

void RecordingControl::parameterValueChanged (int index, float value)
{
    record (deliveries, order, id, { index, false, 0, value });
}

//==============================================================================
juce::Image paintToImage (juce::Component& component, juce::Colour background)
{
    // jmax (1, ...) gives a zero-sized component a 1 x 1 image instead of an empty one.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (background);
    // false: the component's own alpha is applied, as on screen.
    component.paintEntireComponent (g, false);
    return image;
}

juce::File savePicture (const juce::Image& image, const juce::String& name, int scale)
{
    const auto chosen = juce::SystemStats::getEnvironmentVariable ("TL_TEST_PICTURES", {});
    // An empty or unset TL_TEST_PICTURES falls back to tl-test-pictures in the temporary folder.
    const auto folder = chosen.isNotEmpty() ? juce::File (chosen)
                                            : juce::File::getSpecialLocation (juce::File::tempDirectory)
                                                  .getChildFile ("tl-test-pictures");
    folder.createDirectory();

    auto file = folder.getChildFile (name + ".png");
    // FileOutputStream appends to an existing file, so the old picture is removed first.
    file.deleteFile();

    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;

    // If the file cannot be opened nothing is written, but the path is still returned.
    if (out.openedOk())
        png.writeImageToStream (scale > 1 ? image.rescaled (image.getWidth() * scale, image.getHeight() * scale,
                                                             juce::Graphics::lowResamplingQuality)
                                          : image,
                                out);

    return file;
}

bool coloursNear (juce::Colour a, juce::Colour b, int tolerance)
{
    // Each of the four channels is compared on its own, so (10, 10, 10, 10) and (12, 8, 10, 11)
    // match at tolerance 2.
    return std::abs ((int) a.getAlpha() - (int) b.getAlpha()) <= tolerance
        && std::abs ((int) a.getRed() - (int) b.getRed()) <= tolerance
        && std::abs ((int) a.getGreen() - (int) b.getGreen()) <= tolerance
        && std::abs ((int) a.getBlue() - (int) b.getBlue()) <= tolerance;
}

namespace
{
    template <typename Better>
    juce::Colour extremeColour (const juce::Image& image, juce::Rectangle<int> area, Better better)
    {
        // An empty area means the whole image; a given area is clipped to the image.
        const auto r = area.isEmpty() ? image.getBounds() : area.getIntersection (image.getBounds());
        auto best = image.getPixelAt (r.getX(), r.getY());

        for (int y = r.getY(); y < r.getBottom(); ++y)
            for (int x = r.getX(); x < r.getRight(); ++x)
                if (better (image.getPixelAt (x, y).getBrightness(), best.getBrightness()))
                    best = image.getPixelAt (x, y);

        return best;
    }
}

juce::Colour brightestColour (const juce::Image& image, juce::Rectangle<int> area)
{
    return extremeColour (image, area, std::greater<float>());
}

juce::Colour darkestColour (const juce::Image& image, juce::Rectangle<int> area)
{
    return extremeColour (image, area, std::less<float>());
}

juce::Colour over (juce::Colour top, juce::Colour ground)
{
    // Paints top over ground with top's alpha, as Graphics would.
    return ground.overlaidWith (top);
}

juce::MouseEvent mouseAt (juce::Component& component, float x, float y, juce::ModifierKeys modifiers, int clicks)
{
    // The mouse-down position is the same point, so the event is a press with no drag distance.
    return mouseEvent (component, { x, y }, modifiers, { x, y }, clicks);
}

juce::MemoryBlock makeStripPng (int width, int height, const std::vector<juce::Colour>& frameColours, bool sideBySide)
{
    juce::Image strip (juce::Image::ARGB, width, height, true);
    // At least one frame, so the division below is safe; an empty colour list paints nothing and
    // leaves the image transparent.
    const int frames = juce::jmax (1, (int) frameColours.size());

    {
        juce::Graphics g (strip);

        for (int i = 0; i < (int) frameColours.size(); ++i)
        {
            g.setColour (frameColours[(size_t) i]);

            if (sideBySide)
                g.fillRect (i * width / frames, 0, width / frames, height);
            else
                g.fillRect (0, i * height / frames, width, height / frames);
        }
    }

    juce::MemoryBlock data;
    // false: the stream writes into data from its start instead of appending.
    juce::MemoryOutputStream out (data, false);
    juce::PNGImageFormat().writeImageToStream (strip, out);
    // Flushing brings the block to the number of bytes written before it is returned.
    out.flush();
    return data;
}

void pumpMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

} // namespace tl::test
