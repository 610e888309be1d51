#include "tests/engine/midi/MidiTestProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tl;
using namespace tl::test;

/*  A device keeps playing while "Midi In" switches among the host and three devices from
    another thread (and the worker), and the audio thread runs blocks all the while. Every note
    the voice hears must be one the device played, whole; when the host is chosen last, the
    device is closed and its leftovers never arrive.
*/
TEST (MidiDeviceSwitch, DevicesOpenAndCloseWhileTheyPlayAndBlocksRun)
{
    auto system = std::make_shared<FakeMidiSystem>();
    system->setPresent (threeDevices());
    MidiTestProcessor processor (system);
    std::atomic<bool> running { true };

    std::thread device ([&] {
        for (int n = 0; running.load (std::memory_order_relaxed); n = (n + 1) % 128)
        {
            system->send ({ 0x90, n, n % 127 + 1 });
            std::this_thread::sleep_for (std::chrono::microseconds (50));
        }
    });

    std::thread switcher ([&] {
        for (int i = 0; i < 200; ++i)
        {
            processor.setStep (processor.midiPorts->getMidiInPort(), (i * 7) % 4);

            if (i % 3 == 0)
                processor.midiPorts->applyPendingDeviceChange();

            std::this_thread::sleep_for (std::chrono::microseconds (300));
        }

        processor.chooseInput (0);
        running.store (false, std::memory_order_relaxed);
    });

    while (running.load (std::memory_order_relaxed))
        processor.runBlock (64);

    switcher.join();
    device.join();

    const auto heardBeforeTheEnd = processor.log.size();
    processor.runBlock (64);
    processor.runBlock (64);

    EXPECT_EQ (processor.log.size(), heardBeforeTheEnd) << "a closed device's leftovers are dropped";
    EXPECT_TRUE (processor.midiPorts->isMidiInFromHost());
    EXPECT_TRUE (processor.messages.getTexts().isEmpty());

    for (const auto& call : processor.log)
    {
        if (call.kind == Call::NoteOn)
        {
            ASSERT_EQ (call.b, call.a % 127 + 1) << "note " << call.a;
        }
    }
}
