#pragma once

// Pages 12-15, perimeters 1-4 (`PanelPerimeters`): one 51-byte
// `PerimeterRecord` each, the key table of all 32 `PerimeterKeyRecord`s, the
// perimeter's bits of every input's `PerimeterLinks` and, for perimeters 2-4,
// one bit of byte 2817.

#include "configimage/ZMVConfigImage.h"

#include <QString>

#include <array>

namespace zmv::config {

namespace perimeter {
constexpr int PerimetrName = 0; // 17-byte text
constexpr int PerimDelayARM = 17;
constexpr int ArmInMode = 18;
constexpr int ArmReactions = 19;       // 7 bytes
constexpr int DisarmReactions = 26;    // 7 bytes
constexpr int CountdownReactions = 33; // 7 bytes
constexpr int ArmProfile = 47;
constexpr int DisarmProfile = 48;
constexpr int CountdownProfile = 49;
constexpr int Zero = 50;               // every store writes 0
constexpr int kDelayMax = 240;
constexpr int kProfileItems = 9;       // "Не применять профиль", "Применить профиль 1" … 8
constexpr int RedirectBits = 2817;     // bits 4-6: perimeters 2-4

// Key records, relative to the record's first byte.
constexpr int KeyCode = 0;             // 8 bytes, most significant first
constexpr int KeyUserName = 8;         // 17-byte text
constexpr int KeyPerimRights = 25;     // bit 2p arm, bit 2p+1 observation
constexpr int KeyProfile = 26;         // bits 0-3
} // namespace perimeter

// One row of `StringGridPerimTouch` (row k + 1 for key record k).
struct PerimeterKeyRow {
    QString Code;      // column 1, 16 hexadecimal digits, 16 blanks when empty
    QString UserName;  // column 2
    bool Arm = false;  // column 3 " О" check box, the shown perimeter
    bool Disarm = false; // column 4 " Н" check box
    QString Profile;   // column 5, "-" for none
};

// What the controls of `PanelPerimeters` hold. CheckBoxInputLinkType[0] is
// `CheckBoxInput1LinkType` … [15] `CheckBoxInput16LinkType`; reaction arrays
// follow `ComboBoxPArmToRele1` … `ComboBoxPArmToRele7` and so on.
struct PerimeterPageValues {
    QString ComboBoxPerimetrName;
    int UpDownPerimDelayARM = 0; // position 0-240 (EditPerimDelayARM shows it)
    bool RadioButtonPerimPulsAD = true; // checked at design time
    bool RadioButtonPerimPulsARM = false;
    bool RadioButtonPerimTouchAD = false;
    bool CheckBoxRedirectToOut = false; // perimeters 2-4 only
    std::array<Qt::CheckState, 16> CheckBoxInputLinkType{}; // three-state
    std::array<int, 7> ComboBoxPArmToRele{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, 7> ComboBoxPDisarmToRele{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, 7> ComboBoxPCDtoRele{-1, -1, -1, -1, -1, -1, -1};
    int ComboBoxPArmToProfile = -1;
    int ComboBoxPDisarmToProfile = -1;
    int ComboBoxPCDtoProfile = -1;
    std::array<PerimeterKeyRow, kPerimeterKeyCount> StringGridPerimTouch{}; // rows 1-32
};

// `p` 0-3: perimeter p + 1 (page 12 + p). The store writes all 32 key rows
// into the records in grid row order.
void StorePerimeterPage(ZMVConfigImage &image, int p, PerimeterPageValues &values);
// Zeroes byte 16 of the name and byte 24 of every non-empty key record in the
// image before showing them. An `ArmInMode` other than 0, 2 and 3 leaves the
// radio buttons as they are; for perimeter 1 CheckBoxRedirectToOut is left
// alone.
void LoadPerimeterPage(ZMVConfigImage &image, int p, PerimeterPageValues &values);

// Key code cell: the text trimmed, up to 16 hexadecimal digits, any other
// text 0.
std::uint64_t ParseKeyCode(const QString &text);

// A key slot is free when its code cell holds nothing but blanks: the 16
// blanks of an empty record, or a cell the user cleared.
bool IsFreeKeySlot(const QString &code);

// A key touched at the reader, added to the key table rows.
enum class TouchKeyResult {
    AlreadyListed, // a row holds exactly this code: nothing changes
    Added,         // the first free row took it
    TableFull,     // no row is free
};
struct TouchKeyOutcome {
    TouchKeyResult Result;
    int Row = 0; // key row 1-32 that holds or took the key, 0 when full
};
// A new key takes the first free row with the user name "KEY" and the row
// number, both permissions and no profile.
TouchKeyOutcome AddTouchKey(std::array<PerimeterKeyRow, kPerimeterKeyCount> &rows, const QString &key);

} // namespace zmv::config
