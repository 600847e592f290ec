// Frames are built and checked in the transaction's two fixed buffers: a
// transfer allocates the same whatever its number of frames.

#include "tests/link/LinkFixture.h"

#include "tests/support/CountingNew.h"

using namespace zmv;
using namespace zmv::link;
using namespace zmv::test;

TEST_F(LinkTest, NoAllocationPerFrame)
{
    std::vector<std::uint8_t> buffer(5292);
    auto allocationsOf = [&](std::int8_t areaNumber, int length) {
        const long before = AllocationCount();
        EXPECT_EQ(area(rmProgramArea, areaNumber, buffer.data(), length), 0);
        return AllocationCount() - before;
    };
    allocationsOf(faSystemParams, 24); // warm up
    const long twoFrames = allocationsOf(faSystemParams, 24);
    const long fortyTwoFrames = allocationsOf(faMainConfig, 5292);
    // The larger transfer allocates its scratch buffer like the small one and
    // nothing per frame; allow a little for the user-interface thread's event loop.
    EXPECT_LT(fortyTwoFrames - twoFrames, 20) << twoFrames << " vs " << fortyTwoFrames;
}
