// Voice bank benchmarks: encoding, packing and importing a full bank, and
// the resident memory the bank adds when empty and when full.

#include "voice/Voicebank.h"
#include "voice/WavImport.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace zmv;

namespace {

std::vector<std::int16_t> speech(std::size_t count)
{
    std::vector<std::int16_t> samples(count);
    std::uint32_t noise = 2463534242u;
    std::int32_t phase = 0, step = 300;
    for (std::size_t i = 0; i < count; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        if (i % 400 == 0)
            step = 100 + static_cast<std::int32_t>(noise % 1500);
        phase = (phase + step) & 0xFFFF;
        const std::int32_t triangle = phase < 0x8000 ? phase - 0x4000 : 0xC000 - phase;
        samples[i] = static_cast<std::int16_t>(triangle + static_cast<std::int32_t>(noise % 4001) - 2000);
    }
    return samples;
}

// A 44-byte-header WAV file of the samples.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t> &samples)
{
    const std::uint32_t dataSize = static_cast<std::uint32_t>(2 * samples.size());
    const std::uint32_t riffSize = 36 + dataSize;
    std::uint8_t header[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                               16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0,
                               2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    std::memcpy(header + 4, &riffSize, 4);
    std::memcpy(header + 40, &dataSize, 4);
    std::vector<std::uint8_t> file(sizeof header + dataSize);
    std::memcpy(file.data(), header, sizeof header);
    std::memcpy(file.data() + sizeof header, samples.data(), dataSize);
    return file;
}

const std::vector<std::int16_t> &fullBankSamples()
{
    static const std::vector<std::int16_t> samples = speech(VoiceCapacity);
    return samples;
}

const std::vector<std::uint8_t> &fullBankWav()
{
    static const std::vector<std::uint8_t> file = wavFile(fullBankSamples());
    return file;
}

double residentMiB()
{
    long size = 0, resident = 0;
    if (std::FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_EncodeFullBank(benchmark::State &state)
{
    const auto &samples = fullBankSamples();
    VoiceBank bank;
    for (auto _ : state) {
        bank.ClearSlot(0);
        bank.AppendSamples(0, samples.data(), samples.size());
        benchmark::DoNotOptimize(bank.Slot(0).Count);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}
BENCHMARK(BM_EncodeFullBank)->Unit(benchmark::kMillisecond);

// The same through the one-sample call, over all 98 events.
void BM_EncodeFullBankSampleBySample(benchmark::State &state)
{
    const auto &samples = fullBankSamples();
    const std::size_t perSlot = samples.size() / kVoiceEventCount / 2 * 2;
    VoiceBank bank;
    for (auto _ : state) {
        for (int slot = 0; slot < kVoiceEventCount; ++slot) {
            bank.ClearSlot(static_cast<std::uint8_t>(slot));
            for (std::size_t i = 0; i < perSlot; ++i)
                bank.AppendSample(static_cast<std::uint8_t>(slot), samples[slot * perSlot + i]);
        }
        benchmark::DoNotOptimize(bank.UsedSamples());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(perSlot * kVoiceEventCount));
}
BENCHMARK(BM_EncodeFullBankSampleBySample)->Unit(benchmark::kMillisecond);

void BM_PackFullBank(benchmark::State &state)
{
    const auto &samples = fullBankSamples();
    VoiceBank bank;
    bank.AppendSamples(0, samples.data(), samples.size());
    for (auto _ : state) {
        bank.PackImage();
        benchmark::DoNotOptimize(bank.Image()[kVoiceImageSize - 1]);
    }
}
BENCHMARK(BM_PackFullBank)->Unit(benchmark::kMicrosecond);

void BM_UnpackFullImage(benchmark::State &state)
{
    const auto &samples = fullBankSamples();
    VoiceBank bank;
    bank.AppendSamples(0, samples.data(), samples.size());
    bank.PackImage();
    for (auto _ : state) {
        bank.UnpackImage();
        benchmark::DoNotOptimize(bank.Slot(0).Count);
    }
}
BENCHMARK(BM_UnpackFullImage)->Unit(benchmark::kMicrosecond);

// WAV walk, encoding and packing of a full bank, the file in memory.
void BM_ImportAndPackFullBank(benchmark::State &state)
{
    const auto &file = fullBankWav();
    VoiceBank bank;
    for (auto _ : state) {
        ByteReader reader(file);
        const WavImportResult result = ImportWav(bank, 0, reader);
        bank.PackImage();
        if (result.Samples != VoiceCapacity)
            state.SkipWithError("import incomplete");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(VoiceCapacity));
}
BENCHMARK(BM_ImportAndPackFullBank)->Unit(benchmark::kMillisecond);

// The same from a file on disk (in the page cache).
void BM_ImportFileAndPackFullBank(benchmark::State &state)
{
    const auto &file = fullBankWav();
    const std::string path = "/tmp/bench_voice_" + std::to_string(getpid()) + ".wav";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    VoiceBank bank;
    for (auto _ : state) {
        const WavImportResult result = ImportWavFile(bank, 0, path);
        bank.PackImage();
        if (result.Samples != VoiceCapacity)
            state.SkipWithError("import incomplete");
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(VoiceCapacity));
}
BENCHMARK(BM_ImportFileAndPackFullBank)->Unit(benchmark::kMillisecond);

// Growth of the resident set: the bank built, empty and packed; filled with
// 98 fragments up to the whole capacity and packed; emptied again.
void BM_BankResidentMemory(benchmark::State &state)
{
    const auto &samples = fullBankSamples();
    const std::size_t share = VoiceCapacity / kVoiceEventCount / 2 * 2;
    const std::vector<std::uint8_t> fragment = wavFile({samples.begin(), samples.begin() + share});
    const auto &full = fullBankWav();
    for (auto _ : state) {
        const double before = residentMiB();
        auto *bank = new VoiceBank;
        bank->PackImage();
        const double empty = residentMiB() - before;
        for (int slot = 0; slot < kVoiceEventCount; ++slot) {
            // The last one is cut to what is left.
            ByteReader reader(slot + 1 < kVoiceEventCount ? std::span<const std::uint8_t>(fragment)
                                                          : std::span<const std::uint8_t>(full));
            ImportWav(*bank, static_cast<std::uint8_t>(slot), reader);
        }
        bank->PackImage();
        const double filled = residentMiB() - before;
        const std::uint32_t used = bank->UsedSamples();
        bank->ClearAll();
        bank->PackImage();
        const double cleared = residentMiB() - before;
        delete bank;
        state.counters["empty_MiB"] = empty;
        state.counters["full_MiB"] = filled;
        state.counters["cleared_MiB"] = cleared;
        state.counters["used_codes"] = used;
        if (used != VoiceCapacity)
            state.SkipWithError("bank not full");
    }
}
BENCHMARK(BM_BankResidentMemory)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
