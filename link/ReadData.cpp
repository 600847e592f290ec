/*
 * Runs one controller transaction on a worker thread. run checks the request, opens the port and
 * sends the opening text. It then sends either one command frame through ReadCommand or
 * WriteCommand, or a series of block frames through TransferBlocks, whose lambda builds each frame
 * and checks its reply. Every exchange passes through Transfer and the shared requestFrame_ and
 * reply_ buffers. Faults become a red status text through Fail or PortFailure. Status reaches the
 * label synchronously, while block progress goes through a queued hand-over that is flushed when
 * the block loop ends.
 */
#include "link/ReadData.h"

#include "link/LinkMessages.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zmv {

using namespace link;

namespace {

// One single-command mode: its command code, whether the reply carries data (read) or only a
// status (write), and the message shown on success.
struct ModeCommand {
    std::uint8_t command;
    bool isRead;
    int successMessage;
};

// Single-command modes 3..11.
constexpr ModeCommand kSingleModes[] = {
    {cmdIdent, true, lmIdentRead},        // rmReadIdent
    {cmdState, true, lmDataRead},         // rmReadState
    {cmdSetClock, false, lmDataSent},     // rmSetClock
    {cmdTouchKey, true, lmDataRead},      // rmReadTouchKey
    {cmdApplyConfig, false, lmDataSent},  // rmApplyConfig
    {cmdRestart, false, lmRestartStarted}, // rmRestart
    {cmdLogin, false, lmDataSent},        // rmLogin
    {cmdControl, false, lmDataSent},      // rmControl
    {cmdRead21, true, lmDataRead},        // rmReadCommand21
};

// Modes 0..2 (read, program, compare) move a flash area in blocks; modes 3..11 each send one
// command frame.
bool isAreaMode(int mode)
{
    return mode >= rmReadArea && mode <= rmCompareArea;
}

bool isSingleMode(int mode)
{
    return mode >= rmReadIdent && mode <= rmReadCommand21;
}

} // namespace

// The base thread is always made suspended, so request_ and messages_ are set before any run.
// Resume is called here only when the caller asked for an immediate start.
TReadData::TReadData(bool CreateSuspended, const TReadDataRequest &request)
    : TThread(true), request_(request), messages_(request.Messages ? request.Messages : &OwnMessages)
{
    // Starts as failure, so every early return in run ends with 1; only a completed mode sets 0.
    ReturnValue = 1;
    // OwnMessages is filled even when the request brings its own table; messages_ decides which
    // table is read.
    FillDefaultMessages(&OwnMessages);
    if (!CreateSuspended)
        Resume();
}

TReadData::~TReadData()
{
    // The run uses this object's members: wait for it before they go.
    WaitFor();
}

void TReadData::FillDefaultMessages(QStringList *list)
{
    if (list)
        list->append(DefaultLinkMessages());
}

void TReadData::ShowStatus(const QString &text, TColor colour)
{
    if (!request_.StatusLabel)
        return;
    // Capturing by reference works because Synchronize returns only after the label was updated.
    Synchronize([&] { request_.StatusLabel->SetStatus(text, colour); });
}

QString TReadData::Message(int index) const
{
    // A replacement table shorter than 20 entries yields empty texts, not an out-of-range access.
    if (index < 0 || index >= messages_->size())
        return {};
    return messages_->at(index);
}

QString TReadData::PortName() const
{
    return QString::fromStdString(request_.Port->Port);
}

void TReadData::ShowProgressStart()
{
    if (!request_.ProgressBar)
        return;
    Synchronize([this] {
        request_.ProgressBar->SetPosition(0);
        request_.ProgressBar->SetMax(request_.Length);
    });
}

void TReadData::ShowProgress(int position)
{
    if (!request_.ProgressBar)
        return;
    bool post;
    {
        std::lock_guard lock(progressMutex_);
        // Only the push that finds the queue empty posts a hand-over; later positions join the
        // queue and are shown by that pending call. For example, blocks ending at 256, 512 and 768
        // before the user-interface thread runs give one post and three SetPosition calls, in
        // order.
        post = progressQueue_.empty();
        progressQueue_.push_back(position);
    }
    if (post) {
        progressCall_.invoke = [](void *self) { static_cast<TReadData *>(self)->ShowQueuedProgress(); };
        progressCall_.context = this;
        HandOver::Post(progressCall_);
    }
}

void TReadData::ShowQueuedProgress()
{
    {
        std::lock_guard lock(progressMutex_);
        // Swapping under the lock takes the whole queue at once. The worker can go on queuing
        // while the bar is updated outside the lock, and its next push posts anew because the
        // queue is then empty.
        progressShown_.swap(progressQueue_);
    }
    for (int position : progressShown_)
        request_.ProgressBar->SetPosition(position);
    progressShown_.clear();
}

void TReadData::FlushProgress()
{
    // Runs on the worker and waits until any positions still queued were shown, so the bar ends on
    // the last block.
    if (request_.ProgressBar)
        Synchronize([this] { ShowQueuedProgress(); });
}

// message is a LinkMessage index from a reply check. The function always returns 1, so callers can
// return Fail(...) as their failure result.
int TReadData::Fail(int message)
{
    ShowStatus(Message(message), clRed);
    return 1;
}

int TReadData::PortFailure()
{
    ShowStatus(Message(lmPortError) + PortName(), clRed);
    return 1;
}

bool TReadData::Opening()
{
    try {
        // Both buffers are cleared first so stale bytes do not precede the opening text; a port
        // exception becomes the port error text and false.
        request_.Port->ClearBuffer(true, true);
        request_.Port->Write(kOpening, kOpeningSize);
        return true;
    } catch (const EComPort &) {
        PortFailure();
        return false;
    }
}

void TReadData::LeadingRead()
{
    // One byte is read and dropped before the frames; neither the byte nor the count read is used.
    std::uint8_t byte;
    request_.Port->Read(&byte, 1);
}

// Sends the same frame up to kAttempts (3) times, clearing the port buffers before each send, and
// stops at the first reply of exactly the expected size. It returns the size of the last read, so
// a short reply after the third attempt reaches the reply check as it is.
int TReadData::Transfer(int requestSize, int expected)
{
    int n = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        request_.Port->ClearBuffer(true, true);
        request_.Port->Write(requestFrame_.data(), requestSize);
        n = request_.Port->Read(reply_.data(), expected);
        if (n == expected)
            break;
    }
    return n;
}

int TReadData::ReadCommand(std::uint8_t *destination, std::uint8_t command)
{
    try {
        LeadingRead();
        const int size = BuildCommandFrame(requestFrame_.data(), command, nullptr, 0);
        // The reply is 4 header bytes, Length data bytes and a check byte; the data start at
        // offset 4.
        const int expected = request_.Length + kFrameOverhead;
        const int n = Transfer(size, expected);
        const int verdict = CheckReadReply(reply_.data(), n, expected, command);
        if (verdict != kReplyOk)
            return Fail(verdict);
        // With Length 0, run allows a missing buffer, so the copy is skipped.
        if (request_.Length > 0)
            std::memcpy(destination, reply_.data() + 4, static_cast<size_t>(request_.Length));
        return 0;
    } catch (const EComPort &) {
        return PortFailure();
    }
}

int TReadData::WriteCommand(const std::uint8_t *source, std::uint8_t command)
{
    try {
        LeadingRead();
        const int size = BuildCommandFrame(requestFrame_.data(), command, source, request_.Length);
        const int n = Transfer(size, kStatusReplySize);
        const int verdict = CheckStatusReply(reply_.data(), n, command);
        return verdict == kReplyOk ? 0 : Fail(verdict);
    } catch (const EComPort &) {
        return PortFailure();
    }
}

int TReadData::WriteArea(const std::uint8_t *source)
{
    return TransferBlocks([&](const FlashAreaInfo &area, std::int32_t off, std::uint32_t address, int count) {
        // Each block's payload is taken from source + off. The block write reply has a fixed 13
        // bytes, whatever the count.
        const int size = BuildBlockWrite(requestFrame_.data(), area.writeCommand, address, source + off, count);
        const int n = Transfer(size, kBlockWriteReplySize);
        return CheckBlockWriteReply(reply_.data(), n, area.writeCommand, address, count);
    });
}

int TReadData::ReadArea(std::uint8_t *destination)
{
    return TransferBlocks([&](const FlashAreaInfo &area, std::int32_t off, std::uint32_t address, int count) {
        const int size = BuildBlockRead(requestFrame_.data(), area.readCommand, address, count);
        const int n = Transfer(size, count + kBlockOverhead);
        const int verdict = CheckBlockReadReply(reply_.data(), n, area.readCommand, address, count);
        // The block read reply carries count data bytes from offset 10, count + 11 bytes in all;
        // data are copied only after the check passes.
        if (verdict == kReplyOk && count > 0)
            std::memcpy(destination + off, reply_.data() + 10, static_cast<size_t>(count));
        return verdict;
    });
}

template <typename Block>
int TReadData::TransferBlocks(Block &&block)
{
    struct ProgressShown {
        TReadData *transaction;
        ~ProgressShown() { transaction->FlushProgress(); }
    } shown{this};
    try {
        ShowProgressStart();
        LeadingRead();
        std::int32_t off = 0;
        do {
            // The area is looked up for each block, so an unknown area fails on the first block,
            // before any frame is sent.
            const FlashAreaInfo *area = FindFlashArea(request_.Area);
            if (!area) {
                ShowStatus(AreaIdentifierError(), clRed);
                return 1;
            }
            // Blocks of at most 256 bytes: Length 600 gives counts 256, 256 and 88 at Address,
            // Address + 256 and Address + 512. Because of the do loop, Length 0 still sends one
            // block with count 0.
            const int count = std::min(request_.Length - off, kBlockSize);
            const int verdict = block(*area, off, request_.Address + static_cast<std::uint32_t>(off), count);
            if (verdict != kReplyOk)
                return Fail(verdict);
            off += count;
            ShowProgress(off);
        } while (off < request_.Length);
        return 0;
    } catch (const EComPort &) {
        return PortFailure();
    }
}

void TReadData::Execute()
{
    try {
        // closePort runs after run whether run returned or threw.
        run();
    } catch (...) {
        // Nothing but the port's own failures is expected here: whatever
        // else escapes the run ends the transaction as a port error.
        ReturnValue = 1;
        if (request_.Port)
            PortFailure();
    }
    closePort();
}

void TReadData::closePort()
{
    // A port exception while closing is ignored; any other exception marks the transaction failed.
    try {
        if (request_.Port && request_.Port->Connected())
            request_.Port->Close();
    } catch (const EComPort &) {
    } catch (...) {
        ReturnValue = 1;
        PortFailure();
    }
}

void TReadData::run()
{
    TComPort *const port = request_.Port;
    const TReadDataMode mode = request_.Mode;
    const std::int32_t length = request_.Length;
    std::uint8_t *const buffer = request_.Buffer;

    // A transaction whose length its frames cannot carry, or whose buffer is
    // missing, sends nothing.
    if (!port)
        return;
    if (isSingleMode(mode) && (length < 0 || length > kMaxSingleLength))
        return;
    if (isAreaMode(mode) && length < 0)
        return;
    if ((isSingleMode(mode) || isAreaMode(mode)) && length > 0 && !buffer)
        return;

    // Area modes read into scratch, never straight into Buffer: rmReadArea copies only after a
    // complete read, and program and compare need the caller's data unchanged to compare against.
    std::vector<std::uint8_t> scratch;
    if (isAreaMode(mode))
        scratch.resize(static_cast<size_t>(length));

    try {
        // The exception from Open is swallowed; Connected decides, so a throw and a silent failure
        // both give the cannot-open text.
        port->Open();
    } catch (const EComPort &) {
    }
    if (!port->Connected()) {
        ShowStatus(Message(lmCannotOpen) + PortName(), clRed);
        return;
    }

    if (isAreaMode(mode)) {
        ShowStatus(Message(lmIdentification), clBlack);
        ShowStatus(Message(mode == rmProgramArea ? lmWriting : lmReading), clBlack);
        if (Opening()) {
            switch (mode) {
            case rmReadArea:
                if (ReadArea(scratch.data()) == 0) {
                    if (length > 0)
                        std::memcpy(buffer, scratch.data(), scratch.size());
                    ShowStatus(Message(lmDataRead), clBlue);
                    ReturnValue = 0;
                }
                break;
            case rmProgramArea:
                // Programming verifies its work: the area is written, read back into scratch and
                // compared with Buffer. A failed write or read has already shown its own text.
                if (WriteArea(buffer) != 0)
                    break;
                ShowStatus(Message(lmReading), clBlack);
                if (ReadArea(scratch.data()) != 0)
                    break;
                // Length 0 skips memcmp, since the buffer may then be missing.
                if (length == 0 || std::memcmp(scratch.data(), buffer, scratch.size()) == 0) {
                    ShowStatus(Message(lmProgrammed), clBlue);
                    ReturnValue = 0;
                } else {
                    ShowStatus(Message(lmVerifyDiffers), clRed);
                }
                break;
            case rmCompareArea:
                if (ReadArea(scratch.data()) != 0)
                    break;
                if (length == 0 || std::memcmp(scratch.data(), buffer, scratch.size()) == 0) {
                    ShowStatus(Message(lmCompareEqual), clBlue);
                    ReturnValue = 0;
                } else {
                    ShowStatus(Message(lmCompareDiffers), clRed);
                }
                break;
            default: break;
            }
        }
    } else if (isSingleMode(mode)) {
        if (Opening()) {
            ShowStatus(Message(lmIdentification), clBlack);
            // kSingleModes lists modes 3..11 in order, so mode - rmReadIdent indexes it. For
            // example, rmSetClock (5) gives entry 2, cmdSetClock, sent as a write.
            const ModeCommand &m = kSingleModes[mode - rmReadIdent];
            const int result = m.isRead ? ReadCommand(buffer, m.command) : WriteCommand(buffer, m.command);
            if (result == 0) {
                ShowStatus(Message(m.successMessage), clBlue);
                ReturnValue = 0;
            }
        }
    }
}

int RunTransaction(const TReadDataRequest &request)
{
    // The transaction is made suspended so Priority is set before Resume starts the worker.
    TReadData transaction(true, request);
    transaction.Priority = TThread::tpNormal;
    transaction.Resume();
    return transaction.WaitFor();
}

} // namespace zmv
