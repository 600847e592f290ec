#pragma once

// The configuration image: one controller's whole configuration as the
// 23360-byte mirror of four of its flash areas, with the field encodings that
// every page shares. Plain byte code, no widgets.

#include "link/LinkFrame.h"

#include <QString>

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <span>

namespace zmv::config {

static_assert(std::endian::native == std::endian::little, "the image is laid out little-endian");

// ---------------------------------------------------------------------------
// Layout

constexpr int kImageSize = 23360;

// Areas of the image and the flash areas they mirror. Bytes 5302-5303 belong
// to no area and stay zero.
constexpr int kMainConfigOffset = 0;
constexpr int kMainConfigSize = 5292;
constexpr int kModesMemoryOffset = 5292;
constexpr int kModesMemorySize = 10;
constexpr int kSystemParamsOffset = 5304;
constexpr int kSystemParamsSize = 24;
constexpr int kControlPhonesOffset = 5328;
constexpr int kControlPhonesSize = 18032;

// Control-phone area: a header and 500 entries closed by a check byte.
constexpr int kPhoneHeaderSize = 32;
constexpr int kPhoneEntrySize = 36;
constexpr int kPhoneEntryCount = 500;
constexpr int kPhoneEntriesOffset = kControlPhonesOffset + kPhoneHeaderSize; // 5360
constexpr int kPhoneEntryCheckByte = 32;
static_assert(kPhoneHeaderSize + kPhoneEntryCount * kPhoneEntrySize == kControlPhonesSize);

// One area as the device operations move it: flash area number, first image
// byte, length. Every area goes to address 0 of its flash area.
struct AreaView {
    link::FlashArea area;
    int offset;
    int length;
};

constexpr std::array<AreaView, 4> kAreaViews = {{
    {link::faMainConfig, kMainConfigOffset, kMainConfigSize},
    {link::faModesMemory, kModesMemoryOffset, kModesMemorySize},
    {link::faSystemParams, kSystemParamsOffset, kSystemParamsSize},
    {link::faControlPhones, kControlPhonesOffset, kControlPhonesSize},
}};

// nullptr for a flash area the image does not hold (2, 3, 7).
constexpr const AreaView *FindAreaView(int area)
{
    for (const AreaView &view : kAreaViews)
        if (view.area == area)
            return &view;
    return nullptr;
}

// Fields of the main configuration block outside the repeated records.
constexpr int kFormatMarker = 0;          // byte, 1
constexpr int kVersionMarker = 1;         // 8-byte text "v.01.02"
constexpr int kVersionTextOffset = 3;     // the five version characters
constexpr int kVersionTextSize = 5;
constexpr int kGeneralSettings = 12;      // bytes 12-14, page 1
constexpr int kSysPassword = 20;          // 9-byte text
constexpr int kSysPasswordSize = 9;
constexpr int kPIN = 29;                  // 9-byte text
constexpr int kDTMFPass = 38;             // 5-byte text
constexpr int kPassword = 43;             // 9-byte text
constexpr int kSMSCA = 52;                // 16-byte phone text
constexpr int kInputGeneral = 356;        // bytes 356-357, page 16
constexpr int kTimeZone = 2672;           // int8
constexpr int kDSTEnable = 2673;          // bit 0
constexpr int kInfoInputs = 2676;         // u16
constexpr int kInfoOutputs = 2678;        // bits 0-6
constexpr int kBalansReqCMD = 2820;       // 9-byte text
constexpr int kBalansIdWord = 2829;       // 9-byte text
constexpr int kBalansMinVal = 2838;       // u16
constexpr int kReqPeriodH = 2840;         // byte
constexpr int kGprsBlock = 2851;          // 2851-3086, no page
constexpr int kGprsBlockEnd = 3087;
constexpr int kAccessPointName = 2852;    // text up to the user name
constexpr int kGprsUserName = 2885;
constexpr int kGprsPassword = 2902;
constexpr int kGprsShared = 2934;         // four shared GPRS parameter bytes
constexpr int kGprsSharedSize = 4;

// Page 11: mains power, battery, indication (2808-2817), board temperature
// and tamper (2842-2850).
constexpr int kPowerFields = 2808;
constexpr int kIndication = 2817;
constexpr int kTemperatureFields = 2842;

// Page 51: system parameters inside area 5.
constexpr int kCalibration = 5304;        // u32: bits 0-16 CALVAL, bit 17 CALDIR
constexpr int kBatteryType = 5308;        // bit 0
constexpr int kFWUpdateEnable = 5309;     // bit 0
constexpr int kCRCCheckDisable = 5310;    // bit 0

// Repeated records: first byte, size, count.
constexpr int kConnectionRecords = 68;
constexpr int kConnectionRecordSize = 36;
constexpr int kConnectionCount = 8;
constexpr int kInputRecords = 360;
constexpr int kInputRecordSize = 92;
constexpr int kInputCount = 16;
constexpr int kOutputRecords = 1832;
constexpr int kOutputRecordSize = 52;
constexpr int kOutputCount = 7;
constexpr int kScenarioRecords = 2196;
constexpr int kScenarioRecordSize = 34;
constexpr int kScenarioCount = 14;
constexpr int kScenarioWords = 17;
constexpr int kSchedulerRows = 2680;
constexpr int kSchedulerRowSize = 16;
constexpr int kSchedulerRowCount = 8;
constexpr int kPerimeterRecords = 3087;
constexpr int kPerimeterRecordSize = 51;
constexpr int kPerimeterCount = 4;
constexpr int kPerimeterKeyRecords = 3292;
constexpr int kPerimeterKeyRecordSize = 32;
constexpr int kPerimeterKeyCount = 32;
constexpr int kProfileRecords = 4316;
constexpr int kProfileRecordSize = 122;
constexpr int kProfileCount = 8;

static_assert(kConnectionRecords + kConnectionCount * kConnectionRecordSize == kInputGeneral);
static_assert(kInputRecords + kInputCount * kInputRecordSize == kOutputRecords);
static_assert(kOutputRecords + kOutputCount * kOutputRecordSize == kScenarioRecords);
static_assert(kScenarioRecords + kScenarioCount * kScenarioRecordSize == kTimeZone);
static_assert(kSchedulerRows + kSchedulerRowCount * kSchedulerRowSize == kPowerFields);
static_assert(kPerimeterRecords + kPerimeterCount * kPerimeterRecordSize == 3291);
static_assert(kPerimeterKeyRecords + kPerimeterKeyCount * kPerimeterKeyRecordSize == kProfileRecords);
static_assert(kProfileRecords + kProfileCount * kProfileRecordSize == kMainConfigSize);

// clang-format off
constexpr int ConnectionRecordAt(int i) { return kConnectionRecords + kConnectionRecordSize * i; }
constexpr int InputRecordAt(int i) { return kInputRecords + kInputRecordSize * i; } // i = 0 for input 1
constexpr int OutputRecordAt(int n) { return kOutputRecords + kOutputRecordSize * n; }
constexpr int ScenarioRecordAt(int s) { return kScenarioRecords + kScenarioRecordSize * s; }
constexpr int SchedulerRowAt(int j) { return kSchedulerRows + kSchedulerRowSize * j; }
constexpr int PerimeterRecordAt(int p) { return kPerimeterRecords + kPerimeterRecordSize * p; }
constexpr int PerimeterKeyRecordAt(int k) { return kPerimeterKeyRecords + kPerimeterKeyRecordSize * k; }
constexpr int ProfileRecordAt(int l) { return kProfileRecords + kProfileRecordSize * l; }
constexpr int PhoneEntryAt(int i) { return kPhoneEntriesOffset + kPhoneEntrySize * i; }
// clang-format on

// ---------------------------------------------------------------------------
// Shared encodings

// Lists of the combo boxes that store an output number or a reaction.
constexpr int kOutputItems = 7;    // "Реле 1", "Реле 2", "Выход 1" … "Выход 5"
constexpr int kReactionItems = 17; // "нет реакции", "включить", "выключить", "сценарий 1" … "сценарий 14"

// How a text field is cut from its control's text.
enum class TextTrim {
    None,    // as typed
    Both,    // blanks removed at both ends
    Leading, // blanks removed at the start only
};

// A combo box's item index for a stored value: the value itself, or -1 (no
// selection) when it lies beyond the list.
constexpr int ComboIndex(unsigned value, int itemCount)
{
    return value < static_cast<unsigned>(itemCount) ? static_cast<int>(value) : -1;
}

// A combo box's item index as a field of `width` bits: -1 gives all ones.
constexpr unsigned ComboField(int itemIndex, int width)
{
    return static_cast<unsigned>(itemIndex) & ((1u << width) - 1);
}

// Reaction byte: the reaction combo's item index as the whole byte.
constexpr std::uint8_t EncodeReaction(int itemIndex)
{
    return static_cast<std::uint8_t>(ComboField(itemIndex, 8));
}
constexpr int DecodeReaction(std::uint8_t value)
{
    return ComboIndex(value, kReactionItems);
}

// OutputAction: bits 0-2 the output, bits 3-7 the reaction.
constexpr std::uint8_t EncodeOutputAction(int outputItem, int reactionItem)
{
    return static_cast<std::uint8_t>(ComboField(outputItem, 3) | ComboField(reactionItem, 5) << 3);
}
constexpr int OutputActionOutput(std::uint8_t value)
{
    return ComboIndex(value & 7u, kOutputItems);
}
constexpr int OutputActionReaction(std::uint8_t value)
{
    return ComboIndex(value >> 3, kReactionItems);
}

// LanguageCode (2 bits) of `ComboBoxLang` ("Английский", "Русский", the third
// language): the third item is code 3; code 2 also shows the third item.
constexpr unsigned EncodeLanguageCode(int itemIndex)
{
    return itemIndex == 2 ? 3u : ComboField(itemIndex, 2);
}
constexpr int DecodeLanguageCode(unsigned code)
{
    return (code & 3u) == 3u ? 2 : static_cast<int>(code & 3u);
}

class ZMVConfigImage;

// TriStateInputMask: two 16-bit words, A at `offset`, B two bytes above; bit
// k-1 belongs to input k. A = checked or grayed, B = checked. A B bit wins
// over a missing A bit.
void StoreTriStateInputMask(ZMVConfigImage &image, int offset, const std::array<Qt::CheckState, 16> &boxes);
void LoadTriStateInputMask(const ZMVConfigImage &image, int offset, std::array<Qt::CheckState, 16> &boxes);

// Blanks as the trimming of an edit's text sees them.
bool IsTrimmedBlank(QChar c);
QString TrimBlanks(const QString &text, TextTrim trim);

// ---------------------------------------------------------------------------
// The image

class ZMVConfigImage {
public:
    ZMVConfigImage() { bytes_.fill(0); }

    static constexpr int size() { return kImageSize; }
    std::uint8_t *data() { return bytes_.data(); }
    const std::uint8_t *data() const { return bytes_.data(); }
    std::span<std::uint8_t> bytes() { return bytes_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    std::span<std::uint8_t> Area(const AreaView &view) { return std::span(bytes_).subspan(view.offset, view.length); }
    std::span<const std::uint8_t> Area(const AreaView &view) const
    {
        return std::span(bytes_).subspan(view.offset, view.length);
    }

    std::uint8_t &operator[](int offset)
    {
        check(offset, 1);
        return bytes_[offset];
    }
    std::uint8_t operator[](int offset) const
    {
        check(offset, 1);
        return bytes_[offset];
    }

    // Packed bits: `width` bits from bit `first` of the byte at `offset`.
    // Setting masks the value to the width and keeps every other bit.
    unsigned Bits(int offset, int first, int width) const { return ((*this)[offset] >> first) & ((1u << width) - 1); }
    void SetBits(int offset, int first, int width, unsigned value)
    {
        const unsigned mask = ((1u << width) - 1) << first;
        std::uint8_t &b = (*this)[offset];
        b = static_cast<std::uint8_t>((b & ~mask) | ((value << first) & mask));
    }
    bool Bit(int offset, int bit) const { return Bits(offset, bit, 1) != 0; }
    void SetBit(int offset, int bit, bool on) { SetBits(offset, bit, 1, on ? 1u : 0u); }

    std::int8_t Int8(int offset) const { return static_cast<std::int8_t>((*this)[offset]); }
    void SetInt8(int offset, int value) { (*this)[offset] = static_cast<std::uint8_t>(value); }

    std::uint16_t U16(int offset) const
    {
        check(offset, 2);
        return link::Get16(&bytes_[offset]);
    }
    void SetU16(int offset, std::uint16_t value)
    {
        check(offset, 2);
        link::Put16(&bytes_[offset], value);
    }
    std::uint32_t U32(int offset) const
    {
        check(offset, 4);
        return link::Get32(&bytes_[offset]);
    }
    void SetU32(int offset, std::uint32_t value)
    {
        check(offset, 4);
        link::Put32(&bytes_[offset], value);
    }
    float Float32(int offset) const { return std::bit_cast<float>(U32(offset)); }
    void SetFloat32(int offset, float value) { SetU32(offset, std::bit_cast<std::uint32_t>(value)); }

    // Fixed-width Windows-1251 text of `width` bytes: up to the first zero
    // byte, at most width - 1 characters (the last byte always ends it).
    QString Text(int offset, int width) const;
    // Stores `text` after trimming: at most `width` bytes are copied (up to a
    // zero byte), the rest of the field is zero, and so is its last byte.
    void SetText(int offset, int width, const QString &text, TextTrim trim);

    bool operator==(const ZMVConfigImage &other) const = default;

private:
    static void check([[maybe_unused]] int offset, [[maybe_unused]] int count)
    {
        assert(offset >= 0 && count >= 0 && offset <= kImageSize - count);
    }

    std::array<std::uint8_t, kImageSize> bytes_;
};

} // namespace zmv::config
