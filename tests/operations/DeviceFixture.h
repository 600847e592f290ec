#pragma once

// The main window with its operations on the controller emulator: the window
// as the program builds it, its port on the emulator's pseudo-terminal.

#include "configurator/pages/Pages.h"
#include "link/LinkFrame.h"
#include "tests/configurator/WindowFixture.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/Eventually.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include <ostream>

// Texts in failure messages as the user reads them.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace zmv::configurator::test {

// Area 1 of a configuration image, as the controller holds it.
inline std::vector<std::uint8_t> mainArea(const config::ZMVConfigImage &image)
{
    return {image.data() + config::kMainConfigOffset,
            image.data() + config::kMainConfigOffset + config::kMainConfigSize};
}

class DeviceFixture : public WindowFixture {
protected:
    // The window on the emulator, shown, with its first poller running.
    TForm1 &StartOnDevice()
    {
        TForm1 &f = StartWithOperations();
        f.ComPort1.Port = device.PortName();
        f.show();
        WaitForPollerCycle();
        return f;
    }
    void WaitForPollerCycle()
    {
        ASSERT_EVENTUALLY(ops->PollerRunning());
        const int cycles = ops->PanelPoller->Cycles.load();
        ASSERT_EVENTUALLY(ops->PanelPoller && ops->PanelPoller->Cycles.load() > cycles);
    }

    // Stops the poller and clears the emulator's log, so that the log then
    // holds the window's own frames only: a poller cycle under way would
    // land in it. An operation starts a new poller when it ends; after a
    // press that starts none, the test starts it again.
    void ClearLogWithThePollerStopped()
    {
        ops->StopPoller();
        device.ClearLog();
    }

    // A key pressed on the window, as a user does; returns when the
    // operation it started has returned.
    void Press(Qt::Key key) { QTest::keyClick(form.get(), key); }

    // The commands the window sent, in order: what the device received less
    // the repeats of the link's retries.
    std::vector<int> Commands() const
    {
        std::vector<int> commands;
        for (const auto &frame : device.Requests(form->ComPort1.Timeouts))
            commands.push_back(zmv::test::CommandOf(frame));
        return commands;
    }
    // The payload of the first frame with this command.
    std::vector<std::uint8_t> PayloadOf(int command) const
    {
        for (const auto &frame : device.Frames())
            if (frame.size() > 5 && frame[1] == command)
                return {frame.begin() + 4, frame.end() - 1};
        return {};
    }

    // The time since the host sent the last restart frame, at least: from
    // the device's last look at its empty input before that frame came. The
    // program starts its restart wait after the frame's reply, so this is no
    // less than the wait has run; a clock that the test starts after the
    // press may start late on a busy machine.
    long long MillisecondsSinceLastRestartSent() const
    {
        const auto log = device.Log();
        const auto restart = std::find_if(log.rbegin(), log.rend(), [](const zmv::test::ReceivedFrame &f) {
            return zmv::test::CommandOf(f.bytes) == zmv::link::cmdRestart;
        });
        if (restart == log.rend()) {
            ADD_FAILURE() << "no restart frame";
            return 0;
        }
        const auto waited = std::chrono::steady_clock::now() - restart->hostWroteAfter;
        return std::chrono::duration_cast<std::chrono::milliseconds>(waited).count();
    }

    QLabel *ActionName() const { return form->Panel10->ActionName; }
    TColor ActionColour() const
    {
        const QRgb rgb = ActionName()->palette().color(QPalette::WindowText).rgb();
        return TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
    }
    bool ActionsEnabled() const
    {
        bool all = true;
        for (QAction *a : {form->Programm, form->ReadConf, form->CompareConf, form->FactoryConfig, form->Reset,
                           form->Reconfigurate, form->FileOpen1, form->FileSave1, form->FileNew1, form->ComPortConfig})
            all = all && a->isEnabled();
        return all;
    }

    zmv::test::ControllerEmulator device;
};

} // namespace zmv::configurator::test
