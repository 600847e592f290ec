#pragma once

// "sld.cfg": the voice programmer's settings, 29 bytes: the header
// "[PhraseStoreComposerCfg]", the port number 1..8 (COM1..COM8) and a check
// word.

#include <QString>

#include <cstdint>
#include <string>

namespace zmv::voice {

constexpr char kVoiceSettingsHeader[] = "[PhraseStoreComposerCfg]";
constexpr int kVoiceSettingsHeaderSize = 24;
constexpr int kVoiceSettingsFileSize = 29;
// Any constant would do, as long as writer and reader agree; never 0, which
// would let a file cut short pass.
constexpr std::uint32_t kVoiceSettingsCheckWord = 0x31564D5Au;

// The byte the file keeps for a port name: its number for "COM1".."COM8"
// exactly, 2 for any other name.
std::uint8_t VoiceSettingsPortByte(const std::string &portName);

// 0 written, 1 failed. A failed write leaves an older file as it was.
int SaveVoiceSettings(const QString &path, const std::string &portName);

// 0 accepted, 1 not. A port byte of 1..8 sets portName to "COM1".."COM8"
// even when a later check fails (the caller then picks its own default);
// any other byte leaves portName alone.
int LoadVoiceSettings(const QString &path, std::string &portName);

} // namespace zmv::voice
