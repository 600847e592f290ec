// Store then load of every page, on the factory image and on images of random
// bytes: a page writes only the bits of its own fields, and a second round
// trip changes nothing more.

#include "configimage/PageCodecs.h"
#include "tests/configimage/ImageFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace zmv::config;
using namespace zmv::test;

namespace {

// The bits each page may write, written down from the field tables: one
// mask byte per image byte.
class OwnedBits {
public:
    explicit OwnedBits(int page)
    {
        // The mask must start at zero because own() only ORs bits in. Pages outside the listed
        // ranges, such as 0, 33 and 42, keep an all-zero mask, so any change they make counts as
        // foreign.
        mask_.fill(0);
        if (page == 1) {
            own(12, 0xFF);
            own(13, 0x1F);
            own(14, 0xFF);
            span(20, 48);
            span(2820, 21);
        } else if (page >= 2 && page <= 9) {
            // Connection pages are 36-byte records. Page 2 starts at 68, page 3 at 104 and page 9
            // at 68 + 36 * 7 = 320.
            const int r = 68 + 36 * (page - 2);
            span(r, 16);
            own(r + 16, 0x3F);
            own(r + 17, 0x3F);
            own(r + 18, 0xFF);
            own(r + 19, 0xFF);
            own(r + 20, 0x03);
            span(r + 22, 4);
            own(r + 26, 0xFF);
            own(r + 27, 0x0F);
            own(r + 28, 0x0F);
            own(r + 29, 0x3F);
            span(r + 30, 4);
            own(r + 34, 0xFF);
            own(r + 35, 0x1F);
        } else if (page == 10) {
            own(2672, 0xFF);
            own(2673, 0x01);
            span(2676, 3);
            // There are eight 16-byte rows starting at 2680. Row j = 7 starts at 2792, and its
            // span reaches 2806, just before page 11's byte 2808.
            for (int j = 0; j < 8; ++j) {
                const int r = 2680 + 16 * j;
                own(r, 0xFF);
                own(r + 4, 0x7F);
                own(r + 5, 0x1F);
                own(r + 6, 0x3F);
                span(r + 12, 3);
            }
        } else if (page == 11) {
            own(2808, 0xFF);
            own(2809, 0x01);
            span(2810, 4);
            own(2814, 0x01);
            span(2815, 2);
            own(2817, 0x8F);
            own(2842, 0x01);
            span(2843, 6);
            own(2849, 0x03);
            own(2850, 0xFF);
        } else if (page >= 12 && page <= 15) {
            const int p = page - 12;
            // Perimeter records are 51 bytes apart. Page 13 gives p = 1 and r = 3138, and only
            // bytes r..r+39 and r+47..r+50 are owned.
            const int r = 3087 + 51 * p;
            span(r, 40);
            span(r + 47, 4);
            // Perimeter pages after the first each own one high bit of byte 2817: p = 1 gives 0x10
            // and p = 3 gives 0x40. Page 11 owns the 0x8F bits of that same byte.
            if (p > 0)
                own(2817, static_cast<std::uint8_t>(0x10 << (p - 1)));
            for (int i = 0; i < 16; ++i)
                own(360 + 92 * i + 56, static_cast<std::uint8_t>(3 << (2 * p)));
            for (int k = 0; k < 32; ++k) {
                // There are 32 key records, 32 bytes apart. Key k = 31 starts at 4284, and its
                // last owned byte is 4310.
                const int key = 3292 + 32 * k;
                span(key, 25);
                own(key + 25, static_cast<std::uint8_t>(3 << (2 * p)));
                own(key + 26, 0x0F);
            }
        } else if (page == 16) {
            own(356, 0xFF);
            own(357, 0x07);
        } else if (page >= 17 && page <= 32) {
            // Input records are 92 bytes long. Page 17 starts at 360 and page 32 at 360 + 92 * 15
            // = 1740.
            const int r = 360 + 92 * (page - 17);
            span(r, 51);
            own(r + 52, 0xFF);
            own(r + 53, 0x3F);
            own(r + 54, 0xFF);
            own(r + 55, 0x0E);
            span(r + 58, 4);
            own(r + 62, 0xF7);
            own(r + 63, 0xFF);
            own(r + 64, 0x1F);
            span(r + 68, 22);
        } else if (page >= 34 && page <= 40) {
            // Page 34 starts at 1832 and page 40 at 2144. Page 40's block ends at 2195, next to
            // page 41's start at 2196.
            span(1832 + 52 * (page - 34), 52);
        } else if (page == 41) {
            // The span covers 476 bytes, 2196 through 2671, ending next to page 10's byte 2672.
            span(2196, 14 * 34);
        } else if (page >= 43 && page <= 50) {
            // Profile records are 122 bytes apart, so page 50 starts at 4316 + 122 * 7 = 5170.
            // Sixteen 6-byte entries follow the first 17 bytes.
            const int r = 4316 + 122 * (page - 43);
            span(r, 17);
            for (int i = 0; i < 16; ++i) {
                own(r + 18 + 6 * i, 0x01);
                span(r + 20 + 6 * i, 4);
            }
            span(r + 114, 7);
        } else if (page == 51) {
            span(5304, 2);
            own(5306, 0x03);
            own(5308, 0x01);
            own(5309, 0x01);
            own(5310, 0x01);
        }
    }

    // The offset must lie in 0..kImageSize-1, because std::array's operator[] does no range check.
    std::uint8_t operator[](int offset) const { return mask_[offset]; }

private:
    // Bits are ORed, so calls that hit the same byte add up instead of replacing each other.
    void own(int offset, std::uint8_t bits) { mask_[offset] |= bits; }
    void span(int offset, int count)
    {
        for (int i = 0; i < count; ++i)
            own(offset + i, 0xFF);
    }
    std::array<std::uint8_t, kImageSize> mask_;
};

// Load a page into fresh controls and store it back.
ZMVConfigImage RoundTrip(int page, const ZMVConfigImage &image)
{
    ZMVConfigImage result = image;
    // A fresh value-initialised PageValues is used on every call, so nothing loaded for one page
    // leaks into another.
    auto values = std::make_unique<PageValues>();
    // The load has to come first, because the store writes back exactly the values this load
    // decoded.
    LoadPage(page, result, *values);
    StorePage(page, result, *values);
    return result;
}

void ExpectOnlyOwnedBitsChanged(int page, const ZMVConfigImage &before, const ZMVConfigImage &after)
{
    const OwnedBits owned(page);
    int reported = 0;
    // At most five differing bytes are reported per page, which keeps one broken page from
    // flooding the output.
    for (int i = 0; i < kImageSize && reported < 5; ++i) {
        // XOR marks every changed bit, then the owned mask removes the permitted ones. For
        // example, 0x12 -> 0x32 with owned 0x1F gives 0x20 & ~0x1F = 0x20, which is reported.
        const int foreign = (before[i] ^ after[i]) & ~owned[i];
        if (foreign != 0) {
            ADD_FAILURE() << "page " << page << " changed bits " << std::hex << foreign << " of byte " << std::dec << i
                          << " (" << int(before[i]) << " -> " << int(after[i]) << ")";
            ++reported;
        }
    }
}

} // namespace

// A stricter check than the owned-bit one: on the factory image, even owned bits must come back
// unchanged.
TEST(PageRoundTrip, FactoryImageIsAFixedPointOfEveryPage)
{
    const ZMVConfigImage factory = FactoryImage();
    for (int page = 0; page < page::kCount; ++page) {
        const ZMVConfigImage after = RoundTrip(page, factory);
        EXPECT_TRUE(after == factory) << "page " << page;
        ExpectOnlyOwnedBitsChanged(page, factory, after);
    }
}

TEST(PageRoundTrip, RandomImagesChangeOnlyOwnedBitsAndSettleAfterOnePass)
{
    // A random image may hold encodings that a page rewrites, so the first pass may change owned
    // bits. A second pass must then change nothing.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const ZMVConfigImage random = RandomImage(seed);
        for (int page = 0; page < page::kCount; ++page) {
            // The trace also labels failures raised inside ExpectOnlyOwnedBitsChanged with the
            // seed and page.
            SCOPED_TRACE(testing::Message() << "seed " << seed << " page " << page);
            const ZMVConfigImage once = RoundTrip(page, random);
            ExpectOnlyOwnedBitsChanged(page, random, once);
            const ZMVConfigImage twice = RoundTrip(page, once);
            EXPECT_TRUE(twice == once);
        }
    }
}

TEST(PageRoundTrip, PagesWithoutControlsNeverTouchTheImage)
{
    const ZMVConfigImage random = RandomImage(99);
    // The list mixes table pages that have no controls (0, 33, 42) with numbers outside the page
    // table.
    for (int page : {0, 33, 42, -1, 52}) {
        EXPECT_FALSE(PageHasStoreAndLoad(page));
        EXPECT_TRUE(RoundTrip(page, random) == random) << page;
    }
}

TEST(PageRoundTrip, TheSameControlsStoredTwiceGiveTheSameBytes)
{
    // Store is idempotent for the values a load produced, on every page.
    for (std::uint32_t seed = 20; seed < 24; ++seed) {
        ZMVConfigImage image = RandomImage(seed);
        // Page 0 is skipped, and the image is carried from page to page, so later pages start from
        // bytes earlier stores already wrote.
        for (int page = 1; page < page::kCount; ++page) {
            auto values = std::make_unique<PageValues>();
            LoadPage(page, image, *values);
            StorePage(page, image, *values);
            const ZMVConfigImage first = image;
            // The second store reuses the same values on the image the first store produced, and
            // must not change a byte.
            StorePage(page, image, *values);
            EXPECT_TRUE(image == first) << "seed " << seed << " page " << page;
        }
    }
}

TEST(PageTable, EveryPageHasItsKindAndItsIndexWithinTheKind)
{
    struct Case {
        int page;
        PageKind kind;
        int index;
    };
    // Each multi-page kind is probed at its first and last page, so an off-by-one in a range
    // boundary shows up.
    const Case cases[] = {
        {.page = 0, .kind = PageKind::Status, .index = 0},
        {.page = 1, .kind = PageKind::General, .index = 0},
        {.page = 2, .kind = PageKind::Connection, .index = 0},
        {.page = 9, .kind = PageKind::Connection, .index = 7},
        {.page = 10, .kind = PageKind::Scheduler, .index = 0},
        {.page = 11, .kind = PageKind::Power, .index = 0},
        {.page = 12, .kind = PageKind::Perimeter, .index = 0},
        {.page = 15, .kind = PageKind::Perimeter, .index = 3},
        {.page = 16, .kind = PageKind::InputsGeneral, .index = 0},
        {.page = 17, .kind = PageKind::Input, .index = 0},
        {.page = 32, .kind = PageKind::Input, .index = 15},
        {.page = 33, .kind = PageKind::Outputs, .index = 0},
        {.page = 34, .kind = PageKind::Output, .index = 0},
        {.page = 40, .kind = PageKind::Output, .index = 6},
        {.page = 41, .kind = PageKind::Scenarios, .index = 0},
        {.page = 42, .kind = PageKind::Profiles, .index = 0},
        {.page = 43, .kind = PageKind::Profile, .index = 0},
        {.page = 50, .kind = PageKind::Profile, .index = 7},
        {.page = 51, .kind = PageKind::SystemParams, .index = 0},
    };
    for (const Case &c : cases) {
        const PageRange *row = FindPage(c.page);
        ASSERT_NE(row, nullptr) << c.page;
        EXPECT_EQ(row->kind, c.kind) << c.page;
        EXPECT_EQ(row->IndexOf(c.page), c.index) << c.page;
        EXPECT_TRUE(IsPageOf(c.page, c.kind)) << c.page;
    }
    // Both ends just outside the table must give null, and page::kCount must not be treated as the
    // last page.
    EXPECT_EQ(FindPage(-1), nullptr);
    EXPECT_EQ(FindPage(page::kCount), nullptr);
    EXPECT_FALSE(IsPageOf(page::kCount, PageKind::SystemParams));
}
