/*
 * Stores and loads one profile record of the image: its name text, seven output reactions and
 * sixteen rows, each with a use bit and an upper and a lower barrier word. Row i's two bars follow
 * an order rule that keeps the upper bar at or above the lower one. When a rule moves the other
 * bar, it runs that bar's rule in turn, as a change event would. The load sets the upper bar and
 * runs its rule before it sets the lower bar.
 */
#include "configimage/ProfilePage.h"

#include "configimage/InputPage.h"

#include <algorithm>

namespace zmv::config {

using namespace profile;

namespace {

// Clamps to 0..kBarrierMax and reports whether the position actually moved; a false result is what
// stops the two rules from calling each other again.
bool setBar(int &position, int value)
{
    value = std::clamp(value, 0, input::kBarrierMax);
    if (value == position)
        return false;
    position = value;
    return true;
}

} // namespace

void ProfileInputHiRule(ProfilePageValues &v, int i)
{
    // Example: upper 100, lower 300 lowers the lower bar to 100; its rule then finds 100 < 100
    // false and stops.
    if (v.ProfileInputHiBar[i] < v.ProfileInputLoBar[i] && setBar(v.ProfileInputLoBar[i], v.ProfileInputHiBar[i]))
        ProfileInputLoRule(v, i);
}

void ProfileInputLoRule(ProfilePageValues &v, int i)
{
    if (v.ProfileInputHiBar[i] < v.ProfileInputLoBar[i] && setBar(v.ProfileInputHiBar[i], v.ProfileInputLoBar[i]))
        ProfileInputHiRule(v, i);
}

void StoreProfilePage(ZMVConfigImage &image, int l, ProfilePageValues &v)
{
    const int r = ProfileRecordAt(l);
    image.SetText(r + ProfileName, input::kTextSize, v.ComboBoxProfileName, TextTrim::None);
    for (int o = 0; o < kOutputItems; ++o)
        image[r + ProfileReactions + o] = EncodeReaction(v.ComboBoxProfileToR[o]);
    for (int i = 0; i < kRows; ++i) {
        const int row = r + Rows + kRowSize * i;
        image.SetBit(row + RowUses, 0, v.ProfileInputUsed[i]);
        image.SetU16(row + RowHiBarrier,
                     static_cast<std::uint16_t>(std::clamp(v.ProfileInputHiBar[i], 0, input::kBarrierMax)));
        image.SetU16(row + RowLoBarrier,
                     static_cast<std::uint16_t>(std::clamp(v.ProfileInputLoBar[i], 0, input::kBarrierMax)));
    }
}

void LoadProfilePage(ZMVConfigImage &image, int l, ProfilePageValues &v)
{
    const int r = ProfileRecordAt(l);
    // Writes into the image itself, not a copy, so the name read back always has a zero in its
    // 17th byte.
    image[r + ProfileName + input::kTextSize - 1] = 0;
    v.ComboBoxProfileName = image.Text(r + ProfileName, input::kTextSize);
    for (int o = 0; o < kOutputItems; ++o)
        v.ComboBoxProfileToR[o] = DecodeReaction(image[r + ProfileReactions + o]);
    for (int i = 0; i < kRows; ++i) {
        const int row = r + Rows + kRowSize * i;
        v.ProfileInputUsed[i] = image.Bit(row + RowUses, 0);
        // Upper bar first, then the lower one; each runs its order rule.
        setBar(v.ProfileInputHiBar[i], image.U16(row + RowHiBarrier));
        ProfileInputHiRule(v, i);
        setBar(v.ProfileInputLoBar[i], image.U16(row + RowLoBarrier));
        ProfileInputLoRule(v, i);
    }
}

} // namespace zmv::config
