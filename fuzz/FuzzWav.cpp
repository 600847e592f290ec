// libFuzzer target: the WAV import on arbitrary files. The first byte picks
// the slot and whether the bank is empty or nearly full; the rest is the
// file.

#include "fuzz/VoiceChecks.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

zmv::VoiceBank &nearlyFullBank()
{
    static zmv::VoiceBank bank;
    static const bool filled = [] {
        std::vector<std::int16_t> samples(zmv::VoiceCapacity - 700, 1234);
        bank.AppendSamples(50, samples.data(), samples.size());
        return true;
    }();
    (void)filled;
    return bank;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static zmv::VoiceBank emptyBank;
    if (size == 0)
        return 0;
    zmv::VoiceBank &bank = (data[0] & 4) ? nearlyFullBank() : emptyBank;
    const std::string fault = zmv::fuzz::CheckWavImport(bank, data[0] % 3, {data + 1, size - 1});
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz_wav: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
