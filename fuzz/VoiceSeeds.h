#pragma once

// A full-size ".vce" file to seed the voice-file fuzzer with. Shorter inputs
// stop at the reader's first short read and never reach the check byte at
// the very end of the file; the fuzzer must be given -max_len of the whole
// file (kVoiceFileSize), above libFuzzer's own ceiling of 1 MiB.

#include "link/LinkFrame.h"
#include "voice/VoiceFile.h"
#include "voice/Voicebank.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zmv::fuzz {

// Fragments in the first, a middle and the last event slot (one of odd
// length), packed into the image, with the header and the check byte.
inline std::vector<std::uint8_t> FullVoiceFileSeed()
{
    VoiceBank bank;
    std::vector<std::int16_t> samples(6001);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(9000 * std::sin(0.07 * double(i)) + 3000 * std::sin(0.31 * double(i)));
    for (std::uint8_t slot : {0, 40, 97})
        bank.AppendSamples(slot, samples.data(), samples.size() - slot % 2);
    bank.PackImage();

    std::vector<std::uint8_t> file(kVoiceFileSize);
    std::memcpy(file.data(), kVoiceFileHeader, kVoiceFileHeaderSize);
    std::memcpy(file.data() + kVoiceFileHeaderSize, bank.Image(), kVoiceImageSize);
    file.back() = link::Checksum(bank.Image(), kVoiceImageSize);
    return file;
}

} // namespace zmv::fuzz
