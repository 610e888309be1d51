/*
 * Replaces the global operator new and delete so that each allocation made on a thread while a
 * ScopedAllocationCount lives adds one to that guard's count. Without the address or thread
 * sanitizer it also replaces the C malloc family, forwarding to glibc's own entry points. A guard
 * installs its count in a thread-local pointer and puts back the one before it when destroyed, so
 * guards nest. Every delete goes to free, which matches because every allocation here comes from
 * malloc or memalign.
 */
#include "tests/support/AllocationGuard.h"

#include <cstdlib>
#include <new>

#if ! defined (__SANITIZE_ADDRESS__) && ! defined (__SANITIZE_THREAD__)
 // The sanitizers supply their own malloc and free, so defining them here as well would clash with
 // theirs.
 #define TL_COUNT_MALLOC 1
#else
 #define TL_COUNT_MALLOC 0
#endif

#if TL_COUNT_MALLOC
// The raw helpers call glibc directly rather than through the replaced malloc below, so one
// operator new adds one to the count, not two.
extern "C" void* __libc_malloc (std::size_t);
extern "C" void* __libc_memalign (std::size_t, std::size_t);
#endif

namespace
{
    // Thread-local, so allocations made by other threads, such as a host's or JUCE's, never reach
    // the count.
    thread_local int* activeCounter = nullptr;

   #if TL_COUNT_MALLOC
    void* rawMalloc (std::size_t size)                          { return __libc_malloc (size); }
    void* rawAlignedAlloc (std::size_t a, std::size_t size)     { return __libc_memalign (a, size); }
   #else
    // In sanitizer builds these go through the sanitizer's malloc, and the free in the deletes
    // below matches them.
    void* rawMalloc (std::size_t size)                          { return std::malloc (size); }
    void* rawAlignedAlloc (std::size_t a, std::size_t size)     { return std::aligned_alloc (a, size); }
   #endif

    void* allocate (std::size_t size)
    {
        if (activeCounter != nullptr)
            ++*activeCounter;

        // A zero-size request asks for one byte, because operator new must return a distinct
        // non-null pointer even for size 0.
        if (void* p = rawMalloc (size == 0 ? 1 : size))
            return p;

        // Throwing is what the plain forms need; the nothrow forms below catch it and return null.
        throw std::bad_alloc();
    }

    void* allocateAligned (std::size_t size, std::align_val_t alignment)
    {
        if (activeCounter != nullptr)
            ++*activeCounter;

        const auto a = static_cast<std::size_t> (alignment);

        // The size is rounded up to a multiple of the alignment, as aligned_alloc requires: size
        // 100 at alignment 64 gives (100 + 63) / 64 * 64 = 128.
        if (void* p = rawAlignedAlloc (a, (size + a - 1) / a * a))
            return p;

        throw std::bad_alloc();
    }
}

namespace tl::test
{

const bool ScopedAllocationCount::countsMalloc = TL_COUNT_MALLOC;

// While an inner guard lives, only its count grows. Guards must end in the reverse order of their
// creation, or a stale pointer is put back.
ScopedAllocationCount::ScopedAllocationCount() noexcept : previous (activeCounter)
{
    activeCounter = &count;
}

ScopedAllocationCount::~ScopedAllocationCount()
{
    activeCounter = previous;
}

} // namespace tl::test

// Every form of new is replaced, aligned and nothrow included, so no allocation path escapes the
// count.
void* operator new (std::size_t size)                                   { return allocate (size); }
void* operator new[] (std::size_t size)                                 { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept   { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new (std::size_t size, std::align_val_t a)               { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a)             { return allocateAligned (size, a); }
void operator delete (void* p) noexcept                                 { std::free (p); }
void operator delete[] (void* p) noexcept                               { std::free (p); }
void operator delete (void* p, std::size_t) noexcept                    { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept                  { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept               { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept             { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept  { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }

#if TL_COUNT_MALLOC
// JUCE's own containers allocate through malloc and realloc, not operator new: count those
// too, forwarding to glibc. The sanitizers replace these functions themselves, so their builds
// count operator new only.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void __libc_free (void*);

    // Only calls coming straight into malloc, as JUCE's containers make, are counted here.
    void* malloc (std::size_t size)
    {
        if (activeCounter != nullptr) ++*activeCounter;
        return __libc_malloc (size);
    }

    void* calloc (std::size_t n, std::size_t size)
    {
        if (activeCounter != nullptr) ++*activeCounter;
        return __libc_calloc (n, size);
    }

    // Every call counts, including one that shrinks a block.
    void* realloc (void* p, std::size_t size)
    {
        if (activeCounter != nullptr) ++*activeCounter;
        return __libc_realloc (p, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size)
    {
        if (activeCounter != nullptr) ++*activeCounter;
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size)
    {
        if (activeCounter != nullptr) ++*activeCounter;
        *result = __libc_memalign (alignment, size);
        return *result != nullptr ? 0 : 12;
    }

    // Freeing is not counted: the guard counts allocations only.
    void free (void* p)
    {
        __libc_free (p);
    }
}
#endif
