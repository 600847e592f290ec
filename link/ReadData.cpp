#include "link/ReadData.h"

#include "link/LinkMessages.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zmv {

using namespace link;

namespace {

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

bool isAreaMode(int mode)
{
    return mode >= rmReadArea && mode <= rmCompareArea;
}

bool isSingleMode(int mode)
{
    return mode >= rmReadIdent && mode <= rmReadCommand21;
}

} // namespace

TReadData::TReadData(bool CreateSuspended, std::int8_t Mode, std::int8_t Area, std::uint8_t *Buffer,
                     std::int32_t Length, std::uint32_t Address, TComPort *Port, zmv::ProgressBar *ProgressBar,
                     zmv::StatusLabel *StatusLabel)
    : TThread(true)
    , Port(Port)
    , Mode(Mode)
    , Area(Area)
    , Buffer(Buffer)
    , Length(Length)
    , Address(Address)
    , ProgressBar(ProgressBar)
    , StatusLabel(StatusLabel)
    , Messages(&OwnMessages)
{
    ReturnValue = 1;
    FillDefaultMessages(&OwnMessages);
    if (!CreateSuspended)
        Resume();
}

TReadData::TReadData(bool CreateSuspended, std::int8_t Mode, std::uint8_t *Buffer, std::int32_t Length,
                     TComPort *Port, zmv::StatusLabel *StatusLabel)
    : TReadData(CreateSuspended, Mode, 0, Buffer, Length, 0, Port, nullptr, StatusLabel)
{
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
    if (!StatusLabel)
        return;
    Synchronize([&] { StatusLabel->SetStatus(text, colour); });
}

QString TReadData::Message(int index) const
{
    if (!Messages || index < 0 || index >= Messages->size())
        return {};
    return Messages->at(index);
}

QString TReadData::PortName() const
{
    return QString::fromStdString(Port->Port);
}

void TReadData::ShowProgressStart()
{
    if (!ProgressBar)
        return;
    Synchronize([this] {
        ProgressBar->SetPosition(0);
        ProgressBar->SetMax(Length);
    });
}

void TReadData::ShowProgress(int position)
{
    if (!ProgressBar)
        return;
    bool post;
    {
        std::lock_guard lock(progressMutex_);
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
        progressShown_.swap(progressQueue_);
    }
    for (int position : progressShown_)
        ProgressBar->SetPosition(position);
    progressShown_.clear();
}

void TReadData::FlushProgress()
{
    if (ProgressBar)
        Synchronize([this] { ShowQueuedProgress(); });
}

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
        Port->ClearBuffer(true, true);
        Port->Write(kOpening, kOpeningSize);
        return true;
    } catch (const EComPort &) {
        PortFailure();
        return false;
    }
}

void TReadData::LeadingRead()
{
    std::uint8_t byte;
    Port->Read(&byte, 1);
}

int TReadData::Transfer(int requestSize, int expected)
{
    int n = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Port->ClearBuffer(true, true);
        Port->Write(request_.data(), requestSize);
        n = Port->Read(reply_.data(), expected);
        if (n == expected)
            break;
    }
    return n;
}

int TReadData::ReadCommand(std::uint8_t *destination, std::uint8_t command)
{
    try {
        LeadingRead();
        const int size = BuildCommandFrame(request_.data(), command, nullptr, 0);
        const int expected = Length + kFrameOverhead;
        const int n = Transfer(size, expected);
        const int verdict = CheckReadReply(reply_.data(), n, expected, command);
        if (verdict != kReplyOk)
            return Fail(verdict);
        if (Length > 0)
            std::memcpy(destination, reply_.data() + 4, static_cast<size_t>(Length));
        return 0;
    } catch (const EComPort &) {
        return PortFailure();
    }
}

int TReadData::WriteCommand(const std::uint8_t *source, std::uint8_t command)
{
    try {
        LeadingRead();
        const int size = BuildCommandFrame(request_.data(), command, source, Length);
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
        const int size = BuildBlockWrite(request_.data(), area.writeCommand, address, source + off, count);
        const int n = Transfer(size, kBlockWriteReplySize);
        return CheckBlockWriteReply(reply_.data(), n, area.writeCommand, address, count);
    });
}

int TReadData::ReadArea(std::uint8_t *destination)
{
    return TransferBlocks([&](const FlashAreaInfo &area, std::int32_t off, std::uint32_t address, int count) {
        const int size = BuildBlockRead(request_.data(), area.readCommand, address, count);
        const int n = Transfer(size, count + kBlockOverhead);
        const int verdict = CheckBlockReadReply(reply_.data(), n, area.readCommand, address, count);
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
            const FlashAreaInfo *area = FindFlashArea(Area);
            if (!area) {
                ShowStatus(AreaIdentifierError(), clRed);
                return 1;
            }
            const int count = std::min(Length - off, kBlockSize);
            const int verdict = block(*area, off, Address + static_cast<std::uint32_t>(off), count);
            if (verdict != kReplyOk)
                return Fail(verdict);
            off += count;
            ShowProgress(off);
        } while (off < Length);
        return 0;
    } catch (const EComPort &) {
        return PortFailure();
    }
}

void TReadData::Execute()
{
    // A transaction whose length its frames cannot carry, or whose buffer is
    // missing, sends nothing.
    if (!Port)
        return;
    if (isSingleMode(Mode) && (Length < 0 || Length > kMaxSingleLength))
        return;
    if (isAreaMode(Mode) && Length < 0)
        return;
    if ((isSingleMode(Mode) || isAreaMode(Mode)) && Length > 0 && !Buffer)
        return;

    std::vector<std::uint8_t> scratch;
    if (isAreaMode(Mode))
        scratch.resize(static_cast<size_t>(Length));

    try {
        Port->Open();
    } catch (const EComPort &) {
    }
    if (!Port->Connected()) {
        ShowStatus(Message(lmCannotOpen) + PortName(), clRed);
        return;
    }

    if (isAreaMode(Mode)) {
        ShowStatus(Message(lmIdentification), clBlack);
        ShowStatus(Message(Mode == rmProgramArea ? lmWriting : lmReading), clBlack);
        if (Opening()) {
            switch (Mode) {
            case rmReadArea:
                if (ReadArea(scratch.data()) == 0) {
                    if (Length > 0)
                        std::memcpy(Buffer, scratch.data(), scratch.size());
                    ShowStatus(Message(lmDataRead), clBlue);
                    ReturnValue = 0;
                }
                break;
            case rmProgramArea:
                if (WriteArea(Buffer) != 0)
                    break;
                ShowStatus(Message(lmReading), clBlack);
                if (ReadArea(scratch.data()) != 0)
                    break;
                if (Length == 0 || std::memcmp(scratch.data(), Buffer, scratch.size()) == 0) {
                    ShowStatus(Message(lmProgrammed), clBlue);
                    ReturnValue = 0;
                } else {
                    ShowStatus(Message(lmVerifyDiffers), clRed);
                }
                break;
            case rmCompareArea:
                if (ReadArea(scratch.data()) != 0)
                    break;
                if (Length == 0 || std::memcmp(scratch.data(), Buffer, scratch.size()) == 0) {
                    ShowStatus(Message(lmCompareEqual), clBlue);
                    ReturnValue = 0;
                } else {
                    ShowStatus(Message(lmCompareDiffers), clRed);
                }
                break;
            }
        }
    } else if (isSingleMode(Mode)) {
        if (Opening()) {
            ShowStatus(Message(lmIdentification), clBlack);
            const ModeCommand &m = kSingleModes[Mode - rmReadIdent];
            const int result = m.isRead ? ReadCommand(Buffer, m.command) : WriteCommand(Buffer, m.command);
            if (result == 0) {
                ShowStatus(Message(m.successMessage), clBlue);
                ReturnValue = 0;
            }
        }
    }

    try {
        if (Port->Connected())
            Port->Close();
    } catch (const EComPort &) {
    }
}

} // namespace zmv
