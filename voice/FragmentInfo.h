#pragma once

// The numbers and texts of the voice memory display: the selected
// fragment's duration, the memory bar and the used and free time.

#include "voice/Voicebank.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace zmv {

// One code lasts 0.000125 s (8000 samples per second).
struct FragmentInfo {
    std::uint32_t Count; // codes of the selected slot: the duration
    std::uint32_t Used;  // bank's used codes: the bar's position and the used time
    std::uint32_t Free;  // bank's free codes: the free time
    static constexpr std::uint32_t BarMaximum = VoiceCapacity;
};

FragmentInfo GetFragmentInfo(const VoiceBank &bank, std::uint8_t slot);

// The duration of `codes` codes in seconds, as a general number of 4
// significant digits: fixed notation, rounded half up on the exact value,
// trailing zeros and a bare decimal separator dropped, the locale's decimal
// separator ("0", "0,000125", "261,8" in a Russian locale).
QString FormatSeconds(std::uint32_t codes, const QLocale &locale = QLocale());

// Default words of the display (a language file may replace them).
QString DefaultUsedText();    // "Занято"
QString DefaultFreeText();    // "Свободно"
QString DefaultSecondsText(); // "Сек."

// The duration field: seconds + " " + secondsText.
QString FragmentTimeText(std::uint32_t count, const QString &secondsText, const QLocale &locale = QLocale());
// The memory label: used and free time, four spaces apart.
QString MemoryUseText(std::uint32_t used, std::uint32_t free, const QString &usedText, const QString &freeText,
                      const QString &secondsText, const QLocale &locale = QLocale());

} // namespace zmv
