#pragma once

// Small WAV files built byte by byte for the import tests.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zmv::test {

using Bytes = std::vector<std::uint8_t>;

inline void put32(Bytes &b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void put16(Bytes &b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void putText(Bytes &b, const char *text)
{
    b.insert(b.end(), text, text + std::strlen(text));
}

inline Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Format {
    std::uint32_t size = 16;
    std::uint16_t tag = 1, channels = 1;
    std::uint32_t rate = 8000, byteRate = 16000;
    std::uint16_t align = 2, bits = 16;
};

// "fmt " chunk; sizes above 16 are padded, sizes below cut the fields.
inline Bytes formatChunk(const Format &f = {})
{
    Bytes fields;
    put16(fields, f.tag);
    put16(fields, f.channels);
    put32(fields, f.rate);
    put32(fields, f.byteRate);
    put16(fields, f.align);
    put16(fields, f.bits);
    fields.resize(f.size, 0);
    Bytes b;
    putText(b, "fmt ");
    put32(b, f.size);
    return b + fields;
}

inline Bytes sampleBytes(const std::vector<std::int16_t> &samples)
{
    Bytes b(2 * samples.size());
    std::memcpy(b.data(), samples.data(), b.size()); // little-endian host
    return b;
}

// Speech-like test sound: a wobbling tone with noise, cheap to make in
// large amounts.
inline std::vector<std::int16_t> speech(std::size_t count, std::uint32_t seed = 1)
{
    std::vector<std::int16_t> samples(count);
    std::uint32_t noise = seed * 2654435761u + 1;
    std::int32_t phase = 0, step = 300;
    for (std::size_t i = 0; i < count; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        if (i % 400 == 0)
            step = 100 + static_cast<std::int32_t>(noise % 1500);
        phase = (phase + step) & 0xFFFF;
        const std::int32_t triangle = phase < 0x8000 ? phase - 0x4000 : 0xC000 - phase; // -16384..16384
        const std::int32_t v = triangle + static_cast<std::int32_t>(noise % 4001) - 2000;
        samples[i] = static_cast<std::int16_t>(i / 8000 % 3 == 2 ? v / 16 : v);
    }
    return samples;
}

// "data" chunk with the given size field and payload.
inline Bytes dataChunk(std::uint32_t size, const Bytes &payload)
{
    Bytes b;
    putText(b, "data");
    put32(b, size);
    return b + payload;
}

inline Bytes dataChunk(const std::vector<std::int16_t> &samples)
{
    return dataChunk(static_cast<std::uint32_t>(2 * samples.size()), sampleBytes(samples));
}

// "RIFF", size (the body's size + 4 unless given), "WAVE", body.
inline Bytes riff(const Bytes &body, long long riffSize = -1)
{
    Bytes b;
    putText(b, "RIFF");
    put32(b, riffSize < 0 ? static_cast<std::uint32_t>(body.size() + 4) : static_cast<std::uint32_t>(riffSize));
    putText(b, "WAVE");
    return b + body;
}

inline Bytes standardWav(const std::vector<std::int16_t> &samples)
{
    return riff(formatChunk() + dataChunk(samples));
}

} // namespace zmv::test
