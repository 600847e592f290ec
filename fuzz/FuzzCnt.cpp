// libFuzzer target: the input read as a ".cnt" configuration file.

#include "fuzz/ConfigFileChecks.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zmv::fuzz::Report("fuzz_cnt", zmv::fuzz::CheckConfigFile(zmv::fuzz::ScratchDirectory(), {data, size}));
    return 0;
}
