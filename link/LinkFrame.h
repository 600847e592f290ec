#pragma once

// The frame layer of the controller protocol: frames, check byte, command
// codes, flash areas and the checks of every kind of reply. Plain code over
// byte buffers, shared by the link transaction and the controller emulator.

#include <cstdint>

namespace zmv::link {

// LinkFrame: 05, command, payload length (LE 16), payload, check byte over
// everything but the start byte.
constexpr std::uint8_t kStartByte = 0x05;
constexpr int kFrameOverhead = 5;
constexpr int kFrameBufferSize = 300;
constexpr int kMaxSingleLength = kFrameBufferSize - kFrameOverhead; // 295
constexpr int kBlockSize = 256;
constexpr int kBlockOverhead = 11;          // block write request / block read reply
constexpr int kBlockWriteReplySize = 13;
constexpr int kBlockReadRequestSize = 13;
constexpr int kStatusReplySize = 6;
constexpr int kAttempts = 3;

// The text that opens every exchange.
constexpr char kOpening[] = "BINARY\r";
constexpr int kOpeningSize = 7;

enum Command : std::uint8_t {
    cmdWriteArea2 = 1,
    cmdReadArea2 = 2,
    cmdWriteArea3 = 3,
    cmdReadArea3 = 4,
    cmdIdent = 5,
    cmdWriteArea1 = 6,
    cmdReadArea1 = 7,
    cmdWriteArea4 = 8,
    cmdReadArea4 = 9,
    cmdWriteArea7 = 10,
    cmdReadArea7 = 11,
    cmdState = 12,
    cmdSetClock = 13,
    cmdTouchKey = 14,
    cmdApplyConfig = 15,
    cmdRestart = 16,
    cmdLogin = 17,
    cmdWriteArea5 = 18,
    cmdReadArea5 = 19,
    cmdControl = 20,
    cmdRead21 = 21,
    cmdWriteArea6 = 22,
    cmdReadArea6 = 23,
};

// Two's complement of the XOR of the bytes (0 for an empty run).
std::uint8_t Checksum(const std::uint8_t *bytes, int count);

enum FlashArea : std::int8_t {
    faMainConfig = 1,
    faVoiceMemory = 2,
    faArea3 = 3,
    faModesMemory = 4,
    faSystemParams = 5,
    faControlPhones = 6,
    faArea7 = 7,
};

struct FlashAreaInfo {
    FlashArea area;
    std::uint8_t writeCommand;
    std::uint8_t readCommand;
    int size; // bytes the programs move; 0 where no caller uses the area
};

// nullptr for an area number outside 1..7.
const FlashAreaInfo *FindFlashArea(int area);
// The area a block command addresses, or nullptr.
const FlashAreaInfo *FlashAreaOfCommand(std::uint8_t command, bool *isWrite = nullptr);

// Frame builders: write into `frame` (at least kFrameBufferSize bytes) and
// return the frame size. The payload or block must fit: length 0..295, count
// 0..256.
int BuildCommandFrame(std::uint8_t *frame, std::uint8_t command, const std::uint8_t *payload, int length);
int BuildBlockWrite(std::uint8_t *frame, std::uint8_t command, std::uint32_t address, const std::uint8_t *data,
                    int count);
int BuildBlockRead(std::uint8_t *frame, std::uint8_t command, std::uint32_t address, int count);

// Little-endian access.
inline std::uint16_t Get16(const std::uint8_t *p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t Get32(const std::uint8_t *p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline void Put16(std::uint8_t *p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(std::uint8_t *p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Reply checks. Each gives kReplyOk or the index of the link message that
// names the fault, in the order the protocol checks them.
constexpr int kReplyOk = -1;
// Reply to a single read command: `expected` = data length + 5.
int CheckReadReply(const std::uint8_t *reply, int n, int expected, std::uint8_t command);
// 6-byte status reply to a single write command.
int CheckStatusReply(const std::uint8_t *reply, int n, std::uint8_t command);
// 13-byte reply to a block write.
int CheckBlockWriteReply(const std::uint8_t *reply, int n, std::uint8_t command, std::uint32_t address, int count);
// Reply to a block read: count + 11 bytes.
int CheckBlockReadReply(const std::uint8_t *reply, int n, std::uint8_t command, std::uint32_t address, int count);

} // namespace zmv::link
