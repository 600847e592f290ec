// libFuzzer target: the input read as "ZMVConfig.cfg", the configuration program's settings.

#include "fuzz/ConfigFileChecks.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zmv::fuzz::Report("fuzz_settings", zmv::fuzz::CheckProgramSettings(zmv::fuzz::ScratchDirectory(), {data, size}));
    return 0;
}
