// Every page as a user meets it in the designed window: within the page area
// beside the tree, its items packed at the top with the spare height below,
// and every caption, list, check box, button and group title showing its text
// whole. Each page is checked in every state that its own controls switch
// (a check box that brings a long warning, the sensor types of an input), and
// the whole window once more with a language file, which hides some items.

#include "WindowFixture.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/TextFileBytes.h"

#include "configimage/ProgramSettings.h"
#include "configurator/LanguageFile.h"
#include "configurator/WrapControls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;

namespace {

// Lays out what the last change asked for: each round delivers the layout
// requests that the one before passed up to the parents.
void settle()
{
    for (int round = 0; round < 6; ++round)
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
}

// A name for failure messages: the object names up to the panel.
QString nameOf(const QWidget *widget, const QWidget *panel)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != panel; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
    return parts.join(QLatin1Char('/'));
}

// Inside a list, a spin box or a view: parts that their control places.
bool insideControl(const QWidget *widget, const QWidget *panel)
{
    for (const QWidget *w = widget->parentWidget(); w && w != panel; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
            qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    }
    return false;
}

// The controls of the page that the user sees.
QList<QWidget *> shownControls(const QWidget *panel)
{
    QList<QWidget *> shown;
    for (QWidget *w : panel->findChildren<QWidget *>())
        if (w->isVisibleTo(panel))
            shown << w;
    return shown;
}

bool hasWordWrap(const QWidget *w)
{
    return dynamic_cast<const ui::WrapCheckBox *>(w) || dynamic_cast<const ui::WrapComboBox *>(w);
}

// Where a control draws its text, and what of the text does not fit there
// (empty when all is shown).
struct TextPlace {
    QRect drawn; // in the control's coordinates; empty: the control shows no text
    QString cut;
};

// The text within the rectangle it is drawn in, wrapped where the control
// wraps it.
TextPlace placeText(const QFontMetrics &metrics, const QRect &area, int flags, const QString &text)
{
    const QRect need = metrics.boundingRect(area, flags, text);
    const bool fits = need.width() <= area.width() && need.height() <= area.height();
    return {need, fits ? QString() : text};
}

TextPlace placeOfText(QWidget *w)
{
    QStyle *style = w->style();
    const QFontMetrics metrics = w->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        const int margin = label->margin();
        const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return placeText(metrics, area, flags, label->text());
    }
    if (auto *list = qobject_cast<QComboBox *>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        if (list->isEditable() && list->lineEdit()) {
            const QMargins margins = list->lineEdit()->textMargins();
            field = list->lineEdit()->geometry().marginsRemoved(margins).adjusted(2, 0, -2, 0);
        } else if (hasWordWrap(list)) {
            field.adjust(2, 0, -1, 0);
        } else {
            field.adjust(1, 0, -1, 0);
        }
        // Any item may be the one shown.
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | (hasWordWrap(list) ? Qt::TextWordWrap : 0);
        for (int i = 0; i < list->count(); ++i)
            if (const TextPlace item = placeText(metrics, field, flags, list->itemText(i)); !item.cut.isEmpty())
                return {field, item.cut};
        return {field, QString()};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        int flags = Qt::AlignCenter;
        if (qobject_cast<QCheckBox *>(button)) {
            contents = QStyle::SE_CheckBoxContents;
            flags = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<QRadioButton *>(button)) {
            contents = QStyle::SE_RadioButtonContents;
            flags = Qt::AlignLeft | Qt::AlignVCenter;
        }
        QRect area = style->subElementRect(contents, &option, button);
        if (!button->icon().isNull())
            area.setWidth(area.width() - button->iconSize().width() - 4);
        if (hasWordWrap(button))
            flags |= Qt::TextWordWrap;
        return placeText(metrics, area, flags, button->text());
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (dynamic_cast<ui::WrapGroupBox *>(group)) {
            // The wrapped title is part of what the group asks for.
            const QSize need = group->minimumSizeHint();
            const bool fits = need.width() <= group->width() && need.height() <= group->height();
            return {title.intersected(group->rect()), fits ? QString() : group->title()};
        }
        return {title, group->rect().contains(title) ? QString() : group->title()};
    }
    return {};
}

// The page as it stands is within the page area: no scroll bar either way.
void expectFits(QScrollArea *scroll)
{
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "scrolls sideways";
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "scrolls up and down";
}

bool holdsText(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QGroupBox *>(w);
}

// No caption, list, check box, button or group title cuts its text, none
// lies partly outside the control that holds it, and no control covers
// another's text.
void expectTextsWhole(QWidget *panel)
{
    int texts = 0;
    std::map<QWidget *, QList<QWidget *>> byParent;
    for (QWidget *w : shownControls(panel)) {
        if (!holdsText(w) ||
            (insideControl(w, panel) && !qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractButton *>(w)))
            continue;
        const TextPlace text = placeOfText(w);
        if (!text.drawn.isEmpty())
            ++texts;
        EXPECT_TRUE(text.cut.isEmpty()) << nameOf(w, panel).toStdString() << " cuts \"" << text.cut.toStdString()
                                        << "\" at " << w->width() << " x " << w->height();
        if (!insideControl(w, panel)) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << nameOf(w, panel).toStdString() << " lies partly outside its group";
            byParent[w->parentWidget()] << w;
        }
    }
    EXPECT_GT(texts, 0) << "no text on the page";
    for (const auto &[parent, controls] : byParent) {
        for (QWidget *w : controls) {
            const QRect drawn = placeOfText(w).drawn.translated(w->pos());
            if (drawn.isEmpty())
                continue;
            for (QWidget *other : controls)
                EXPECT_TRUE(other == w || !other->geometry().intersects(drawn))
                    << nameOf(other, panel).toStdString() << " covers the text of " << nameOf(w, panel).toStdString();
        }
    }
}

// The items keep their places at the top whatever the page's height: the
// spare height goes below them, never into gaps between them. Only what is
// meant to grow (a table, a text box) takes more, and moves what lies below.
void expectPackedAtTop(QWidget *panel)
{
    auto placesOf = [panel] {
        std::map<QWidget *, QRect> places;
        for (QWidget *w : shownControls(panel))
            if (!insideControl(w, panel))
                places[w] = QRect(w->mapTo(panel, QPoint(0, 0)), w->size());
        return places;
    };
    const QSize size = panel->size();
    const auto before = placesOf();
    panel->resize(size.width(), size.height() + 150);
    const auto taller = placesOf();
    panel->resize(size);

    QList<QRect> growing;
    for (const auto &[w, place] : before) {
        const bool meantToGrow = qobject_cast<QAbstractScrollArea *>(w) ||
                                 (w->sizePolicy().verticalPolicy() &
                                  (QSizePolicy::ExpandFlag | QSizePolicy::IgnoreFlag));
        if (meantToGrow && taller.at(w).height() > place.height())
            growing << place;
    }
    auto belowGrowing = [&growing](const QRect &place) {
        return std::any_of(growing.begin(), growing.end(), [&place](const QRect &grows) {
            return grows.bottom() < place.top() && grows.left() <= place.right() && place.left() <= grows.right();
        });
    };
    for (const auto &[w, place] : before) {
        if (belowGrowing(place))
            continue;
        EXPECT_EQ(taller.at(w).top(), place.top())
            << nameOf(w, panel).toStdString() << " moves down when the page is taller";
    }
}

void expectWhole(QScrollArea *scroll, QWidget *panel)
{
    settle();
    expectFits(scroll);
    expectTextsWhole(panel);
    expectPackedAtTop(panel);
}

// Every page in turn, then the states that a page's own controls switch.
int checkEveryPage(TForm1 &f)
{
    auto *scroll = f.findChild<QScrollArea *>(QStringLiteral("PageScroll"));
    EXPECT_NE(scroll, nullptr);
    if (!scroll)
        return 0;
    int checked = 0;
    auto trace = [&](int p, const char *state) {
        QWidget *panel = f.PanelOf(p);
        const QSize need = panel->minimumSizeHint();
        return QStringLiteral("page %1 (%2) %3: needs %4 x %5 of %6 x %7")
            .arg(p)
            .arg(panel->objectName())
            .arg(QLatin1String(state))
            .arg(need.width())
            .arg(need.height())
            .arg(scroll->viewport()->width())
            .arg(scroll->viewport()->height())
            .toStdString();
    };
    for (int p = 0; p < kTreePageCount; ++p) {
        f.SelectPage(p);
        settle();
        SCOPED_TRACE(trace(p, "as loaded"));
        QWidget *panel = f.PanelOf(p);
        expectWhole(scroll, panel);
        ++checked;
    }

    // The states that a page's own controls switch, each on its page.
    struct State {
        std::string what;
        int page;
        std::function<void()> change;
    };
    std::vector<State> states = {
        {.what = "with the administrative password's warning",
         .page = 1,
         .change =
             [&f] {
                 QCheckBox *password = f.Panel1->CheckBoxSysPassword;
                 if (!password->isChecked())
                     QTest::mouseClick(password, Qt::LeftButton, {}, QPoint(8, password->height() / 2));
                 EXPECT_TRUE(password->isChecked());
                 EXPECT_FALSE(f.Panel1->LabelSharedParWarningMsg->text().isEmpty());
             }},
        {.what = "with the parameter lists of two tasks",
         .page = 10,
         .change =
             [&f] {
                 ClockPage *clock = f.Panel2;
                 for (auto [row, action] : {std::pair{1, 1}, std::pair{2, 3}}) {
                     clock->CellCombo(12, row)->setCurrentIndex(action);
                     clock->ComboBoxActionGrChange(row);
                     EXPECT_TRUE(clock->CellCombo(13, row)->isVisibleTo(clock)) << "row " << row;
                 }
             }},
        {.what = "without a temperature reading",
         .page = 11,
         .change = [&f] { f.Live().ShowModemTemperature(25, false); }},
        {.what = "with a temperature reading", .page = 11, .change = [&f] { f.Live().ShowModemTemperature(25, true); }},
    };
    // Each sensor type shows or hides the scale and the unit button.
    for (int page : {17, 32}) {
        for (int type = 0; type < f.Panel6->ComboBoxSensType->count(); ++type) {
            states.push_back({.what = "sensor type " + std::to_string(type), .page = page, .change = [&f, type] {
                                  f.Panel6->ComboBoxSensType->setCurrentIndex(type);
                                  f.Panel6->ComboBoxSensTypeChange();
                              }});
        }
    }
    for (const State &state : states) {
        f.SelectPage(state.page);
        state.change();
        settle();
        SCOPED_TRACE(trace(state.page, state.what.c_str()));
        expectWhole(scroll, f.PanelOf(state.page));
    }
    return checked;
}

class PageLayout : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        NameAnAbsentPort();
    }
};

} // namespace

TEST_F(PageLayout, EveryPageFitsThePageAreaWithoutScrolling)
{
    TForm1 &f = Start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(checkEveryPage(f), kTreePageCount);
}

// A language file hides the relay and output pages' source list, the balance
// presets and a label of the status page: every page still fits, shows its
// texts whole and keeps its items packed at the top.
TEST_F(PageLayout, EveryPageFitsThePageAreaWithAFullLanguageFile)
{
    const QStringList lines = [this] {
        TForm1 &builtIn = Start();
        return LanguageLinesOf(builtIn, builtIn.Texts);
    }();
    form.reset();
    zmv::test::WriteBytes(Path(QStringLiteral("lng.txt")), zmv::test::TextFileBytes(lines));
    TForm1 &f = Start();
    ASSERT_TRUE(f.Panel9->GroupBoxRsOutsStimulus->isHidden()) << "the language file was not used";
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(checkEveryPage(f), kTreePageCount);
}
