/*
 * Builds the factory content of area 1 at compile time and copies it and the other factory tables
 * into an image. makeDefaultMainBlock fills a zeroed Block through the constexpr put helpers;
 * because kDefaultMainBlock is constexpr, the whole construction, cp1251 included, is evaluated by
 * the compiler, and DefaultMainBlock is the linkable copy the header declares. Each Load function
 * copies one constant table into its area; BuildFactoryImage runs all four, and the phone list
 * also receives a computed check byte per entry.
 */
#include "configimage/Configuration.h"

#include "link/LinkFrame.h"

#include <cstring>
#include <memory>
#include <new>
#include <string_view>

namespace zmv::config {
namespace {

using Block = std::array<std::uint8_t, kMainConfigSize>;

// Windows-1251 byte of a character of the factory texts (ASCII and the
// Russian alphabet); anything else stops the compilation.
constexpr std::uint8_t cp1251(char16_t c)
{
    if (c < 0x80)
        return static_cast<std::uint8_t>(c);
    // The letters А-я form one contiguous run in both encodings: 'В' (U+0412) is two past 'А' and
    // gives 0xC2, 'я' gives 0xFF. Ё and ё lie outside the run and are mapped separately.
    if (c >= u'А' && c <= u'я')
        return static_cast<std::uint8_t>(0xC0 + (c - u'А'));
    if (c == u'Ё')
        return 0xA8;
    if (c == u'ё')
        return 0xB8;
    throw "character without a factory encoding";
}

// One byte per character, with no terminator and no bounds check; the end of each text stays zero
// from the Block{} initialisation.
constexpr void putText(Block &b, int offset, std::u16string_view text)
{
    for (char16_t c : text)
        b[offset++] = cp1251(c);
}

constexpr void putAscii(Block &b, int offset, std::string_view text)
{
    for (char c : text)
        b[offset++] = static_cast<std::uint8_t>(c);
}

// Little-endian: 1365 (0x0555) becomes 0x55 then 0x05.
constexpr void put16(Block &b, int offset, std::uint16_t value)
{
    b[offset] = static_cast<std::uint8_t>(value);
    b[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void put32(Block &b, int offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Appends a single digit, so number must be 0-9: stem "ВХОД" with 3 gives "ВХОД3".
constexpr void putNumberedText(Block &b, int offset, std::u16string_view stem, int number)
{
    putText(b, offset, stem);
    b[offset + static_cast<int>(stem.size())] = static_cast<std::uint8_t>('0' + number);
}

constexpr Block makeDefaultMainBlock()
{
    Block b{};
    b[kFormatMarker] = 1;
    putAscii(b, kVersionMarker, "v.01.02");
    b[12] = 0x39; // pause 10 s, confirm SMS commands, SMS and DTMF control from listed phones only
    b[13] = 0x1F; // outdated after 30 minutes, V.110
    b[14] = 1;    // Modbus address
    putAscii(b, kDTMFPass, kFactoryDtmfPassword);
    putAscii(b, kPassword, kFactorySmsPassword);

    for (int i = 0; i < kConnectionCount; ++i) {
        const int r = ConnectionRecordAt(i);
        // 4 * i puts i into bits 2-5, the GroupNum field of the Transport byte at record offset
        // 16, and leaves TransportPriority bits 0-1 zero.
        b[r + 16] = static_cast<std::uint8_t>(4 * i); // group i + 1
        b[r + 17] = 0x09;
        b[r + 28] = 0x09;
        b[r + 29] = 0x05; // "Русский", user shown by name
    }

    b[kInputGeneral] = 0x07;
    for (int k = 0; k < kInputCount; ++k) {
        const int r = InputRecordAt(k);
        if (k + 1 < 10) {
            putNumberedText(b, r, u"ВХОД", k + 1);
        } else {
            putText(b, r, u"ВХОД1");
            b[r + 5] = static_cast<std::uint8_t>('0' + (k + 1) % 10);
        }
        putText(b, r + 17, u"АКТИВЕН");
        putText(b, r + 34, u"НЕАКТИВЕН");
        b[r + 52] = 0x22;
        b[r + 54] = 0x40;
        b[r + 55] = 0x02;
        put16(b, r + 58, 1365);
        put16(b, r + 60, 2730);
        b[r + 63] = 0x02;
        put32(b, r + 68, 0x00000000); // 0.0f
        put32(b, r + 72, 0x41200000); // 10.0f
    }

    for (int n = 0; n < kOutputCount; ++n) {
        const int r = OutputRecordAt(n);
        // The first two outputs are relays; numbering of the others restarts at 1, so n = 2 gives
        // "ВЫХОД1".
        if (n < 2)
            putNumberedText(b, r, u"РЕЛЕ", n + 1);
        else
            putNumberedText(b, r, u"ВЫХОД", n - 1);
        putText(b, r + 17, u"ВКЛ");
        putText(b, r + 34, u"ВЫКЛ");
        b[r + 51] = 0xA0;
    }

    // Rows shorter than five words are zero-filled by aggregate initialisation; all five words of
    // each scenario are written.
    constexpr std::uint16_t scenarios[kScenarioCount][5] = {
        {0x0000, 0x8001, 0x0001},
        {0x0000, 0x8002, 0x0002, 0x8002, 0x0002},
        {0x0000, 0x8005, 0x0005, 0x800A, 0x000A},
        {0x0001, 0x8002, 0x0002, 0x8002},
        {0x0001, 0x0001, 0x8001, 0x0002, 0x8000},
        {0x0000, 0x8002, 0x0003},
        {0x0001, 0x8005},
        {0x0001, 0x8001, 0x0000, 0x8000},
        {0x0001, 0x8001, 0x0000, 0x8000},
        {0x0001, 0x8001, 0x0000, 0x8000},
        {0x0001, 0x8001, 0x0000, 0x8000},
        {0x0001, 0x8001, 0x0000, 0x8000},
        {0x0001, 0x8001, 0x0000, 0x8000},
        {0x0001, 0x8001, 0x0000, 0x8000},
    };
    for (int s = 0; s < kScenarioCount; ++s)
        for (int w = 0; w < 5; ++w)
            put16(b, ScenarioRecordAt(s) + 2 * w, scenarios[s][w]);

    b[kTimeZone] = 4;
    b[2808] = 0xC9;
    b[2812] = 0x94;
    b[2813] = 0xA8;
    b[2817] = 0x04;
    b[2842] = 1;
    b[2843] = static_cast<std::uint8_t>(-25);
    b[2844] = 60;
    b[2845] = static_cast<std::uint8_t>(-20);
    b[2847] = static_cast<std::uint8_t>(-15);
    b[2849] = 1;

    putAscii(b, kAccessPointName, kFactoryAccessPointName);
    putAscii(b, kGprsUserName, kFactoryGprsUserName);
    putAscii(b, kGprsPassword, kFactoryGprsPassword);
    b[2934] = 0xFF;
    b[2935] = 0x1B;
    b[2936] = 0x03;
    b[2937] = 0x03;
    b[2980] = 0x90;
    b[3024] = 0x90;
    b[3068] = 0x90;
    b[3080] = 0x10;
    b[3081] = 0x0E;
    b[3082] = 0x64;
    b[3084] = 0x3C;

    for (int p = 0; p < kPerimeterCount; ++p)
        putNumberedText(b, PerimeterRecordAt(p), u"ПЕРИМЕТР", p + 1);

    for (int l = 0; l < kProfileCount; ++l) {
        const int r = ProfileRecordAt(l);
        if (l == 0)
            putText(b, r, u"КОМФОРТ");
        else if (l == 1)
            putText(b, r, u"ЭКОНОМ");
        else
            putNumberedText(b, r, u"ПРОФИЛЬ", l + 1);
        // Sixteen pairs of 16-bit words at a 6-byte stride from r + 20; the two bytes after each
        // pair stay zero.
        for (int j = 0; j < 16; ++j) {
            put16(b, r + 20 + 6 * j, 1365);
            put16(b, r + 22 + 6 * j, 2730);
        }
    }
    return b;
}

constexpr Block kDefaultMainBlock = makeDefaultMainBlock();

} // namespace

// Copy with external linkage for the extern declaration in the header, initialised from the
// compile-time block.
const std::array<std::uint8_t, kMainConfigSize> DefaultMainBlock = kDefaultMainBlock;

void BuildFactoryImage(ZMVConfigImage &image)
{
    LoadDefaultMainBlock(image);
    LoadDefaultModesMemory(image);
    LoadDefaultSysParams(image);
    LoadDefaultPhoneList(image);
}

void LoadDefaultMainBlock(ZMVConfigImage &image)
{
    std::memcpy(image.data() + kMainConfigOffset, DefaultMainBlock.data(), kMainConfigSize);
}

void LoadDefaultModesMemory(ZMVConfigImage &image)
{
    std::memcpy(image.data() + kModesMemoryOffset, DefaultModesMemory.data(), kModesMemorySize);
}

void LoadDefaultSysParams(ZMVConfigImage &image)
{
    std::memcpy(image.data() + kSystemParamsOffset, DefaultSysParams.data(), kSystemParamsSize);
}

void LoadDefaultPhoneList(ZMVConfigImage &image)
{
    std::memcpy(image.data() + kControlPhonesOffset, DefaultPhoneHeader.data(), kPhoneHeaderSize);
    for (int i = 0; i < kPhoneEntryCount; ++i) {
        std::memcpy(image.data() + PhoneEntryAt(i), DefaultPhoneEntry.data(), kPhoneEntrySize);
        // The check byte is set after the copy because it covers the entry's own bytes.
        SetPhoneEntryCheck(image, i);
    }
}

void SetPhoneEntryCheck(ZMVConfigImage &image, int i)
{
    // An index outside the entry range writes nothing.
    if (i < 0 || i >= kPhoneEntryCount)
        return;
    std::uint8_t *entry = image.data() + PhoneEntryAt(i);
    // Clearing the check byte first makes the sum independent of its old value, so a reader can
    // verify an entry by zeroing byte 32 and recomputing.
    entry[kPhoneEntryCheckByte] = 0;
    entry[kPhoneEntryCheckByte] = link::Checksum(entry, kPhoneEntrySize);
}

void RestoreGprsSharedDefaults(ZMVConfigImage &image)
{
    // The factory image is built on the heap; if allocation fails the image is left unchanged.
    const std::unique_ptr<ZMVConfigImage> factory(new (std::nothrow) ZMVConfigImage);
    if (!factory)
        return;
    BuildFactoryImage(*factory);
    std::memcpy(image.data() + kGprsShared, factory->data() + kGprsShared, kGprsSharedSize);
}

// Compacts in place: a field "8 900 1" followed by blanks keeps "89001", zero-fills the other 11
// bytes and returns 5. Only the space character is removed.
int RemoveSpaces16(std::uint8_t *field)
{
    constexpr int kWidth = 16;
    int kept = 0;
    for (int i = 0; i < kWidth; ++i)
        if (field[i] != ' ')
            field[kept++] = field[i];
    std::memset(field + kept, 0, kWidth - kept);
    return kept;
}

} // namespace zmv::config
