#pragma once

// Pages 43-50, profiles 1-8 (`PanelProfile`): one 122-byte `ProfileRecord`
// each, with 16 rows of input barriers.

#include "configimage/ZMVConfigImage.h"

#include <QString>

#include <array>

namespace zmv::config {

namespace profile {
constexpr int ProfileName = 0;  // 17-byte text
constexpr int Rows = 18;        // row i at 18 + 6i
constexpr int kRowSize = 6;
constexpr int RowUses = 0;      // bit 0 ProfileUsesInput
constexpr int RowLoBarrier = 2; // u16
constexpr int RowHiBarrier = 4; // u16
constexpr int ProfileReactions = 114; // 7 bytes
constexpr int kRows = 16;
} // namespace profile

// What the controls of `PanelProfile` hold. The row arrays are named after
// the window's arrays of run-time controls (`TForm1::ProfileInputUsed` …);
// ComboBoxProfileToR[0] is `ComboBoxProfileToR1`.
struct ProfilePageValues {
    QString ComboBoxProfileName;
    std::array<int, 7> ComboBoxProfileToR{-1, -1, -1, -1, -1, -1, -1};
    std::array<bool, profile::kRows> ProfileInputUsed{};
    std::array<int, profile::kRows> ProfileInputHiBar{}; // 0-4095
    std::array<int, profile::kRows> ProfileInputLoBar{}; // 0-4095
};

// `l` 0-7: profile l + 1 (page 43 + l).
void StoreProfilePage(ZMVConfigImage &image, int l, ProfilePageValues &values);
// Zeroes byte 16 of the name in the image before showing it. The bars of each
// row come out as the rows show them (upper raised to a higher lower one).
// The row labels are the window's.
void LoadProfilePage(ZMVConfigImage &image, int l, ProfilePageValues &values);

// The order rule of row i's bars, run when its upper (lower) bar changed.
void ProfileInputHiRule(ProfilePageValues &values, int i);
void ProfileInputLoRule(ProfilePageValues &values, int i);

} // namespace zmv::config
