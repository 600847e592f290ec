// Frames are built and checked in the transaction's two fixed buffers: a
// transfer allocates the same whatever its number of frames.

#include "tests/link/LinkFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void *operator new(std::size_t size)
{
    if (!zmv::test::ControllerEmulator::OnDeviceThread())
        ++allocations;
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

using namespace zmv;
using namespace zmv::link;
using namespace zmv::test;

TEST_F(LinkTest, NoAllocationPerFrame)
{
    std::vector<std::uint8_t> buffer(5292);
    auto allocationsOf = [&](std::int8_t areaNumber, int length) {
        const long before = allocations.load();
        EXPECT_EQ(area(rmProgramArea, areaNumber, buffer.data(), length), 0);
        return allocations.load() - before;
    };
    allocationsOf(faSystemParams, 24); // warm up
    const long twoFrames = allocationsOf(faSystemParams, 24);
    const long fortyTwoFrames = allocationsOf(faMainConfig, 5292);
    // The larger transfer allocates its scratch buffer like the small one and
    // nothing per frame; allow a little for the user-interface thread's event loop.
    EXPECT_LT(fortyTwoFrames - twoFrames, 20) << twoFrames << " vs " << fortyTwoFrames;
}
