/*
 * Fixture that drives real link transactions through a TComPort against a ControllerEmulator on
 * its pseudo-terminal. The device is declared before the port, so the pseudo-terminal exists when
 * SetUp points the port at it, and it outlives the port on destruction. Both single and area fill
 * a transaction request from the fixture's members and return RunTransaction's result.
 */
#pragma once

// A link transaction against the controller emulator through the real port.

#include "link/LinkMessages.h"
#include "link/ReadData.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/RecordingStatus.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zmv::test {

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configurator's settings go first, so the port name set next is the emulator's.
        TComPort::ApplyConfiguratorSettings(port);
        port.Port = device.PortName();
    }

    int single(std::int8_t mode, void *buffer, int length)
    {
        return RunTransaction({.Mode = TReadDataMode(mode),
                               .Buffer = static_cast<std::uint8_t *>(buffer),
                               .Length = length,
                               .Port = &port,
                               .StatusLabel = &status,
                               .Messages = messages});
    }

    // Unlike single, this passes an area number and the progress bar and leaves Messages out.
    int area(std::int8_t mode, std::int8_t area, void *buffer, int length)
    {
        return RunTransaction({.Mode = TReadDataMode(mode),
                               .Area = area,
                               .Buffer = static_cast<std::uint8_t *>(buffer),
                               .Length = length,
                               .Port = &port,
                               .ProgressBar = &progress,
                               .StatusLabel = &status});
    }

    QString msg(int index) const { return link::DefaultLinkMessages().at(index); }
    QString portName() const { return QString::fromStdString(port.Port); }

    template <typename F>
    static long long millisecondsOf(F &&f)
    {
        // Gives the elapsed steady-clock time of f, truncated to whole milliseconds.
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    }

    ControllerEmulator device;
    TComPort port;
    RecordingStatus status;
    RecordingProgress progress;
    // Stays null unless a test sets it, and only single passes it on.
    const QStringList *messages = nullptr;
};

} // namespace zmv::test
