// Voice bank benchmarks: encoding, packing and importing a full bank, the
// same samples through sox's raw IMA ADPCM encoder for comparison, and the
// resident memory the bank adds when empty and when full.
//
// Budget: encoding and packing a full bank within 15 ms, at least 1.5 times
// the throughput of sox's raw IMA encoder on the same samples.

#include "voice/Voicebank.h"
#include "tests/voice/WavBuilder.h"
#include "voice/WavImport.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace zmv;

namespace {

const std::vector<std::int16_t> &fullBankSamples()
{
    static const std::vector<std::int16_t> samples = test::speech(VoiceCapacity);
    return samples;
}

const std::vector<std::uint8_t> &fullBankWav()
{
    static const std::vector<std::uint8_t> file = test::standardWav(fullBankSamples());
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

// Encoding a full bank's fragment and packing the bank, as programming does.
void BM_EncodeAndPackFullBank(benchmark::State &state)
{
    const auto &samples = fullBankSamples();
    VoiceBank bank;
    for (auto _ : state) {
        bank.ClearSlot(0);
        bank.AppendSamples(0, samples.data(), samples.size());
        bank.PackImage();
        benchmark::DoNotOptimize(bank.Image()[kVoiceImageSize - 1]);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}
BENCHMARK(BM_EncodeAndPackFullBank)->Unit(benchmark::kMillisecond);

std::string writeFullBankWav()
{
    const auto &file = fullBankWav();
    const std::string path = "/tmp/bench_voice_" + std::to_string(getpid()) + ".wav";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    return path;
}

// CPU seconds (user and system) of one run of the command, or a negative
// number when it cannot be run or fails.
double childCpuSeconds(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// sox's raw IMA ADPCM encoder on the same samples, against this one, in
// turn in each iteration: sox's encoding is the CPU time of
// `sox -D file.wav -t ima out` less that of `sox -D file.wav -t raw out`
// (the same reading and writing without encoding; -D: no dither, which sox
// would otherwise add before reducing to 4 bits, so that only its encoder
// is timed); this encoder's is the CPU time of importing the same file and
// packing the bank. Reported: the medians and their ratio (above 1: this
// encoder is faster). Skipped without sox.
void BM_SoxRawImaAgainstThisEncoder(benchmark::State &state)
{
    const std::string wav = writeFullBankWav();
    const std::string out = wav + ".out";
    if (childCpuSeconds({"sox", "--version"}) < 0) {
        std::remove(wav.c_str());
        state.SkipWithError("sox is not installed: no comparison");
        return;
    }
    VoiceBank bank;
    std::vector<double> sox, ours;
    for (auto _ : state) {
        const double ima = childCpuSeconds({"sox", "-D", wav, "-t", "ima", out});
        const double copy = childCpuSeconds({"sox", "-D", wav, "-t", "raw", out});
        const double start = threadCpuSeconds();
        const WavImportResult result = ImportWavFile(bank, 0, wav);
        bank.PackImage();
        const double own = threadCpuSeconds() - start;
        state.SetIterationTime(own);
        if (ima < 0 || copy < 0 || result.Samples != VoiceCapacity) {
            state.SkipWithError("a run failed");
            break;
        }
        sox.push_back(ima - copy);
        ours.push_back(own);
    }
    std::remove(wav.c_str());
    std::remove(out.c_str());
    state.counters["sox_ima_ms"] = 1000 * median(sox);
    state.counters["this_ms"] = 1000 * median(ours);
    state.counters["ratio"] = median(ours) > 0 ? median(sox) / median(ours) : 0;
}
BENCHMARK(BM_SoxRawImaAgainstThisEncoder)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// Growth of the resident set: the bank built, empty and packed; filled with
// 98 fragments up to the whole capacity and packed; emptied again.
void BM_BankResidentMemory(benchmark::State &state)
{
    const auto &samples = fullBankSamples();
    const std::size_t share = VoiceCapacity / kVoiceEventCount / 2 * 2;
    const std::vector<std::uint8_t> fragment = test::standardWav({samples.begin(), samples.begin() + share});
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
