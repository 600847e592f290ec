// Write-and-verify of a flash area against the controller emulator paced at a
// baud rate, through the real port and link transaction. Prints the time as
// a ratio to the wire time of the bytes that must cross (both directions, 10
// bits a byte) plus the leading one-byte reads, which with a device that
// sends nothing after "BINARY\r" each last one read time-out. Also counts
// heap allocations during the transaction.
//
//   link_bench <baud> <area 1|2> [runs]

#include "link/LinkFrame.h"
#include "link/ReadData.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/CountingNew.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace zmv;
using namespace zmv::link;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <baud> <area 1|2> [runs]\n", argv[0]);
        return 2;
    }
    const int baud = std::atoi(argv[1]);
    const int areaNumber = std::atoi(argv[2]);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 1;
    const FlashAreaInfo *area = FindFlashArea(areaNumber);
    if (!area || area->size == 0) {
        std::fprintf(stderr, "area must be 1 or 2\n");
        return 2;
    }
    const int length = area->size;

    test::ControllerEmulator device;
    device.SetBaud(baud);
    TComPort port;
    if (baud >= 115200)
        TComPort::ApplySayloaderSettings(port);
    else
        TComPort::ApplyConfiguratorSettings(port);
    port.Port = device.PortName();
    port.PaceWrites = true; // the line runs at the baud rate both ways

    // Bytes on the wire: the opening, every block write request and reply,
    // every block read request and reply.
    const int blocks = std::max(1, (length + kBlockSize - 1) / kBlockSize);
    const long long wireBytes = kOpeningSize + 2LL * length + 2LL * blocks * (kBlockOverhead + kBlockWriteReplySize);
    const double wireSeconds = wireBytes * 10.0 / baud;
    const double leadingReads = 2 * (port.Timeouts.ReadTotalMultiplier + port.Timeouts.ReadTotalConstant) / 1000.0;
    const double floorSeconds = wireSeconds + leadingReads;

    std::vector<std::uint8_t> data(static_cast<size_t>(length));
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 131 + (i >> 8));

    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run) {
        data[0] = static_cast<std::uint8_t>(run);
        TReadData transaction(true, {.Mode = rmProgramArea,
                                     .Area = static_cast<std::int8_t>(areaNumber),
                                     .Buffer = data.data(),
                                     .Length = length,
                                     .Port = &port});
        const long before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        transaction.Resume();
        const int result = transaction.WaitFor();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long allocated = AllocationCount() - before;
        const double ratio = seconds / floorSeconds;
        ratios.push_back(ratio);
        std::printf("area %d, %d bytes, %d baud: result %d, %.3f s; wire %.3f s + leading reads %.3f s = %.3f s; "
                    "ratio %.4f; %ld allocations for %d frames\n",
                    areaNumber, length, baud, result, seconds, wireSeconds, leadingReads, floorSeconds, ratio,
                    allocated, 2 * blocks);
        if (result != 0 || device.Area(areaNumber) != data)
            return 1;
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio %.4f over %d runs\n", ratios[ratios.size() / 2], runs);
    return 0;
}
