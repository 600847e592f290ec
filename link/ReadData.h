#pragma once

// One conversation with the controller: a worker thread that opens the port,
// sends "BINARY\r", performs the frames of one mode, reports each step on a
// status label (and a progress bar for area transfers), closes the port and
// ends with ReturnValue 0 (success) or 1 (failure).
//
// Caller protocol: create suspended, hand over the form's message table
// (Messages), Resume, then WaitFor and read the result, or delete at once
// (deleting a started transaction waits for the end of its run).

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

class TReadData : public TThread {
public:
    // Modes 0-2: flash area transfers.
    TReadData(bool CreateSuspended, std::int8_t Mode, std::int8_t Area, std::uint8_t *Buffer, std::int32_t Length,
              std::uint32_t Address, TComPort *Port, zmv::ProgressBar *ProgressBar, zmv::StatusLabel *StatusLabel);
    // Modes 3-11: single commands.
    TReadData(bool CreateSuspended, std::int8_t Mode, std::uint8_t *Buffer, std::int32_t Length, TComPort *Port,
              zmv::StatusLabel *StatusLabel);
    ~TReadData() override;

    TComPort *Port;
    std::int8_t Mode;
    std::int8_t Area;
    std::uint8_t *Buffer;
    std::int32_t Length;
    std::uint32_t Address;
    zmv::ProgressBar *ProgressBar;
    zmv::StatusLabel *StatusLabel;
    // The table in use: the own table until the caller hands over another,
    // which must outlive the run. Missing entries show as empty texts.
    const QStringList *Messages;

    static std::uint8_t Checksum(const std::uint8_t *bytes, int count) { return link::Checksum(bytes, count); }
    static void FillDefaultMessages(QStringList *list);

    // Hands the text and colour to the status label on the user-interface
    // thread and returns after it was shown.
    void ShowStatus(const QString &text, TColor colour);

protected:
    void Execute() override;

private:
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

    QStringList OwnMessages;
    std::mutex progressMutex_;
    std::vector<int> progressQueue_;  // under progressMutex_
    std::vector<int> progressShown_;  // user-interface thread
    HandOver::Call progressCall_;
    // Request and reply of the exchange under way; no frame exceeds them.
    std::array<std::uint8_t, link::kFrameBufferSize> request_{};
    std::array<std::uint8_t, link::kFrameBufferSize> reply_{};
};

} // namespace zmv
