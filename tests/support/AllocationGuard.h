// Counts heap allocations made by the current thread while a guard is alive, through a replaced
// global operator new linked into every test executable.
#pragma once

namespace tl::test
{

class ScopedAllocationCount
{
public:
    ScopedAllocationCount() noexcept;
    ~ScopedAllocationCount();

    int getCount() const noexcept { return count; }

    /** False in sanitizer builds, which replace malloc themselves: only operator new is counted. */
    static const bool countsMalloc;

    ScopedAllocationCount (const ScopedAllocationCount&) = delete;
    ScopedAllocationCount& operator= (const ScopedAllocationCount&) = delete;

private:
    int count = 0;
    int* previous = nullptr;
};

} // namespace tl::test
