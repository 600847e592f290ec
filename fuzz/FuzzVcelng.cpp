// libFuzzer target: the input read as "Vcelng.txt", the voice programmer's language file.

#include "fuzz/VoiceFileChecks.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zmv::fuzz::Report("fuzz_vcelng", zmv::fuzz::CheckVoiceLanguageFile(zmv::fuzz::ScratchDirectory(), {data, size}));
    return 0;
}
