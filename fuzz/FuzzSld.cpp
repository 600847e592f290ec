// libFuzzer target: the input read as "sld.cfg", the voice programmer's settings.

#include "fuzz/VoiceFileChecks.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zmv::fuzz::Report("fuzz_sld", zmv::fuzz::CheckVoiceSettings(zmv::fuzz::ScratchDirectory(), {data, size}));
    return 0;
}
