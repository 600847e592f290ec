#pragma once

// An IMA ADPCM encoder written out from the standard's tables and loop, kept
// apart from the program's encoder so that the tests compare the two.

#include <cstdint>
#include <vector>

namespace zmv::test {

class ReferenceAdpcm {
public:
    // The standard's step sizes, one for each step index.
    static constexpr int kStepsizeTable[89] = {
        7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
        31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
        130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
        544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
        2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
        9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

    // The code of one sample; valprev and index advance as the standard says.
    int Encode(int sample)
    {
        static const int indexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
        int step = kStepsizeTable[index];
        int diff = sample - valprev;
        const int sign = diff < 0 ? 8 : 0;
        if (sign)
            diff = -diff;
        // Successive approximation of diff * 4 / step, bit by bit.
        int delta = 0;
        int vpdiff = step >> 3;
        for (int bit = 4; bit > 0; bit >>= 1) {
            if (diff >= step) {
                delta |= bit;
                diff -= step;
                vpdiff += step;
            }
            step >>= 1;
        }
        valprev += sign ? -vpdiff : vpdiff;
        if (valprev > 32767)
            valprev = 32767;
        else if (valprev < -32768)
            valprev = -32768;
        delta |= sign;
        index += indexTable[delta];
        if (index < 0)
            index = 0;
        if (index > 88)
            index = 88;
        return delta;
    }

    // Codes packed two to a byte, the first in the low nibble.
    static std::vector<std::uint8_t> Pack(const std::vector<int> &codes)
    {
        std::vector<std::uint8_t> bytes((codes.size() + 1) / 2, 0);
        for (std::size_t k = 0; k < codes.size(); ++k)
            bytes[k / 2] |= static_cast<std::uint8_t>(codes[k] << (k % 2 ? 4 : 0));
        return bytes;
    }

    int valprev = 0;
    int index = 0;
};

} // namespace zmv::test
