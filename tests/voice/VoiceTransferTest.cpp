// The voice programmer's device operations without its window: program,
// read and compare the voice memory of the controller emulator through a
// window that only remembers what it was shown.

#include "link/LinkFrame.h"
#include "link/LinkMessages.h"
#include "platform/ComPort.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/RecordingStatus.h"
#include "voice/VoiceDeviceWindow.h"
#include "voice/VoiceTransfer.h"
#include "voice/Voicebank.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

using namespace zmv;
using namespace zmv::test;
using namespace zmv::voice;
using zmv::link::DefaultLinkMessages;

namespace {

// A VoiceDeviceWindow whose parts are plain members. It hands out its own bank, port, status and
// progress, and it records the caption, the version text and the ident fields. Every caption, off,
// on, repaint and fragments call is logged in order in calls.
class RecordingVoiceWindow : public VoiceDeviceWindow {
public:
    VoiceBank &Voices() override { return bank; }
    TComPort &Port() override { return port; }
    const QStringList &LinkTexts() const override { return texts; }
    StatusLabel &ActionStatus() override { return status; }
    ProgressBar &TransferProgress() override { return progress; }
    void SetActionCaption(const QString &text) override
    {
        caption = text;
        calls << QStringLiteral("caption");
    }
    // Returns whatever ShowVersionString last stored, so an operation sees back the version it
    // displayed.
    QString ShownVersion() const override { return version; }
    // Only the last text shown for each field is kept.
    void ShowIdentField(IdentField field, const QString &text) override { fields[field] = text; }
    void ShowVersionString(const QString &text) override { version = text; }
    void DisableControls() override { calls << QStringLiteral("off"); }
    void EnableControls() override { calls << QStringLiteral("on"); }
    void Repaint() override { calls << QStringLiteral("repaint"); }
    void ShowFragmentInfo() override { calls << QStringLiteral("fragments"); }

    VoiceBank bank;
    TComPort port;
    // Starts as the default message list, so expected status texts can be looked up by index, such
    // as lmPasswordRequired.
    QStringList texts = DefaultLinkMessages();
    RecordingStatus status;
    RecordingProgress progress;
    QString caption;
    QString version;
    std::map<IdentField, QString> fields;
    QStringList calls;
};

class VoiceTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The port gets the operations' settings first, then the emulator's port name, so every
        // frame reaches device. The request counts below are filtered by these Timeouts.
        TComPort::ApplySayloaderSettings(window.port);
        window.port.Port = device.PortName();
    }

    void fill(int slot, int samples, int seed)
    {
        // Sample i is (i * 37 + seed * 1000) % 20000 - 10000, in the range -10000..9999. For
        // example, seed 1 at i = 0 gives -9000.
        for (int i = 0; i < samples; ++i)
            window.bank.AppendSample(static_cast<std::uint8_t>(slot),
                                     static_cast<std::int16_t>((i * 37 + seed * 1000) % 20000 - 10000));
    }
    std::vector<std::uint8_t> packedImage()
    {
        // Packs first, so the copy includes samples appended since the last pack.
        window.bank.PackImage();
        return {window.bank.Image(), window.bank.Image() + kVoiceImageSize};
    }
    std::vector<std::uint8_t> slotCodes(int slot) const
    {
        const VoiceSlot &s = window.bank.Slot(slot);
        // Only the bytes that hold codes: PackedSize(Count) of them.
        return {s.Data, s.Data + PackedSize(s.Count)};
    }
    // The window's state for the next operation.
    void clear()
    {
        window.status.shown.clear();
        window.calls.clear();
        window.caption.clear();
        // The emulator's log is cleared as well, so the frame counts that follow cover one
        // operation only.
        device.ClearLog();
    }

    ControllerEmulator device;
    RecordingVoiceWindow window;
};

DeviceIdent identOf(const char *modification, std::uint16_t firmware)
{
    DeviceIdent id{};
    std::memcpy(id.DeviceName, "ZMV640", 6);
    // strncpy pads a shorter modification with zeros and adds no terminator when it has exactly 8
    // characters, as "VT+K207D" does. The zero initialisation leaves DeviceName and the rest zero
    // beyond what is copied.
    std::strncpy(id.Modification, modification, 8);
    id.FirmwareVersion = firmware;
    return id;
}

} // namespace

TEST_F(VoiceTransferTest, ProgramCompareChangeCompareAndReadBack)
{
    // The shown version is the modification, then the two firmware bytes in hex: 0x0103 gives
    // "VT+K207D.01.03".
    DeviceIdent ident = identOf("VT+K207D", 0x0103);
    ident.SerialNumber[0] = 1;
    // The expected serial text lists the words from [3] down to [0], each as eight hex digits.
    ident.SerialNumber[3] = 0xABC;
    device.SetIdent(ident);
    fill(0, 6001, 1);
    const auto programmedSlot0 = slotCodes(0);

    ProgramVoiceMemory(window);
    EXPECT_EQ(window.status.shown.back(), std::make_pair(QStringLiteral("Программирование завершено успешно"), clBlue));
    EXPECT_EQ(device.Area(link::faVoiceMemory), packedImage());
    // The progress bar is set up twice, each time with the image size as its maximum, and it ends
    // at that size.
    EXPECT_EQ(window.progress.maxima, (std::vector<int>{int(kVoiceImageSize), int(kVoiceImageSize)}));
    EXPECT_EQ(window.progress.positions.back(), int(kVoiceImageSize));
    // Programming disables the controls, repaints twice and enables them again, with no fragment
    // refresh.
    EXPECT_EQ(window.calls, (QStringList{"off", "repaint", "repaint", "on"}));
    EXPECT_EQ(window.version, QStringLiteral("VT+K207D.01.03"));
    EXPECT_EQ(window.fields[IdentField::DeviceName], QStringLiteral("ZMV640"));
    EXPECT_EQ(window.fields[IdentField::SerialNumber], QStringLiteral("00000ABC 00000000 00000000 00000001"));
    EXPECT_EQ(window.fields[IdentField::LockedSerial], QString(46, QLatin1Char(' ')) + QStringLiteral("Нет"));
    // Exactly one login request is sent with the host timeouts.
    EXPECT_EQ(device.RequestsWithCommand(link::cmdLogin, window.port.Timeouts), 1);

    clear();
    // The bank is unchanged since programming, so the controller's memory must match it.
    CompareVoiceMemory(window);
    EXPECT_EQ(window.status.shown.back(),
              std::make_pair(QStringLiteral("Данные в памяти контроллера аналогичны текущим"), clBlue));
    EXPECT_EQ(device.FramesWithCommand(link::cmdLogin), 0); // compare logs in nowhere

    clear();
    // Slot 5 now holds 3000 samples that the controller lacks.
    fill(5, 3000, 2);
    CompareVoiceMemory(window);
    EXPECT_EQ(window.status.shown.back(),
              std::make_pair(QStringLiteral("Данные в памяти контроллера отличаются от текущих"), clRed));

    clear();
    // The bank is emptied, so everything in it afterwards comes from the controller. Slot 5 coming
    // back empty also shows that the comparisons wrote nothing.
    window.bank.ClearAll();
    ReadVoiceMemory(window);
    EXPECT_EQ(window.status.shown.back(), std::make_pair(QStringLiteral("Данные считаны"), clBlue));
    EXPECT_EQ(slotCodes(0), programmedSlot0);
    for (int slot = 1; slot < 98; ++slot)
        EXPECT_EQ(window.bank.Slot(slot).Count, 0u) << slot;
    // Reading adds a fragment refresh before the controls return.
    EXPECT_EQ(window.calls, (QStringList{"off", "repaint", "repaint", "fragments", "on"}));
    EXPECT_EQ(device.RequestsWithCommand(link::cmdLogin, window.port.Timeouts), 1);
}

TEST_F(VoiceTransferTest, RefusalsAndFailuresEndTheOperationWithTheControlsBack)
{
    using Operation = void (*)(VoiceDeviceWindow &);
    const struct {
        const char *what;
        std::function<void()> prepare;
        Operation operation;
        QString caption; // a refusal's caption, else none
        std::pair<QString, TColor> lastStatus;
        QString version;
        int loginFrames;
        int voiceFrames; // reads and writes of the voice memory
    } cases[] = {
        {.what = "an unaccepted version is refused before anything else is sent",
         .prepare = [&] { device.SetIdent(identOf("VT+K999", 0x0102)); },
         .operation = ProgramVoiceMemory,
         .caption = QStringLiteral("Версия VT+K999.01.02 не поддерживается"),
         .lastStatus = {QStringLiteral("Версия устройства считана"), clBlue}, // the colour it keeps
         .version = QStringLiteral("VT+K999.01.02"),
         .loginFrames = 0,
         .voiceFrames = 0},
        {.what = "a controller without answer shows the blank version",
         .prepare = [&] { device.Inject({Fault::Silence}); },
         .operation = ReadVoiceMemory,
         .caption = QString(),
         .lastStatus = {QStringLiteral("Нет ответа от устройства"), clRed},
         .version = QStringLiteral("--------.--.--"),
         .loginFrames = 0,
         .voiceFrames = 0},
        {.what = "a refused login reads nothing",
         .prepare = [&] { device.SetPassword({'1', '2', '3'}); },
         .operation = ReadVoiceMemory,
         .caption = QString(),
         .lastStatus = {DefaultLinkMessages().at(link::lmPasswordRequired), clRed},
         .version = QStringLiteral("VT+K207.01.02"),
         .loginFrames = 1,
         .voiceFrames = 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        device.ClearFaults();
        // Every case starts from an accepted ident, no password and no faults. prepare then
        // overrides one of these.
        device.SetIdent(identOf("VT+K207", 0x0102));
        device.SetPassword({});
        clear();
        c.prepare();
        c.operation(window);
        EXPECT_EQ(window.caption, c.caption);
        ASSERT_FALSE(window.status.shown.empty());
        EXPECT_EQ(window.status.shown.back(), c.lastStatus);
        EXPECT_EQ(window.version, c.version);
        const TComTimeouts &host = window.port.Timeouts;
        // A refused version sends neither a login nor a voice frame, silence gets no further, and
        // a wrong password costs exactly one login.
        EXPECT_EQ(device.RequestsWithCommand(link::cmdLogin, host), c.loginFrames);
        EXPECT_EQ(device.RequestsWithCommand(link::cmdReadArea2, host) +
                      device.RequestsWithCommand(link::cmdWriteArea2, host),
                  c.voiceFrames);
        // However the operation ends, the controls are disabled first and enabled last, and no
        // fragment refresh happens.
        EXPECT_EQ(window.calls.front(), QStringLiteral("off"));
        EXPECT_EQ(window.calls.back(), QStringLiteral("on"));
        EXPECT_FALSE(window.calls.contains(QStringLiteral("fragments")));
    }
}

TEST_F(VoiceTransferTest, AReadFailingHalfwayLeavesTheBankAsItWas)
{
    fill(7, 9000, 3);
    ProgramVoiceMemory(window);
    // Slot 9 exists only in the bank, so a read that overwrote the bank would lose it.
    fill(9, 5000, 4); // the bank now differs from the controller
    const auto before = packedImage();
    clear();
    // Silence is injected on cmdReadArea2 requests, so the read stops before the whole image has
    // arrived.
    device.Inject({Fault::Silence, link::cmdReadArea2, 100});
    ReadVoiceMemory(window);
    EXPECT_EQ(window.status.shown.back(), std::make_pair(DefaultLinkMessages().at(link::lmTransferError1), clRed));
    // The bank packs to the same image as before the read, so nothing partly read was copied into
    // it.
    EXPECT_EQ(packedImage(), before);
    // The fragment refresh still runs on failure; the case table's checks of it cover other
    // operations.
    EXPECT_TRUE(window.calls.contains(QStringLiteral("fragments")));
}
