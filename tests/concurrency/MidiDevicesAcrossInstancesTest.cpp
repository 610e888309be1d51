// Hosts build, switch and destroy many instances at once when they load a project. Every
// instance lists, opens and closes MIDI input devices through JUCE, whose Linux MIDI code keeps
// one client for the whole process: ThreadSanitizer judges that no two instances race on it.
#include "engine/midi/MidiInputCallback.h"
#include "engine/midi/MidiPortsProcessor.h"
#include "engine/product/AudioProcessor.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tl
{

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

TEST (MidiDevicesAcrossInstances, ProcessorsBuiltSwitchedAndDestroyedOnSeveralThreads)
{
    constexpr int threads = 4;
    constexpr int instancesPerThread = 3;
    std::atomic<int> built { 0 };
    std::vector<std::thread> hostThreads;

    for (int t = 0; t < threads; ++t)
        hostThreads.emplace_back ([&, t]
        {
            for (int i = 0; i < instancesPerThread; ++i)
            {
                // JUCE's devices themselves, so that the test does the same on any machine.
                auto processor = std::make_unique<AudioProcessor> (MidiInputDevices::createJuceDevices());
                processor->setCurrentProgram ((t + i) % 16);
                processor->setParameter (processor->midiInPort->index, 1.0f);
                processor->setParameter (processor->midiInChannelPort->index, (float) t / 17.0f);
                processor->getMidiPortsProcessor().applyPendingDeviceChange();
                processor->setParameter (processor->midiInPort->index, 0.0f);
                processor->getMidiPortsProcessor().applyPendingDeviceChange();

                // A device that is not there is looked for through the same client.
                MidiInputCallback callback;
                EXPECT_EQ (MidiInputDevices::createJuceDevices()->openDevice ("no such device", callback), nullptr);
                ++built;
            }
        });

    for (auto& thread : hostThreads)
        thread.join();

    EXPECT_EQ (built.load(), threads * instancesPerThread);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

} // namespace tl
