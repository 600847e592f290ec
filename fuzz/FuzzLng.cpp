// libFuzzer target: the input read as "lng.txt", the configuration program's language file, and its texts.

#include "fuzz/LanguageChecks.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zmv::fuzz::Report("fuzz_lng", zmv::fuzz::CheckLanguageFile(zmv::fuzz::ScratchDirectory(), {data, size}));
    return 0;
}
