// The heap one instance of the product holds once built and prepared, as a host keeps each of
// the instances of a project: a few mebibytes at most, so that many instances stay cheap.
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace tl::test
{
namespace
{
    constexpr size_t maxHeapPerInstance = 3 * 1024 * 1024;

    /** Bytes of heap in use, small blocks and mapped ones. */
    size_t heapInUse()
    {
        const auto info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }

    std::unique_ptr<ProductWithoutDevices> buildAndPrepare()
    {
        auto product = std::make_unique<ProductWithoutDevices>();
        product->prepareToPlay (44100.0, 512);
        return product;
    }
}

TEST (InstanceMemory, OneInstanceBuiltAndPreparedHoldsAtMostThreeMebibytes)
{
   #if defined (__SANITIZE_ADDRESS__) || defined (__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep a heap of their own, which mallinfo2 does not see";
   #endif

    // The first instance of a process also builds what the process keeps once (JUCE's singletons
    // and caches): the second shows what every further instance costs.
    const auto first = buildAndPrepare();
    const auto before = heapInUse();
    const auto second = buildAndPrepare();
    const auto held = heapInUse() - before;

    EXPECT_GT (held, 0u);
    EXPECT_LE (held, maxHeapPerInstance) << held / 1024 << " KiB";
}

} // namespace tl::test
