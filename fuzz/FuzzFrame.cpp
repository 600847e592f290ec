// libFuzzer target: the reply checks of the controller protocol. The first 8
// input bytes pick the check (byte 0), the command (byte 1), the address
// (bytes 2-5) and the data length or block count (bytes 6-7); the rest is the
// reply.

#include "fuzz/FrameChecks.h"
#include "fuzz/Report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zmv::fuzz::Report("fuzz_frame", zmv::fuzz::CheckReplyFrame({data, size}));
    return 0;
}
