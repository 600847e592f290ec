/*
 * Tests the link's frame layer without a port: the checksum, the byte layout of block requests,
 * the flash-area table, the verdicts of the reply checks and the default message texts. Verdicts
 * are message indexes, with kReplyOk for an accepted reply. The last reply test feeds seeded
 * mutations of built replies to the fuzz harness's CheckReplyFrame.
 */
#include "fuzz/FrameChecks.h"
#include "link/LinkFrame.h"
#include "link/LinkMessages.h"
#include "tests/support/ByteMutator.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zmv::link;
using Bytes = std::vector<std::uint8_t>;

TEST(Checksum, IsTheTwosComplementOfTheXor)
{
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    const std::uint8_t five[] = {0x05};
    const std::uint8_t cancel[] = {0x5A, 0x5A, 0x33, 0x33};
    // 0x61^0x62^0x63 is 0x60, whose two's complement is 0xA0. Pairs that cancel give 0, as does an
    // empty range.
    EXPECT_EQ(Checksum(abc, 3), 0xA0);
    EXPECT_EQ(Checksum(five, 1), 0xFB);
    EXPECT_EQ(Checksum(cancel, 4), 0x00);
    EXPECT_EQ(Checksum(nullptr, 0), 0x00);
}

TEST(LinkFrame, BlockRequestsAreLaidOutAsTheProtocolSays)
{
    std::uint8_t frame[kFrameBufferSize];
    // A read request is 13 bytes: start byte 0x05, the command, a length of 8 at bytes 2-3, a
    // 32-bit offset at 4-7, a 16-bit count at 8-9, two zero bytes and the check byte. Here
    // 0x07^0x08^0x01 is 0x0E, negated 0xF2.
    EXPECT_EQ(BuildBlockRead(frame, cmdReadArea1, 0, 256), 13);
    EXPECT_EQ(Bytes(frame, frame + 13),
              (Bytes{0x05, 0x07, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xF2}));
    // Offset 5120 is 0x1400 and count 172 is 0xAC. Then 0x07^0x08^0x14^0xAC is 0xB7, negated 0x49.
    BuildBlockRead(frame, cmdReadArea1, 5120, 172);
    EXPECT_EQ(Bytes(frame, frame + 13),
              (Bytes{0x05, 0x07, 0x08, 0x00, 0x00, 0x14, 0x00, 0x00, 0xAC, 0x00, 0x00, 0x00, 0x49}));

    std::uint8_t data[256] = {};
    // A write carries its data after the 10-byte header. Its length field is the data size plus 6
    // (0x0106 for 256), so the frame is the data plus 11 bytes.
    EXPECT_EQ(BuildBlockWrite(frame, cmdWriteArea1, 0, data, 256), 267);
    EXPECT_EQ(Bytes(frame, frame + 10), (Bytes{0x05, 0x06, 0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(frame[266], Checksum(frame + 1, 265));
    EXPECT_EQ(BuildBlockWrite(frame, cmdWriteArea4, 0, data, 10), 21);
    EXPECT_EQ(Bytes(frame, frame + 10), (Bytes{0x05, 0x08, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00}));
}

TEST(FlashArea, TableAndUnknownNumbers)
{
    const struct {
        int area, write, read, size;
    } rows[] = {{1, 6, 7, 5292}, {2, 1, 2, 1048576}, {3, 3, 4, 0},  {4, 8, 9, 10},
                {5, 18, 19, 24}, {6, 22, 23, 18032}, {7, 10, 11, 0}};
    for (const auto &r : rows) {
        const FlashAreaInfo *info = FindFlashArea(r.area);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->writeCommand, r.write);
        EXPECT_EQ(info->readCommand, r.read);
        EXPECT_EQ(info->size, r.size);
    }
    for (int bad : {0, 8, -1, 127, -128})
        EXPECT_EQ(FindFlashArea(bad), nullptr) << bad;
}

namespace {

// Writes the check byte over everything between the start byte and the last byte.
Bytes sealed(Bytes reply)
{
    reply.back() = Checksum(reply.data() + 1, static_cast<int>(reply.size()) - 2);
    return reply;
}

} // namespace

TEST(ReplyChecks, StatusReplyVerdicts)
{
    const struct {
        Bytes reply;
        int verdict;
    } cases[] = {
        {sealed({0x05, 0x0F, 0x01, 0x00, 0x00, 0}), kReplyOk},
        {sealed({0x05, 0x0F, 0xAB, 0xCD, 0x00, 0}), kReplyOk}, // length field not examined
        {sealed({0x05, 0x0F, 0x01, 0x00, 0x01, 0}), lmFlashError},
        {sealed({0x05, 0x33, 0x01, 0x00, 0x01, 0}), lmFlashError}, // status 1 wins over the echo
        {sealed({0x05, 0x0F, 0x01, 0x00, 0x02, 0}), lmPasswordRequired},
        {sealed({0x05, 0x0F, 0x01, 0x00, 0x07, 0}), lmTransferError3},
        {sealed({0x05, 0x33, 0x01, 0x00, 0x00, 0}), lmTransferError3},
        {sealed({0x04, 0x0F, 0x01, 0x00, 0x00, 0}), lmTransferError3},
        {{0x05, 0x0F, 0x01, 0x00, 0x00, 0x00}, lmTransferError2},
    };
    // A status reply is six bytes: start, echo, an unexamined length, status and check. Status 1
    // is reported before the echo is examined. Any other non-zero status except 2 is a transfer
    // error, and a bad check byte alone gives lmTransferError2.
    for (const auto &c : cases)
        EXPECT_EQ(CheckStatusReply(c.reply.data(), 6, 0x0F), c.verdict);
    const std::uint8_t any[6] = {};
    EXPECT_EQ(CheckStatusReply(any, 0, 0x0F), lmNoAnswer);
    EXPECT_EQ(CheckStatusReply(any, 5, 0x0F), lmNoCorrectAnswer);
}

TEST(ReplyChecks, BlockReplyVerdicts)
{
    const Bytes good = sealed({0x05, 0x06, 0x09, 0x00, 0x00, 0x14, 0x00, 0x00, 0xAC, 0x00, 0x00, 0x77, 0});
    EXPECT_EQ(CheckBlockWriteReply(good.data(), 13, 0x06, 5120, 172), kReplyOk);
    EXPECT_EQ(CheckBlockWriteReply(good.data(), 13, 0x06, 5120, 171), lmTransferError3);
    EXPECT_EQ(CheckBlockWriteReply(good.data(), 13, 0x06, 5376, 172), lmTransferError3);
    Bytes status2 = good;
    status2[10] = 2;
    // For a block write, status 2 is a plain transfer error, not a password request, while status
    // 1 still wins over a wrong echo.
    EXPECT_EQ(CheckBlockWriteReply(sealed(status2).data(), 13, 0x06, 5120, 172), lmTransferError3);
    Bytes status1 = good;
    status1[10] = 1;
    status1[1] = 0x99;
    EXPECT_EQ(CheckBlockWriteReply(sealed(status1).data(), 13, 0x06, 5120, 172), lmFlashError);
    EXPECT_EQ(CheckBlockWriteReply(good.data(), 0, 0x06, 5120, 172), lmNoAnswer);
    EXPECT_EQ(CheckBlockWriteReply(good.data(), 12, 0x06, 5120, 172), lmNoCorrectAnswer);

    // A read reply with three data bytes has the offset at 4, the count at 8, the data at 10-12
    // and the check byte at 13.
    Bytes read(3 + kBlockOverhead, 0);
    read[0] = 0x05;
    read[1] = 0x07;
    Put32(&read[4], 256);
    Put16(&read[8], 3);
    read = sealed(read);
    EXPECT_EQ(CheckBlockReadReply(read.data(), 14, 0x07, 256, 3), kReplyOk);
    // Unlike a status reply, a missing or short block read reply gives lmTransferError1.
    EXPECT_EQ(CheckBlockReadReply(read.data(), 0, 0x07, 256, 3), lmTransferError1);
    EXPECT_EQ(CheckBlockReadReply(read.data(), 13, 0x07, 256, 3), lmTransferError1);
    EXPECT_EQ(CheckBlockReadReply(read.data(), 14, 0x07, 0, 3), lmTransferError3);
    // Flipping a data byte breaks only the check, which gives lmTransferError2.
    read[12] ^= 1;
    EXPECT_EQ(CheckBlockReadReply(read.data(), 14, 0x07, 256, 3), lmTransferError2);
}

// Seeded random mutations of good replies of every kind, with their calls:
// each check gives the protocol's verdict and reads no byte beyond the reply
// (the suite runs under AddressSanitizer).
TEST(ReplyChecks, DamagedRepliesGetTheProtocolsVerdict)
{
    std::uint8_t data[kBlockSize];
    for (int i = 0; i < kBlockSize; ++i)
        data[i] = static_cast<std::uint8_t>(i * 13 + 1);
    std::uint8_t reply[kFrameBufferSize];
    // Each seed is an 8-byte call header (reply kind, command, 32-bit offset, 16-bit count)
    // followed by the built reply bytes.
    auto seed = [&reply](Bytes call, int size) {
        call.insert(call.end(), reply, reply + size);
        return call;
    };
    std::vector<Bytes> seeds;
    seeds.push_back(seed({0, cmdIdent, 0, 0, 0, 0, 88, 0}, BuildCommandFrame(reply, cmdIdent, data, 88)));
    for (const std::uint8_t status : {0, 1, 2}) // done, flash error, password required
        seeds.push_back(seed({1, cmdLogin, 0, 0, 0, 0, 0, 0}, BuildCommandFrame(reply, cmdLogin, &status, 1)));
    // A block write's reply has the layout of a read request, and a block read's reply has that of
    // a write request carrying the data, so the request builders produce good replies.
    seeds.push_back(seed({2, cmdWriteArea1, 0, 0, 0, 0, 0, 1}, BuildBlockRead(reply, cmdWriteArea1, 0, 256)));
    seeds.push_back(seed({3, cmdReadArea1, 0, 0x14, 0, 0, 172, 0},
                         BuildBlockWrite(reply, cmdReadArea1, 5120, data, 172)));
    for (const Bytes &s : seeds)
        ASSERT_EQ(zmv::fuzz::CheckReplyFrame(s), "");

    zmv::test::ByteMutator mutate(1101, {0, 1, 2, 5, 0x05, 256, 172, 5120, 0xFFFF, 0xFFFFFFFF}, {"\x05", "\x05\x07"});
    for (int i = 0; i < 6000; ++i) {
        // Seeds are taken in turn. For the repaired half, the check covers the input from byte 9,
        // past the 8-byte header and the reply's start byte, up to the byte before the last.
        Bytes input = mutate(seeds[i % seeds.size()]);
        // Every other reply gets its check byte made right again, so that the
        // checks behind it are reached.
        if (i % 2 && input.size() > 9 && input.size() <= 8 + kFrameBufferSize)
            input.back() = Checksum(input.data() + 9, static_cast<int>(input.size()) - 10);
        ASSERT_EQ(zmv::fuzz::CheckReplyFrame(input), "") << "mutation " << i;
    }
}

TEST(LinkMessages, TwentyDefaultTexts)
{
    const QStringList texts = DefaultLinkMessages();
    // Only four of the texts are pinned down here, but the count must match kLinkMessageCount.
    ASSERT_EQ(texts.size(), kLinkMessageCount);
    EXPECT_EQ(texts[lmCannotOpen], QStringLiteral("Невозможно открыть "));
    EXPECT_EQ(texts[lmPortError], QStringLiteral("Ошибка порта "));
    EXPECT_EQ(texts[lmRestartStarted], QStringLiteral("Перезагрузка устройства инициированна"));
    EXPECT_EQ(texts[lmNoAnswer], QStringLiteral("Нет ответа от устройства"));
}
