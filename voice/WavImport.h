#pragma once

// Import of a WAV fragment (PCM, 8000 samples per second, 16 bits, mono)
// into one slot of the voice bank, cut to the free voice memory. The import
// tells which message box the window shows; the window only shows it.

#include "platform/FileIo.h"
#include "voice/Voicebank.h"

#include <QString>

#include <cstdint>
#include <filesystem>

namespace zmv {

enum class WavMessage : std::uint8_t {
    None,
    CannotOpen,  // the file cannot be opened
    ReadError,   // shorter than 16 bytes
    WrongFormat, // not a RIFF "WAVEfmt " file, a bad chunk size, no "data", cut short
    NotPcm8000Mono, // a format other than PCM, 8000 samples per second, 16 bits, mono
    MemoryFull,  // no free voice memory: the slot is left empty
    Truncated,   // longer than the free memory: cut to fit, and imported
};

struct WavImportResult {
    WavMessage Message = WavMessage::None;
    // The slot was cleared (and holds the new fragment, whole, cut or
    // empty): the display needs a refresh. False when the file was refused
    // before the slot was touched.
    bool SlotChanged = false;
    // Samples encoded into the slot.
    std::uint32_t Samples = 0;
};

// Checks the file's header, finds its sample data by a byte-wise search for
// "data", clears the slot and encodes the samples into it, bounded by the
// RIFF size, the data size, the free voice memory and the end of the file.
// All sizes are unsigned 32-bit; a RIFF size below 8 leaves a budget of
// almost 4 GiB, so that only the data size and the file's end bound it.
WavImportResult ImportWav(VoiceBank &bank, std::uint8_t slot, ByteReader &file);
WavImportResult ImportWavFile(VoiceBank &bank, std::uint8_t slot, const std::filesystem::path &path);

// Default text and caption of each message box (warning icon, OK button);
// empty for WavMessage::None. The texts hold "\n" line breaks.
QString WavMessageText(WavMessage message);
QString WavMessageCaption(WavMessage message);

} // namespace zmv
