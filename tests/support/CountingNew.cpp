/*
 * Replaces global operator new so that AllocationCount reports allocations made outside the
 * emulator's device thread; both deletes simply free.
 */
#include "tests/support/CountingNew.h"

#include "tests/emulator/ControllerEmulator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

long AllocationCount()
{
    return allocations.load();
}

void *operator new(std::size_t size)
{
    if (!zmv::test::ControllerEmulator::OnDeviceThread())
        ++allocations;
    // A zero-size request takes one byte so that malloc still returns a usable pointer.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
