#pragma once

// Unit Configuration: the factory configuration of the controller as
// constant data, the operations that write it into an image, the space
// remover of telephone numbers and the check byte of the control-phone
// entries.

#include "configimage/FactorySettings.h"
#include "configimage/ZMVConfigImage.h"

#include <array>
#include <cstdint>

namespace zmv::config {

// The factory texts that are settings (FactorySettings.h) must fit their fields.
static_assert(sizeof kFactoryDtmfPassword <= kPassword - kDTMFPass);
static_assert(sizeof kFactorySmsPassword <= 9);
static_assert(sizeof kFactoryAccessPointName <= kGprsUserName - kAccessPointName);
static_assert(sizeof kFactoryGprsUserName <= kGprsPassword - kGprsUserName);
static_assert(sizeof kFactoryGprsPassword <= 4);

// Factory content of area 1.
extern const std::array<std::uint8_t, kMainConfigSize> DefaultMainBlock;
inline constexpr std::array<std::uint8_t, kModesMemorySize> DefaultModesMemory = {0x00, 0x00, 0x40, 0x40, 0x40,
                                                                                  0x40, 0x40, 0x40, 0x40, 0x00};
inline constexpr std::array<std::uint8_t, kSystemParamsSize> DefaultSysParams{};
inline constexpr std::array<std::uint8_t, kPhoneHeaderSize> DefaultPhoneHeader{};
// 24 zero bytes, 8 bytes 0xFF, 4 zero bytes.
// clang-format off
inline constexpr std::array<std::uint8_t, kPhoneEntrySize> DefaultPhoneEntry = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,                         //
    0, 0, 0, 0};
// clang-format on

// All four areas with their factory content; bytes 5302-5303 are not touched.
void BuildFactoryImage(ZMVConfigImage &image);
void LoadDefaultMainBlock(ZMVConfigImage &image);
void LoadDefaultModesMemory(ZMVConfigImage &image);
void LoadDefaultSysParams(ZMVConfigImage &image);
// The header and all 500 entries, each with its check byte.
void LoadDefaultPhoneList(ZMVConfigImage &image);
// Byte 32 of entry i (0-499) := the check byte over the entry's 36 bytes
// taken with byte 32 as zero.
void SetPhoneEntryCheck(ZMVConfigImage &image, int i);
// Copies the four shared GPRS parameter bytes of the factory configuration.
void RestoreGprsSharedDefaults(ZMVConfigImage &image);

// Removes every blank from a 16-byte text field, moving the rest towards the
// start and zero-filling the end; touches only the 16 bytes. Returns 16 minus
// the blanks removed.
int RemoveSpaces16(std::uint8_t *field);

} // namespace zmv::config
