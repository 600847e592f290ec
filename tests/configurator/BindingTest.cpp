/*
 * Tests Binder, which with Way::Load copies a variable into a widget and with Way::Store copies
 * the widget's state back into the same variable. Each test loads and then stores, checking round
 * trips for a list index, sixteen three-state boxes driven by two mask words, a single three-state
 * box, an editable list's text and a table cell.
 */
#include "configurator/Binding.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zmv::configurator;

TEST(Binder, ListIndexOutsideTheListLeavesNoSelection)
{
    QComboBox box;
    box.addItems({"a", "b", "c"});
    int value = 2;
    // An index past the last item clears the selection rather than keeping the previous one.
    Binder(Way::Load).Index(&box, value);
    EXPECT_EQ(box.currentIndex(), 2);
    value = 7;
    Binder(Way::Load).Index(&box, value);
    EXPECT_EQ(box.currentIndex(), -1);
    value = 0;
    Binder(Way::Store).Index(&box, value);
    EXPECT_EQ(value, -1); // nothing selected stores -1, the codec masks it
    std::uint8_t small = 1;
    // A uint8_t variable binds the same way an int does.
    Binder(Way::Load).Index(&box, small);
    Binder(Way::Store).Index(&box, small);
    EXPECT_EQ(small, 1);
}

TEST(Binder, InputMaskWordsAndTheLoadOrder)
{
    std::vector<std::unique_ptr<QCheckBox>> owned;
    std::array<QCheckBox *, 16> boxes{};
    for (auto &b : boxes) {
        owned.push_back(std::make_unique<QCheckBox>());
        b = owned.back().get();
        b->setTristate(true);
    }
    // Box 1 grayed, box 2 checked, box 16 with only its B bit set.
    std::uint16_t a = 0x0003, b = 0x8002;
    // Box i reads bit i of both words: A alone gives partly checked, A with B gives checked, and B
    // alone also gives checked.
    Binder(Way::Load).InputMask(boxes, a, b);
    EXPECT_EQ(boxes[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(boxes[1]->checkState(), Qt::Checked);
    EXPECT_EQ(boxes[15]->checkState(), Qt::Checked);
    EXPECT_EQ(boxes[2]->checkState(), Qt::Unchecked);
    Binder(Way::Store).InputMask(boxes, a, b);
    EXPECT_EQ(a, 0x8003); // a B bit without its A bit comes back with both
    EXPECT_EQ(b, 0x8002);
}

TEST(Binder, ThreeStateBoxesAndTexts)
{
    QCheckBox box;
    box.setTristate(true);
    for (int value : {0, 1, 2, 3}) {
        int v = value;
        Binder(Way::Load).State(&box, v);
        Binder(Way::Store).State(&box, v);
        // Values 0 to 2 come back unchanged; a loaded 3 is stored back as 0.
        EXPECT_EQ(v, value == 3 ? 0 : value);
    }
    QComboBox editable;
    editable.setEditable(true);
    QString text = QStringLiteral("ДВЕРЬ ");
    Binder(Way::Load).Text(&editable, text);
    QString back;
    Binder(Way::Store).Text(&editable, back);
    // The trailing space survives the round trip through the editable list.
    EXPECT_EQ(back, QStringLiteral("ДВЕРЬ "));

    QTableWidget grid(2, 2);
    QString cell = QStringLiteral("07:05");
    Binder(Way::Load).Cell(&grid, 1, 1, cell);
    QString read;
    Binder(Way::Store).Cell(&grid, 1, 1, read);
    EXPECT_EQ(read, cell);
    // A cell that was never loaded has no item, and storing it gives an empty text.
    Binder(Way::Store).Cell(&grid, 0, 0, read);
    EXPECT_TRUE(read.isEmpty());
}
