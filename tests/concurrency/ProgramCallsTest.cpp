#include "tests/support/BankBytes.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <random>
#include <thread>

namespace tl::test
{
namespace
{

/*  Program changes and state requests arrive on several host threads at once. Every record holds
    values of its own, each already in the form its port stores, so that switching and saving never
    changes a record, unless one program's values land in another's record.
*/
TEST (ProgramCallsTest, ConcurrentProgramCallsNeverMixRecords)
{
    ProductWithoutDevices processor;

    std::vector<int> steps;
    for (int i = 0; i < processor.getNumParameters(); ++i)
        steps.push_back (processor.getParameterPort (i)->steps);

    const auto bank = makeBank (6, [&] (int p, int i)
    {
        const int n = steps[(size_t) i];
        return n > 0 ? ScalarPort::stepToValue ((p * 5 + i) % n, n) : (float) (p * 1224 + i) / (16.0f * 1224.0f);
    });

    processor.setStateInformation (bank.data(), (int) bank.size());
    ASSERT_EQ (processor.saveBank().getSize(), bank.size());
    ASSERT_EQ (std::memcmp (processor.saveBank().getData(), bank.data(), bank.size()), 0);

    std::atomic<int> waiting { 3 };
    std::vector<std::thread> threads;

    for (int t = 0; t < 3; ++t)
    {
        threads.emplace_back ([&processor, &waiting, t]
        {
            std::mt19937 random ((unsigned) t + 1);
            juce::MemoryBlock block;

            for (--waiting; waiting.load() > 0;) {}   // start together, so that the calls overlap

            for (int n = 0; n < 300; ++n)
            {
                switch (random() % 4)
                {
                    case 0:  processor.setCurrentProgram ((int) (random() % 16)); break;
                    case 1:  processor.getStateInformation (block); break;
                    case 2:  processor.getCurrentProgramStateInformation (block); break;
                    default: processor.getProgramName ((int) (random() % 16)); break;
                }
            }
        });
    }

    for (auto& thread : threads)
        thread.join();

    const auto saved = processor.saveBank();
    ASSERT_EQ (saved.getSize(), bank.size());

    for (int p = 0; p < kNumPrograms; ++p)
    {
        const auto offset = recordOffset (6, p);
        EXPECT_EQ (std::memcmp (static_cast<const std::uint8_t*> (saved.getData()) + offset, bank.data() + offset, (size_t) kRecordSize), 0)
            << "record " << p;
    }
}

} // namespace
} // namespace tl::test
