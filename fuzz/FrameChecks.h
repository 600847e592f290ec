#pragma once

// Properties the reply checks of the controller protocol must keep for any
// reply whatever; shared by the fuzz target and the mutation tests. The
// verdict of each check is compared with the one the protocol's rules give,
// worked out here from the reply layouts alone, and a frame the builders make
// passes the check of the reply of the same layout. Returns an empty string,
// or what went wrong.

#include "link/LinkFrame.h"
#include "link/LinkMessageIndex.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zmv::fuzz {

// The reply kinds, one per check.
enum class ReplyKind { Read, Status, BlockWrite, BlockRead };

// What one call of a check is given besides the reply.
struct ReplyCall {
    ReplyKind kind = ReplyKind::Read;
    std::uint8_t command = 0;
    std::uint32_t address = 0;
    int length = 0; // the data length of a read reply (0..295) or a block's count (0..256)
};

// The first 8 input bytes choose the call (kind, command, address, length);
// the rest, at most a reply buffer's worth, is the reply.
inline ReplyCall ReplyCallOf(std::span<const std::uint8_t> input, std::span<const std::uint8_t> &reply)
{
    std::uint8_t head[8] = {};
    for (std::size_t i = 0; i < sizeof head && i < input.size(); ++i)
        head[i] = input[i];
    ReplyCall call;
    call.kind = static_cast<ReplyKind>(head[0] % 4);
    call.command = head[1];
    call.address = link::Get32(head + 2);
    const int raw = link::Get16(head + 6);
    call.length = call.kind == ReplyKind::Read ? raw % (link::kMaxSingleLength + 1) : raw % (link::kBlockSize + 1);
    reply = input.size() > sizeof head ? input.subspan(sizeof head) : std::span<const std::uint8_t>();
    if (reply.size() > static_cast<std::size_t>(link::kFrameBufferSize))
        reply = reply.first(link::kFrameBufferSize);
    return call;
}

// The verdict the protocol gives: the size first (a block read knows only
// one fault for it), then the check byte over all but the start byte and the
// check byte, then start byte, echoes and status.
inline int ExpectedVerdict(const ReplyCall &call, std::span<const std::uint8_t> r)
{
    using namespace link;
    const int n = static_cast<int>(r.size());
    int size = 0;
    switch (call.kind) {
    case ReplyKind::Read: size = call.length + kFrameOverhead; break;
    case ReplyKind::Status: size = kStatusReplySize; break;
    case ReplyKind::BlockWrite: size = kBlockWriteReplySize; break;
    case ReplyKind::BlockRead: size = call.length + kBlockOverhead; break;
    }
    if (n != size)
        return call.kind == ReplyKind::BlockRead ? lmTransferError1 : n == 0 ? lmNoAnswer : lmNoCorrectAnswer;
    std::uint8_t x = 0;
    for (int i = 1; i < n - 1; ++i)
        x ^= r[i];
    if (static_cast<std::uint8_t>(0x100 - x) != r[n - 1])
        return lmTransferError2;
    const bool start = r[0] == kStartByte && r[1] == call.command;
    const bool block = r.size() >= 10 && Get32(&r[4]) == call.address && Get16(&r[8]) == call.length;
    switch (call.kind) {
    case ReplyKind::Read: return start ? kReplyOk : lmTransferError3;
    case ReplyKind::Status:
        if (start && r[4] == 0)
            return kReplyOk;
        return r[4] == 1 ? lmFlashError : r[4] == 2 ? lmPasswordRequired : lmTransferError3;
    case ReplyKind::BlockWrite:
        if (start && block && r[10] == 0)
            return kReplyOk;
        return r[10] == 1 ? lmFlashError : lmTransferError3;
    case ReplyKind::BlockRead: return start && block ? kReplyOk : lmTransferError3;
    }
    return kReplyOk;
}

inline int ActualVerdict(const ReplyCall &call, const std::uint8_t *reply, int n)
{
    switch (call.kind) {
    case ReplyKind::Read: return link::CheckReadReply(reply, n, call.length + link::kFrameOverhead, call.command);
    case ReplyKind::Status: return link::CheckStatusReply(reply, n, call.command);
    case ReplyKind::BlockWrite: return link::CheckBlockWriteReply(reply, n, call.command, call.address, call.length);
    case ReplyKind::BlockRead: return link::CheckBlockReadReply(reply, n, call.command, call.address, call.length);
    }
    return link::kReplyOk;
}

// `input` as a call and its reply: the check gives the protocol's verdict and
// reads only the bytes that came (the reply sits in a heap block of exactly
// its size, so that a read beyond it is caught); a frame built by the request
// builders from the same call and bytes passes as the reply of its layout.
inline std::string CheckReplyFrame(std::span<const std::uint8_t> input)
{
    std::span<const std::uint8_t> reply;
    const ReplyCall call = ReplyCallOf(input, reply);
    const int n = static_cast<int>(reply.size());
    const auto exact = std::make_unique<std::uint8_t[]>(reply.size());
    std::copy(reply.begin(), reply.end(), exact.get());
    const int verdict = ActualVerdict(call, exact.get(), n);
    const int expected = ExpectedVerdict(call, reply);
    if (verdict != expected)
        return "verdict " + std::to_string(verdict) + " where the protocol gives " + std::to_string(expected);

    // A command frame carrying the reply's first bytes as its payload has the
    // layout of a read reply; a block write request that of a block read reply.
    std::uint8_t frame[link::kFrameBufferSize];
    if (call.kind == ReplyKind::Read || call.kind == ReplyKind::Status) {
        const int length = std::min(call.length, n);
        const int size = link::BuildCommandFrame(frame, call.command, reply.data(), length);
        if (link::CheckReadReply(frame, size, length + link::kFrameOverhead, call.command) != link::kReplyOk)
            return "a command frame does not pass as a read reply";
    } else {
        const int count = std::min(call.length, n);
        const int size = link::BuildBlockWrite(frame, call.command, call.address, reply.data(), count);
        if (link::CheckBlockReadReply(frame, size, call.command, call.address, count) != link::kReplyOk)
            return "a block write request does not pass as a block read reply";
        // The block read request carries address and count where the block
        // write reply echoes them; with status 0 it passes as that reply.
        if (link::BuildBlockRead(frame, call.command, call.address, count) != link::kBlockWriteReplySize ||
            link::CheckBlockWriteReply(frame, link::kBlockWriteReplySize, call.command, call.address, count) !=
                link::kReplyOk)
            return "a block read request does not pass as a block write reply";
    }
    return {};
}

} // namespace zmv::fuzz
