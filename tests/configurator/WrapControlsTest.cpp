// Controls whose long texts wrap: the text is whole at the width the
// control takes, and a new text (from the language file) is laid out anew.

#include "configurator/WrapControls.h"
#include "tests/support/Eventually.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zmv::configurator::ui;

namespace {

const QString kLong = QStringLiteral("Показывать состояние входов 1-8 на индикаторах In1-In8");

// The height the text needs when wrapped at `width`.
int wrappedHeight(const QWidget &w, const QString &text, int width)
{
    return w.fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
}

} // namespace

TEST(WrapControls, CaptionIsWholeWithinItsWrapWidth)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QLabel *caption = WrapCaption(&window, "Caption", kLong, 120);
    layout->addWidget(caption);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_LE(caption->minimumSizeHint().width(), 122 + caption->contentsMargins().left() * 2);
    EXPECT_GE(caption->height(), wrappedHeight(*caption, kLong, caption->contentsRect().width()));
    EXPECT_GT(caption->height(), 2 * caption->fontMetrics().height());
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);

    caption->setText(QStringLiteral("При"));
    EXPECT_EQ(caption->sizeHint().height(),
              caption->fontMetrics().height() + caption->contentsMargins().top() + caption->contentsMargins().bottom());
}

TEST(WrapControls, ListGrowsForItemsAddedLaterAndOpensAsWideAsItsLongestItem)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QComboBox *list = WrapDropDownList(&window, "List", 200);
    layout->addWidget(list);
    layout->addStretch();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int empty = list->height();

    // Filled when the page is entered, as the indication list is.
    list->addItems({QStringLiteral("Коротко"), kLong});
    list->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_GT(list->height(), empty);
    EXPECT_LE(list->width(), window.width());
    EXPECT_LT(list->width(), list->fontMetrics().horizontalAdvance(kLong));

    list->showPopup();
    EXPECT_GE(list->view()->width(), list->fontMetrics().horizontalAdvance(kLong));
    list->hidePopup();
}

TEST(WrapControls, GroupTitleWrapsAboveItsControlsAndANewTitleIsLaidOutAnew)
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    QGroupBox *group = WrapGroup(&window, "Group", QStringLiteral(" Воздействие на реле / выходы "), 140);
    auto *inner = new QVBoxLayout(group);
    auto *first = new QLineEdit(group);
    inner->addWidget(first);
    outer->addWidget(group);
    outer->addStretch();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const int lineHeight = group->fontMetrics().height();
    EXPECT_LT(group->minimumSizeHint().width(), group->fontMetrics().horizontalAdvance(group->title()));
    const int twoLines = first->y();
    EXPECT_GE(twoLines, 2 * lineHeight);

    // A title that fits one line lifts the controls by a line; a longer
    // one pushes them down again. Neither waits for a paint: there is none.
    window.setUpdatesEnabled(false);
    SetGroupTitle(group, QStringLiteral(" Реле "));
    ASSERT_EVENTUALLY(first->y() <= twoLines - lineHeight + 2);
    SetGroupTitle(group, QStringLiteral(" Воздействие на реле / выходы, очень длинный заголовок группы "));
    ASSERT_EVENTUALLY(first->y() >= twoLines + lineHeight - 2);
}
