#pragma once

// One conversation with the controller: a worker thread that opens the port,
// sends "BINARY\r", performs the frames of one mode, reports each step on a
// status label (and a progress bar for area transfers), closes the port and
// ends with ReturnValue 0 (success) or 1 (failure).
//
// Callers run a transaction through RunTransaction: made suspended with its
// whole request, at normal priority, started and waited for. Nothing of the
// request changes while the worker runs.

#include "link/LinkFrame.h"
#include "platform/ComPort.h"
#include "platform/StatusOutput.h"
#include "platform/Thread.h"

#include <QStringList>

#include <array>
#include <mutex>
#include <vector>
#include <cstdint>
#include <memory>

namespace zmv {

enum TReadDataMode : std::int8_t {
    rmReadArea = 0,
    rmProgramArea = 1,
    rmCompareArea = 2,
    rmReadIdent = 3,
    rmReadState = 4,
    rmSetClock = 5,
    rmReadTouchKey = 6,
    rmApplyConfig = 7,
    rmRestart = 8,
    rmLogin = 9,
    rmControl = 10,
    rmReadCommand21 = 11,
};

// What one transaction does, given whole when it is made.
struct TReadDataRequest {
    TReadDataMode Mode{};
    std::int8_t Area = 0;            // FlashArea of modes 0-2; 0 for the others
    std::uint8_t *Buffer = nullptr;  // the caller's, valid until the run has ended
    std::int32_t Length = 0;
    std::uint32_t Address = 0;       // start inside the area (modes 0-2)
    TComPort *Port = nullptr;
    zmv::ProgressBar *ProgressBar = nullptr; // area modes only
    zmv::StatusLabel *StatusLabel = nullptr;
    // The table in use, which must outlive the run; none: the built-in
    // texts. Missing entries show as empty texts.
    const QStringList *Messages = nullptr;
};

class TReadData : public TThread {
public:
    TReadData(bool CreateSuspended, const TReadDataRequest &request);
    ~TReadData() override;

    static std::uint8_t Checksum(const std::uint8_t *bytes, int count) { return link::Checksum(bytes, count); }
    static void FillDefaultMessages(QStringList *list);

    // Hands the text and colour to the status label on the user-interface
    // thread and returns after it was shown.
    void ShowStatus(const QString &text, TColor colour);

protected:
    // Every failure ends the transaction, never the program: the port's own
    // where they arise, with the step's text; anything else that escapes
    // (memory, a port event handler) as a port error.
    void Execute() override;

private:
    void run();
    void closePort();
    int ReadCommand(std::uint8_t *destination, std::uint8_t command);
    int WriteCommand(const std::uint8_t *source, std::uint8_t command);
    int WriteArea(const std::uint8_t *source);
    int ReadArea(std::uint8_t *destination);
    // The block loop shared by both: progress, leading read, then one block
    // after another (at least one) through `block`, which sends it and gives
    // the reply's verdict.
    template <typename Block>
    int TransferBlocks(Block &&block);

    QString Message(int index) const;
    QString PortName() const;
    bool Opening();
    void LeadingRead();
    int Transfer(int requestSize, int expected);
    int Fail(int message);
    int PortFailure();
    void ShowProgressStart();
    // Block progress reaches the bar without the worker waiting for it: the
    // positions queue up and one posted hand-over shows them in order.
    // FlushProgress waits until every one was shown (the bar is exact when
    // the transfer ends, and nothing posted outlives it).
    void ShowProgress(int position);
    void ShowQueuedProgress();
    void FlushProgress();

    const TReadDataRequest request_;
    QStringList OwnMessages;
    const QStringList *const messages_;
    std::mutex progressMutex_;
    std::vector<int> progressQueue_;  // under progressMutex_
    std::vector<int> progressShown_;  // user-interface thread
    HandOver::Call progressCall_;
    // Request and reply of the exchange under way; no frame exceeds them.
    std::array<std::uint8_t, link::kFrameBufferSize> requestFrame_{};
    std::array<std::uint8_t, link::kFrameBufferSize> reply_{};
};

// One transaction as every caller runs it: made suspended with the request,
// normal priority, started and waited for (on the user-interface thread, a
// wait that keeps serving the worker's hand-overs). Its result: 0 success,
// 1 failure; data of a read mode are in the buffer only after 0. A caller
// that needs no result ignores it: the transaction has shown its own texts.
int RunTransaction(const TReadDataRequest &request);

} // namespace zmv
