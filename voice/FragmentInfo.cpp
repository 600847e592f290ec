/*
 * Works out the numbers and texts of the voice memory display. GetFragmentInfo collects the slot's
 * code count and the bank's used and free counts. FormatSeconds turns a code count into seconds
 * using integer microseconds only, so no floating-point rounding is involved. FragmentTimeText and
 * MemoryUseText join its results with the caller's words and locale.
 */
#include "voice/FragmentInfo.h"

namespace zmv {

FragmentInfo GetFragmentInfo(const VoiceBank &bank, std::uint8_t slot)
{
    // A slot number past the last slot gives a Count of 0, while the used and free counts still
    // come from the bank.
    return {slot < kVoiceSlotCount ? bank.Slot(slot).Count : 0, bank.UsedSamples(), bank.FreeSamples()};
}

QString FormatSeconds(std::uint32_t codes, const QLocale &locale)
{
    // Exact in microseconds: one code is 125 us.
    std::uint64_t micro = static_cast<std::uint64_t>(codes) * 125;
    // power becomes the scale of the digits beyond the first four. For 2094136 codes, 261,767,000
    // us is divided five times down to 2617, so power is 100000.
    std::uint64_t power = 1;
    for (std::uint64_t rest = micro; rest >= 10000; rest /= 10)
        power *= 10;
    if (power > 1) {
        const std::uint64_t kept = micro / power;
        const std::uint64_t dropped = micro % power;
        // Rounds half up. Here 2617 with 67000 dropped rounds up to 2618, giving 261,800,000. For
        // 8004 codes, 1,000,500 us rounds to 1,001,000.
        micro = (kept + (2 * dropped >= power ? 1 : 0)) * power;
    }
    QString text = QString::number(micro / 1000000);
    std::uint64_t fraction = micro % 1000000;
    if (fraction != 0) {
        // The fraction is padded to six digits and its trailing zeros removed: 125 gives "000125",
        // and 800000 gives "8".
        QString digits = QStringLiteral("%1").arg(fraction, 6, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        // The separator is added only for a non-zero fraction, so whole seconds print with no
        // separator.
        text += locale.decimalPoint() + digits;
    }
    return text;
}

QString DefaultUsedText()
{
    return QStringLiteral("Занято");
}

QString DefaultFreeText()
{
    return QStringLiteral("Свободно");
}

QString DefaultSecondsText()
{
    return QStringLiteral("Сек.");
}

QString FragmentTimeText(std::uint32_t count, const QString &secondsText, const QLocale &locale)
{
    return FormatSeconds(count, locale) + QLatin1Char(' ') + secondsText;
}

QString MemoryUseText(std::uint32_t used, std::uint32_t free, const QString &usedText, const QString &freeText,
                      const QString &secondsText, const QLocale &locale)
{
    return usedText + QStringLiteral(": ") + FormatSeconds(used, locale) + QLatin1Char(' ') + secondsText +
           QStringLiteral("    ") + freeText + QStringLiteral(": ") + FormatSeconds(free, locale) + QLatin1Char(' ') +
           secondsText;
}

} // namespace zmv
