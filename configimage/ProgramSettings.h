#pragma once

// "ZMVConfig.cfg", the settings file of the configurator: the name of the
// serial port, kept in the program's start directory.

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace zmv::config {

constexpr char kProgramSettingsFileName[] = "ZMVConfig.cfg";
constexpr char kProgramSettingsHeader[] = "[ZMVProgCfg]";
constexpr int kProgramSettingsHeaderSize = 12;
constexpr int kProgramSettingsPortSize = 8; // up to 7 characters and a zero
constexpr int kProgramSettingsSize = 24;
// Never 0: a short file compares against a zero check word.
constexpr std::uint32_t kProgramSettingsCheckWord = 0x4746435A;
static_assert(kProgramSettingsCheckWord != 0);

// The file's full name in the start directory.
QString ProgramSettingsPath(const QString &startDir);

// The port of a start without a usable settings file.
constexpr char kFallbackPortName[] = "COM1";

// Writes the header, the port name (a leading "/dev/" left out) and the check
// word. A name longer than the 7 characters the file holds is not remembered:
// the file gets the fallback port instead. A new file replaces the old one
// only once it is completely written. 0 written, 1 failed.
int SaveProgramSettings(const QString &fileName, const std::string &portName);

// Tells whether a port name read from the file is one the program may open.
using PortNameCheck = std::function<bool(const std::string &name)>;

// 0 accepted, 1 refused or failed. `portName` is set as soon as the port
// field holds a name that `acceptPortName` accepts, even when the check word
// then fails; the caller falls back on "COM1" for any result but 0.
int LoadProgramSettings(const QString &fileName, std::string &portName, const PortNameCheck &acceptPortName);

} // namespace zmv::config
