// Flash area transfers (modes 0-2) against the emulator.

#include "tests/link/LinkFixture.h"

#include <numeric>

using namespace zmv;
using namespace zmv::link;
using namespace zmv::test;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Builds a repeatable test image in which byte i is the low byte of i*31 + seed*7 + i/256. The
// i/256 term shifts each 256-byte block, so with seed 1 byte 0 is 7 but byte 256 is 8 rather than
// 7, and a block written at the wrong offset would not match.
Bytes pattern(size_t size, int seed)
{
    Bytes b(size);
    for (size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>((i * 31 + static_cast<size_t>(seed) * 7 + i / 256) & 0xFF);
    return b;
}

// Lists the progress positions a transfer of length bytes should report: 0, then one step of at
// most 256 per block up to length. For 5292 that is 0, 256, ..., 5120, 5292, which is 22 values
// for 21 blocks. The do-while adds a step even for length 0, giving {0, 0}, which matches the one
// empty block a zero-length transfer still sends.
std::vector<int> expectedPositions(int length)
{
    std::vector<int> positions = {0};
    int off = 0;
    do {
        // min cuts the last step to the remainder, 172 for 5292.
        off += std::min(length - off, 256);
        positions.push_back(off);
    } while (off < length);
    return positions;
}

} // namespace

TEST_F(LinkTest, ReadAreaOneInTwentyOneBlocks)
{
    const Bytes memory = pattern(5292, 1);
    device.SetArea(faMainConfig, memory);
    Bytes buffer(5292, 0);
    EXPECT_EQ(area(rmReadArea, faMainConfig, buffer.data(), 5292), 0);
    EXPECT_EQ(buffer, memory);
    EXPECT_EQ(status.texts(), (std::vector<QString>{msg(lmIdentification), msg(lmReading), msg(lmDataRead)}));
    EXPECT_EQ(status.lastColour(), clBlue);

    // Requests takes the port's time-outs so the emulator can fold a link retry into the frame it
    // repeats. What is counted is one request per block, and 5292 = 20 * 256 + 172 needs 21.
    const auto frames = device.Requests(port.Timeouts);
    ASSERT_EQ(frames.size(), 21u);
    // Bytes 8 and 9, the field Get16 reads in the zero-length test, carry the block length: 0x0100
    // in the first frame and 0x00AC, 172, in the last.
    EXPECT_EQ(frames.front(), (Bytes{0x05, 0x07, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xF2}));
    EXPECT_EQ(frames.back(), (Bytes{0x05, 0x07, 0x08, 0x00, 0x00, 0x14, 0x00, 0x00, 0xAC, 0x00, 0x00, 0x00, 0x49}));
    // A single maximum means the bar is set up once for the whole transfer, not once per block.
    EXPECT_EQ(progress.maxima, std::vector<int>{5292});
    EXPECT_EQ(progress.positions, expectedPositions(5292));
    // All 21 blocks go through one opening of the port.
    EXPECT_EQ(device.Openings(), 1);
}

TEST_F(LinkTest, ProgramAreaWritesReadsBackAndRunsTheBarTwice)
{
    const Bytes data = pattern(5292, 2);
    Bytes buffer = data;
    // Programming writes every block and then reads the area back to verify it, and it returns 0
    // only if both passes succeed. The caller's buffer must come out unchanged.
    EXPECT_EQ(area(rmProgramArea, faMainConfig, buffer.data(), 5292), 0);
    EXPECT_EQ(device.Area(faMainConfig), data);
    EXPECT_EQ(buffer, data);
    EXPECT_EQ(status.texts(), (std::vector<QString>{msg(lmIdentification), msg(lmWriting), msg(lmReading),
                                                    QStringLiteral("Программирование завершено успешно")}));
    const auto frames = device.Requests(port.Timeouts);
    // The 42 frames are the 21 write blocks followed by the 21 read-back blocks.
    ASSERT_EQ(frames.size(), 42u);
    EXPECT_EQ(Bytes(frames[0].begin(), frames[0].begin() + 10),
              (Bytes{0x05, 0x06, 0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));
    // A write frame carries its data plus 11 bytes, so a full block is 256 + 11 = 267. The 21st
    // block, index 20, carries the 172-byte remainder.
    EXPECT_EQ(frames[0].size(), 267u);
    EXPECT_EQ(frames[20].size(), 172u + 11);
    // The bar runs once for the write pass and once for the read-back, each time from 0 to 5292.
    // The expected positions are therefore the single-pass list twice over, and the maximum is set
    // twice.
    auto twice = expectedPositions(5292);
    const auto once = twice;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(progress.maxima, (std::vector<int>{5292, 5292}));
    EXPECT_EQ(progress.positions, twice);
}

TEST_F(LinkTest, ModesMemoryIsOneBlockOfTen)
{
    Bytes modes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Ten bytes fit one block, so programming this area takes exactly one write frame and one
    // read-back frame; the write frame is 10 + 11 = 21 bytes.
    EXPECT_EQ(area(rmProgramArea, faModesMemory, modes.data(), 10), 0);
    const auto frames = device.Requests(port.Timeouts);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(Bytes(frames[0].begin(), frames[0].begin() + 10),
              (Bytes{0x05, 0x08, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00}));
    EXPECT_EQ(frames[0].size(), 21u);
    EXPECT_EQ(device.Area(faModesMemory), modes);
}

TEST_F(LinkTest, CompareTellsEqualFromDifferent)
{
    const Bytes memory = pattern(24, 3);
    device.SetArea(faSystemParams, memory);
    Bytes same = memory;
    // Compare reads the area and checks it against the buffer. It returns 0 with the blue text
    // when they are equal and 1 with the red text when not; flipping one bit of the last byte is
    // enough to be caught.
    EXPECT_EQ(area(rmCompareArea, faSystemParams, same.data(), 24), 0);
    EXPECT_EQ(status.shown.back(),
              std::make_pair(QStringLiteral("Данные в памяти контроллера аналогичны текущим"), clBlue));
    Bytes other = memory;
    other[23] ^= 1;
    EXPECT_EQ(area(rmCompareArea, faSystemParams, other.data(), 24), 1);
    EXPECT_EQ(status.shown.back(),
              std::make_pair(QStringLiteral("Данные в памяти контроллера отличаются от текущих"), clRed));
    EXPECT_EQ(device.Area(faSystemParams), memory); // compare writes nothing
}

TEST_F(LinkTest, LengthZeroStillSendsOneEmptyBlock)
{
    std::uint8_t nothing = 0x77;
    // With length 0 one frame with a zero length field still goes out, and the byte behind the
    // pointer is not touched.
    EXPECT_EQ(area(rmReadArea, faSystemParams, &nothing, 0), 0);
    const auto frames = device.Requests(port.Timeouts);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Get16(&frames[0][8]), 0);
    EXPECT_EQ(nothing, 0x77);
}

TEST_F(LinkTest, UnknownAreaNumbersShowTheFixedTextAfterTheOpening)
{
    // Area numbers 0, 8 and -3 are refused after the port has been opened but before any frame is
    // sent. ClearLog in each case makes Openings and Frames count only that case.
    for (std::int8_t bad : {std::int8_t(0), std::int8_t(8), std::int8_t(-3)}) {
        device.ClearLog();
        Bytes buffer(16);
        EXPECT_EQ(area(rmReadArea, bad, buffer.data(), 16), 1);
        EXPECT_EQ(status.shown.back(),
                  std::make_pair(QStringLiteral("Ошибка идентификатора области FLASH памяти"), clRed));
        EXPECT_TRUE(device.Frames().empty());
        EXPECT_EQ(device.Openings(), 1);
    }
}

TEST_F(LinkTest, BlockFaultsShowTheirMessages)
{
    // The same fault gives a different text depending on direction. Silence on a write shows
    // lmNoAnswer but on a read lmTransferError1, and status 2 on a write shows lmTransferError3
    // rather than the password text.
    const struct {
        const char *what;
        std::int8_t mode;
        Fault fault;
        int message;
    } cases[] = {
        {"write: no reply", rmProgramArea, {Fault::Silence, cmdWriteArea5}, lmNoAnswer},
        {"write: short reply", rmProgramArea, {Fault::Short, cmdWriteArea5, 0, -1, 12}, lmNoCorrectAnswer},
        {"write: bad check byte", rmProgramArea, {Fault::BadCheck, cmdWriteArea5}, lmTransferError2},
        {"write: status 2 is no password text",
         rmProgramArea,
         {Fault::Status, cmdWriteArea5, 0, -1, 2},
         lmTransferError3},
        {"write: status 1", rmProgramArea, {Fault::Status, cmdWriteArea5, 0, -1, 1}, lmFlashError},
        {"write: wrong echoed count", rmProgramArea, {Fault::WrongCount, cmdWriteArea5}, lmTransferError3},
        {"write: wrong echo", rmProgramArea, {Fault::BadEcho, cmdWriteArea5}, lmTransferError3},
        {"read: no reply", rmReadArea, {Fault::Silence, cmdReadArea5}, lmTransferError1},
        {"read: short reply", rmReadArea, {Fault::Short, cmdReadArea5, 0, -1, 20}, lmTransferError1},
        {"read: bad check byte", rmReadArea, {Fault::BadCheck, cmdReadArea5}, lmTransferError2},
        {"read: wrong echoed count", rmReadArea, {Fault::WrongCount, cmdReadArea5}, lmTransferError3},
        {"read: wrong echo", rmCompareArea, {Fault::BadEcho, cmdReadArea5}, lmTransferError3},
        {"verify: one byte differs", rmProgramArea, {Fault::CorruptRead, cmdReadArea5, 0, -1, 17}, lmVerifyDiffers},
    };
    // Each case clears earlier faults and injects one on a read or write block of the 24-byte
    // area. It expects result 1, the case's red message, and an unchanged buffer even when the
    // read failed.
    for (const auto &c : cases) {
        device.ClearFaults();
        device.Inject(c.fault);
        Bytes buffer = pattern(24, 4);
        const Bytes before = buffer;
        EXPECT_EQ(area(c.mode, faSystemParams, buffer.data(), 24), 1) << c.what;
        EXPECT_EQ(status.shown.back(), std::make_pair(msg(c.message), clRed)) << c.what;
        EXPECT_EQ(buffer, before) << c.what;
    }
}

TEST_F(LinkTest, BlockStatusOneWinsOverAWrongEcho)
{
    // A status of 1 and a wrong echo are injected on the same write. The flash error is expected,
    // so the status is judged before the echo.
    device.Inject({Fault::Status, cmdWriteArea1, 0, -1, 1});
    device.Inject({Fault::BadEcho, cmdWriteArea1});
    Bytes buffer(5292);
    EXPECT_EQ(area(rmProgramArea, faMainConfig, buffer.data(), 5292), 1);
    EXPECT_EQ(status.lastText(), msg(lmFlashError));
}

TEST_F(LinkTest, ReadFailingHalfwayLeavesTheBufferAsItWas)
{
    device.SetArea(faMainConfig, pattern(5292, 5));
    // The silence is held back until ten 256-byte blocks have been read, so the bar has reached 10
    // * 256 = 2560 when the eleventh fails.
    device.Inject({Fault::Silence, cmdReadArea1, 10});
    Bytes buffer(5292, 0xEE);
    EXPECT_EQ(area(rmReadArea, faMainConfig, buffer.data(), 5292), 1);
    // Although ten blocks arrived, the buffer still holds its 0xEE fill, so a read that fails
    // part-way hands back none of its data.
    EXPECT_EQ(buffer, Bytes(5292, 0xEE));
    EXPECT_EQ(status.lastText(), msg(lmTransferError1));
    EXPECT_EQ(progress.positions.back(), 2560);
}

TEST_F(LinkTest, VerifyDifferenceComesAfterASuccessfulWrite)
{
    // The corruption hits only the verifying read. The device therefore holds the written data,
    // and the failure is the verify message after a completed write pass.
    device.Inject({Fault::CorruptRead, cmdReadArea1, 0, -1, 4000});
    Bytes data = pattern(5292, 6);
    EXPECT_EQ(area(rmProgramArea, faMainConfig, data.data(), 5292), 1);
    EXPECT_EQ(device.Area(faMainConfig), data);
    EXPECT_EQ(status.shown.back(), std::make_pair(QStringLiteral("Ошибка, найдены несоответствия в данных"), clRed));
}

TEST_F(LinkTest, DeviceVanishingMidTransferIsAPortError)
{
    device.SetArea(faMainConfig, pattern(5292, 7));
    // Unplugging mid-read shows the port error text followed by the port name, and the buffer
    // again keeps its fill.
    device.Inject({Fault::Unplug, cmdReadArea1, 5});
    Bytes buffer(5292, 0x33);
    EXPECT_EQ(area(rmReadArea, faMainConfig, buffer.data(), 5292), 1);
    EXPECT_EQ(status.shown.back(), std::make_pair(msg(lmPortError) + portName(), clRed));
    EXPECT_EQ(buffer, Bytes(5292, 0x33));
}

TEST_F(LinkTest, SilentControllerFailsTheFirstBlockWriteInTime)
{
    device.Inject({Fault::Silence});
    Bytes buffer(5292);
    // Leading read 103 ms, three reads of 13 bytes at 3 ms + 100 ms.
    const long long ms = millisecondsOf([&] { area(rmProgramArea, faMainConfig, buffer.data(), 5292); });
    // 520 = 103 + 3 * (13 * 3 + 100) = 103 + 3 * 139. A silent controller costs the leading read
    // plus three attempts at the first block's 13-byte reply.
    EXPECT_GE(ms, 520);
    EXPECT_LT(ms, 2 * 520); // room for a busy machine
    EXPECT_EQ(status.lastText(), msg(lmNoAnswer));
}

TEST_F(LinkTest, WholeVoiceMemoryProgramsAndComparesAtTheVoiceSettings)
{
    // ApplySayloaderSettings switches the port to the voice memory's time-outs. The 1048576-byte
    // image is 4096 blocks of 256, so 4096 writes plus 4096 read-backs make 8192 requests, and a
    // compare against the same image then returns 0.
    TComPort::ApplySayloaderSettings(port);
    Bytes image = pattern(1048576, 8);
    EXPECT_EQ(area(rmProgramArea, faVoiceMemory, image.data(), 1048576), 0);
    EXPECT_EQ(device.Area(faVoiceMemory), image);
    EXPECT_EQ(device.Requests(port.Timeouts).size(), 8192u);
    EXPECT_EQ(area(rmCompareArea, faVoiceMemory, image.data(), 1048576), 0);
}
