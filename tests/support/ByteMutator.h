#pragma once

// Seeded random mutations of good files for the tests that run the fuzz
// targets' checks on many damaged inputs: bits flipped, bytes replaced,
// interesting words and tokens put in, cuts, deletions and repeated runs.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace zmv::test {

class ByteMutator {
public:
    using Bytes = std::vector<std::uint8_t>;

    // `words` are put in as 3- and 4-byte little-endian numbers, `tokens` as
    // texts: the values and names the format under test cares about.
    ByteMutator(unsigned seed, std::initializer_list<std::uint32_t> words, std::initializer_list<const char *> tokens)
        : random_(seed), words_(words), tokens_(tokens.begin(), tokens.end())
    {}

    Bytes operator()(Bytes b)
    {
        const int rounds = 1 + static_cast<int>(random_() % 4);
        for (int r = 0; r < rounds; ++r)
            mutateOnce(b);
        return b;
    }

private:
    std::size_t position(const Bytes &b) { return b.empty() ? 0 : random_() % b.size(); }

    void putWord(Bytes &b, std::uint32_t value, int width)
    {
        if (b.size() < static_cast<std::size_t>(width))
            return;
        const std::size_t at = random_() % (b.size() - width + 1);
        for (int i = 0; i < width; ++i)
            b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    void mutateOnce(Bytes &b)
    {
        switch (random_() % 8) {
        case 0:
            if (!b.empty())
                b[position(b)] ^= static_cast<std::uint8_t>(1 << (random_() % 8));
            break;
        case 1:
            if (!b.empty())
                b[position(b)] = static_cast<std::uint8_t>(random_());
            break;
        case 2:
            if (!words_.empty())
                putWord(b, words_[random_() % words_.size()], 4);
            break;
        case 3:
            if (!words_.empty())
                putWord(b, words_[random_() % words_.size()], 3);
            break;
        case 4: b.resize(position(b)); break;
        case 5:
            if (!tokens_.empty()) {
                const std::string &t = tokens_[random_() % tokens_.size()];
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(position(b)), t.begin(), t.end());
            }
            break;
        case 6:
            if (!b.empty())
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(position(b)));
            break;
        default: {
            const std::size_t from = position(b);
            const std::size_t count = std::min<std::size_t>(b.size() - from, random_() % 64);
            const Bytes copy(b.begin() + static_cast<std::ptrdiff_t>(from),
                             b.begin() + static_cast<std::ptrdiff_t>(from + count));
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(position(b)), copy.begin(), copy.end());
            break;
        }
        }
    }

    std::mt19937 random_;
    std::vector<std::uint32_t> words_;
    std::vector<std::string> tokens_;
};

} // namespace zmv::test
