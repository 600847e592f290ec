// libFuzzer target: the voice-file reader and the unpacking of an image
// whose start (header, directory, first codes) is the input.

#include "fuzz/VoiceChecks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static zmv::VoiceBank bank;
    const std::string fault = zmv::fuzz::CheckVoiceImage(bank, {data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz_vce: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
