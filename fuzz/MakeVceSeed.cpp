// Writes the full-size seed of the voice-file fuzzer (see "Fuzzing" in
// README.md): fuzz_vce_seed FILE.

#include "fuzz/VoiceSeeds.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const std::vector<std::uint8_t> seed = zmv::fuzz::FullVoiceFileSeed();
    std::FILE *file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(seed.data(), 1, seed.size(), file) != seed.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%s: %zu bytes; give fuzz_vce -max_len=%zu\n", argv[1], seed.size(), seed.size());
    return 0;
}
