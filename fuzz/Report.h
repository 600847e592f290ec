#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zmv::fuzz {

// A failed property: says which and aborts, so that libFuzzer saves the input.
inline void Report(const char *target, const std::string &fault)
{
    if (fault.empty())
        return;
    std::fprintf(stderr, "%s: %s\n", target, fault.c_str());
    std::abort();
}

} // namespace zmv::fuzz
