#include "tests/plugin/editor/EditorScreens.h"

#include "plugin/ProcessorWithEditor.h"
#include "tests/support/FakeMidiInputDevices.h"
#include "tools/snapshot/EditorSnapshot.h"
#include "tools/snapshot/MessagePump.h"

#include <cstdlib>
#include <thread>

namespace tl::test
{

void runMessages (int milliseconds, const std::function<void()>& tick)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
    {
        snapshot::dispatchPendingMessages();

        if (tick)
            tick();

        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
}

juce::Image paintProductEditor (int milliseconds)
{
    ProcessorWithEditor processor (std::make_unique<FakeMidiInputDevices> (std::make_shared<FakeMidiSystem>()));
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    runMessages (milliseconds);
    return editor->createComponentSnapshot (editor->getLocalBounds(), true);
}

ScreenDifference compareScreens (const juce::Image& a, const juce::Image& b, int threshold)
{
    if (a.getBounds() != b.getBounds() || a.isNull())
        return { 255.0, 1.0 };

    double sum = 0.0;
    int different = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            const int dr = std::abs (p.getRed() - q.getRed());
            const int dg = std::abs (p.getGreen() - q.getGreen());
            const int db = std::abs (p.getBlue() - q.getBlue());
            sum += dr + dg + db;
            different += std::max ({ dr, dg, db }) > threshold ? 1 : 0;
        }
    }

    const double pixels = (double) a.getWidth() * a.getHeight();
    return { sum / (3.0 * pixels), different / pixels };
}

juce::String writeScreens (const juce::String& name, const juce::Image& shown, const juce::Image& painted)
{
    const auto folder = juce::File::getCurrentWorkingDirectory();
    juce::String error;
    snapshot::writePng (shown, folder.getChildFile (name + "-shown.png"), error);
    snapshot::writePng (painted, folder.getChildFile (name + "-painted.png"), error);
    return folder.getFullPathName();
}

} // namespace tl::test
