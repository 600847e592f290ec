/*
 * Builds and checks the byte frames of the link: start byte, command, a 16-bit length, the payload
 * and a check byte taken over everything after the start byte. The area table ties each flash area
 * to its write command, read command and size. Builders fill a caller's buffer and return the
 * frame length; checkers turn a reply into kReplyOk or a message index, testing length first, then
 * the check byte, then the echoed header fields.
 */
#include "link/LinkFrame.h"

#include "link/LinkMessageIndex.h"

#include <cstring>

namespace zmv::link {
namespace {

// The last number is the area's size in bytes.
constexpr FlashAreaInfo kAreas[] = {
    // clang-format off
    {faMainConfig, cmdWriteArea1, cmdReadArea1, 5292},
    {faVoiceMemory, cmdWriteArea2, cmdReadArea2, 1048576},
    {faArea3, cmdWriteArea3, cmdReadArea3, 0},
    {faModesMemory, cmdWriteArea4, cmdReadArea4, 10},
    {faSystemParams, cmdWriteArea5, cmdReadArea5, 24},
    {faControlPhones, cmdWriteArea6, cmdReadArea6, 18032},
    {faArea7, cmdWriteArea7, cmdReadArea7, 0},
    // clang-format on
};

bool checkByteRight(const std::uint8_t *reply, int n)
{
    // Covers every byte but the start byte and the check byte itself.
    return Checksum(reply + 1, n - 2) == reply[n - 1];
}

} // namespace

std::uint8_t Checksum(const std::uint8_t *bytes, int count)
{
    std::uint8_t x = 0;
    for (int i = 0; i < count; ++i)
        x ^= bytes[i];
    // The two's complement of the XOR: bytes 0x01 and 0x02 give x = 0x03, then 0xFC + 1 = 0xFD.
    // XOR 0 gives 0x100, cut to 0.
    return static_cast<std::uint8_t>((x ^ 0xFF) + 1);
}

const FlashAreaInfo *FindFlashArea(int area)
{
    // The first entry for the area wins; an area not in the table gives null.
    for (const auto &info : kAreas)
        if (info.area == area)
            return &info;
    return nullptr;
}

const FlashAreaInfo *FlashAreaOfCommand(std::uint8_t command, bool *isWrite)
{
    for (const auto &info : kAreas) {
        if (info.writeCommand == command || info.readCommand == command) {
            // isWrite may be null when only the area is wanted.
            if (isWrite)
                *isWrite = info.writeCommand == command;
            return &info;
        }
    }
    return nullptr;
}

int BuildCommandFrame(std::uint8_t *frame, std::uint8_t command, const std::uint8_t *payload, int length)
{
    frame[0] = kStartByte;
    frame[1] = command;
    // The length word counts the payload only; with length 3 the check byte lands at frame[7] and
    // covers frame[1..6].
    Put16(frame + 2, static_cast<std::uint16_t>(length));
    if (length > 0)
        std::memcpy(frame + 4, payload, static_cast<size_t>(length));
    frame[4 + length] = Checksum(frame + 1, 3 + length);
    return length + kFrameOverhead;
}

int BuildBlockWrite(std::uint8_t *frame, std::uint8_t command, std::uint32_t address, const std::uint8_t *data,
                    int count)
{
    frame[0] = kStartByte;
    frame[1] = command;
    // The length word also counts the 4-byte address and the 2-byte count ahead of the data.
    Put16(frame + 2, static_cast<std::uint16_t>(count + 6));
    Put32(frame + 4, address);
    Put16(frame + 8, static_cast<std::uint16_t>(count));
    if (count > 0)
        std::memcpy(frame + 10, data, static_cast<size_t>(count));
    frame[10 + count] = Checksum(frame + 1, 9 + count);
    return count + kBlockOverhead;
}

int BuildBlockRead(std::uint8_t *frame, std::uint8_t command, std::uint32_t address, int count)
{
    frame[0] = kStartByte;
    frame[1] = command;
    // Length 8: address, count and two zero bytes.
    Put16(frame + 2, 8);
    Put32(frame + 4, address);
    Put16(frame + 8, static_cast<std::uint16_t>(count));
    frame[10] = 0;
    frame[11] = 0;
    frame[12] = Checksum(frame + 1, 11);
    return kBlockReadRequestSize;
}

int CheckReadReply(const std::uint8_t *reply, int n, int expected, std::uint8_t command)
{
    // An empty reply is no answer; any other wrong length is an incorrect one. The check byte is
    // tested before the header, so a damaged frame reports transfer error 2.
    if (n != expected)
        return n ? lmNoCorrectAnswer : lmNoAnswer;
    if (!checkByteRight(reply, n))
        return lmTransferError2;
    if (reply[0] != kStartByte || reply[1] != command)
        return lmTransferError3;
    return kReplyOk;
}

int CheckStatusReply(const std::uint8_t *reply, int n, std::uint8_t command)
{
    if (n != kStatusReplySize)
        return n ? lmNoCorrectAnswer : lmNoAnswer;
    if (!checkByteRight(reply, n))
        return lmTransferError2;
    const std::uint8_t status = reply[4];
    // Status 1 or 2 is reported even when the start byte or command is wrong; status 0 with a
    // wrong header gives transfer error 3.
    if (reply[0] == kStartByte && reply[1] == command && status == 0)
        return kReplyOk;
    if (status == 1)
        return lmFlashError;
    if (status == 2)
        return lmPasswordRequired;
    return lmTransferError3;
}

int CheckBlockWriteReply(const std::uint8_t *reply, int n, std::uint8_t command, std::uint32_t address, int count)
{
    if (n != kBlockWriteReplySize)
        return n ? lmNoCorrectAnswer : lmNoAnswer;
    if (!checkByteRight(reply, n))
        return lmTransferError2;
    const std::uint8_t status = reply[10];
    // The reply must echo the requested address and count as well.
    if (reply[0] == kStartByte && reply[1] == command && Get32(reply + 4) == address && Get16(reply + 8) == count &&
        status == 0)
        return kReplyOk;
    return status == 1 ? lmFlashError : lmTransferError3;
}

int CheckBlockReadReply(const std::uint8_t *reply, int n, std::uint8_t command, std::uint32_t address, int count)
{
    // Unlike the other checks, a wrong length here, empty or not, gives transfer error 1.
    if (n != count + kBlockOverhead)
        return lmTransferError1;
    if (!checkByteRight(reply, n))
        return lmTransferError2;
    if (reply[0] != kStartByte || reply[1] != command || Get32(reply + 4) != address || Get16(reply + 8) != count)
        return lmTransferError3;
    return kReplyOk;
}

} // namespace zmv::link
