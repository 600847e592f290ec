/*
 * Builds the widget trees of the configurator's perimeter, input, output, scenario and profile
 * pages and of the arming input panel. Each constructor makes its controls through the shared
 * factory helpers, keeps pointers in the page's public members and arranges them with Qt layouts;
 * apart from the perimeter key table's scroll hookup no signals are connected here. Two local
 * helpers serve several pages: reactionGroup lays out seven output reaction lists, and
 * boardPicture paints a terminal diagram. The perimeter page and the arming panel build key tables
 * of the same row count, PerimeterPage::kKeyRows.
 */
#include "configurator/Controls.h"
#include "configurator/Texts.h"
#include "configurator/pages/Pages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

namespace {

// Seven reaction lists labelled by output in a group box; the output labels
// carry the given names, if any.
using OutputLabelNames = std::array<const char *, 7>;
// Each output o (0-6) sits on row o / columns, its label at grid column (o % columns) * 2 and its
// list just right of it. With columns = 2, output 5 lands on row 2, columns 2 and 3; with columns
// = 1 the lists fill rows 0-6 and leave row 7 free for a caller's extra widget. The default
// labelNames leaves all seven name pointers null.
QGroupBox *reactionGroup(QWidget *parent, const char *name, const QString &caption, const char *prefix,
                         Combos<7> &combos, int columns, const OutputLabelNames &labelNames = {})
{
    auto *group = Group(parent, name, caption);
    auto *grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    // OutputItems must yield at least seven captions, as it is indexed 0-6.
    const QStringList outputs = OutputItems();
    for (int o = 0; o < 7; ++o) {
        // Each list is named prefix plus the 1-based output number and filled with the same
        // ReactionItems entries.
        combos[o] = DropDownList(group, Numbered(prefix, o + 1).constData(), ReactionItems());
        // Keeps every list wide enough for 11 characters whatever item is current.
        combos[o]->setMinimumContentsLength(11);
        const int row = o / columns;
        const int column = (o % columns) * 2;
        grid->addWidget(Label(group, labelNames[o], outputs[o]), row, column);
        grid->addWidget(combos[o], row, column + 1);
    }
    return group;
}

// A simple terminal diagram of the controller with its expansion board.
QLabel *boardPicture(QWidget *parent, const char *name, bool inputs)
{
    // The 420x150 canvas holds the controller box at x 10-250 and the expansion board at x
    // 270-410, with terminal squares along the top edge of each and captions above them.
    QPixmap pixmap(420, 150);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.setBrush(QColor(225, 235, 245));
    painter.drawRoundedRect(10, 30, 240, 100, 6, 6);
    painter.setBrush(QColor(235, 245, 225));
    painter.drawRoundedRect(270, 30, 140, 100, 6, 6);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 70, 240, 30), Qt::AlignCenter, QStringLiteral("ZMV640"));
    painter.drawText(QRect(270, 70, 140, 30), Qt::AlignCenter, QStringLiteral("KD207"));
    // Inputs draw eight controller terminals In1-In8; outputs draw five, the first two labelled R1
    // and R2 and the rest O1-O3 by i - 1, so i = 2 gives O1 and i = 4 gives O3. Terminals step 28
    // px, so the eighth ends at x 232, inside the box.
    const int count = inputs ? 8 : 5;
    for (int i = 0; i < count; ++i) {
        painter.drawRect(20 + i * 28, 18, 16, 12);
        painter.drawText(QRect(14 + i * 28, 2, 28, 14), Qt::AlignCenter,
                         inputs ? QStringLiteral("In%1").arg(i + 1)
                                : (i < 2 ? QStringLiteral("R%1").arg(i + 1) : QStringLiteral("O%1").arg(i - 1)));
    }
    // The expansion board gets eight small terminals for inputs or three for outputs, stepped 16
    // px; the eighth ends at x 400, inside its right edge at 410.
    const int extra = inputs ? 8 : 3;
    for (int i = 0; i < extra; ++i) {
        painter.drawRect(276 + i * 16, 18, 12, 12);
    }
    painter.drawText(QRect(270, 2, 140, 14), Qt::AlignCenter,
                     inputs ? QStringLiteral("In9-In16") : QStringLiteral("O3-O5"));
    // The painter is ended before the pixmap goes to the label so all drawing on it is finished.
    painter.end();
    auto *label = Label(parent, name, QString());
    label->setPixmap(pixmap);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

} // namespace

// Pages 12-15 ----------------------------------------------------------------

PerimeterPage::PerimeterPage(QWidget *parent) : PagePanel("PanelPerimeters", parent)
{
    // The page grid has two columns: settings on the left in column 0, which takes the extra
    // width, the key table on the right spanning rows 1-2, then the reaction groups and the
    // description label across both columns in rows 3 and 4.
    Title = TitleLabel(this, "Label163");
    auto *page = new QGridLayout(this);
    page->setVerticalSpacing(3);
    page->addWidget(Title, 0, 0, 1, 2);

    auto *left = new QVBoxLayout;
    left->setSpacing(3);
    page->addLayout(left, 1, 0);
    auto *name = new QGridLayout;
    ComboBoxPerimetrName = DropDown(this, "ComboBoxPerimetrName",
                                    {QStringLiteral("ПЕРИМЕТР1"), QStringLiteral("ПЕРИМЕТР2"),
                                     QStringLiteral("ПЕРИМЕТР3"), QStringLiteral("ПЕРИМЕТР4")},
                                    QStringLiteral("P1"), 16);
    // Arming delay in seconds, 0-240; EditPerimDelayARM is the spin box's own embedded line edit,
    // found as its child rather than made separately.
    UpDownPerimDelayARM = UpDown(this, "UpDownPerimDelayARM", "EditPerimDelayARM", 0, 240);
    EditPerimDelayARM = UpDownPerimDelayARM->findChild<QLineEdit *>();
    name->addWidget(Label(this, "Label164", QStringLiteral("Имя")), 0, 0);
    name->addWidget(ComboBoxPerimetrName, 0, 1);
    name->addWidget(Label(this, nullptr, QStringLiteral("Задержка постановки, сек.")), 1, 0);
    name->addWidget(UpDownPerimDelayARM, 1, 1);
    left->addLayout(name);

    GroupBox46 = Group(this, "GroupBox46", QStringLiteral(" Режим входа [Arm In] "));
    auto *arm = new QVBoxLayout(GroupBox46);
    arm->setSpacing(1);
    RadioButtonPerimPulsAD = Make<QRadioButton>(GroupBox46, "RadioButtonPerimPulsAD",
        QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек.\nПереход в режим НАБЛЮДЕНИЕ - импульс < 3 Сек."));
    RadioButtonPerimPulsARM = Make<QRadioButton>(GroupBox46, "RadioButtonPerimPulsARM",
        QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек.\nСмена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"));
    RadioButtonPerimTouchAD = Make<QRadioButton>(GroupBox46, "RadioButtonPerimTouchAD",
                                                 QStringLiteral("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"));
    // The pulse mode starts checked, so one of the three radio buttons is selected from the start.
    RadioButtonPerimPulsAD->setChecked(true);
    arm->addWidget(RadioButtonPerimPulsAD);
    arm->addWidget(RadioButtonPerimPulsARM);
    arm->addWidget(RadioButtonPerimTouchAD);
    left->addWidget(GroupBox46);

    GroupBoxLinkedInsToPers = Group(this, "GroupBoxLinkedInsToPers",
                                    QStringLiteral(" Связанные с периметром входы "));
    auto *links = new QGridLayout(GroupBoxLinkedInsToPers);
    links->setVerticalSpacing(0);
    // Sixteen link boxes fill a 4x4 grid column by column: input k + 1 goes to row k % 4, column k
    // / 4, so inputs 1-4 form the first column. The Tag property keeps the 0-based index k.
    for (int k = 0; k < 16; ++k) {
        CheckBoxInputLinkType[k] = Check(GroupBoxLinkedInsToPers, Numbered("CheckBoxInput", k + 1, "LinkType").constData(),
                                         QStringLiteral("Вх. ") + QString::number(k + 1), true);
        CheckBoxInputLinkType[k]->setProperty("Tag", k);
        links->addWidget(CheckBoxInputLinkType[k], k % 4, k / 4);
        if (k >= 8)
            CheckBoxInputLinkType[k]->hide(); // inputs 9-16 come with the page
    }
    left->addWidget(GroupBoxLinkedInsToPers);

    // The ARMOut redirect label and its check box start hidden; the box has no text of its own, so
    // the word-wrapped label carries the caption.
    LabelRedirectToOut = Label(this, "LabelRedirectToOut",
                               QStringLiteral("Режим (ОХРАНА/НАБЛЮДЕНИЕ) отображается на выходе ARMOut"));
    CheckBoxRedirectToOut = Check(this, "CheckBoxRedirectToOut", QString());
    LabelRedirectToOut->setWordWrap(true);
    LabelRedirectToOut->hide();
    CheckBoxRedirectToOut->hide();
    left->addWidget(LabelRedirectToOut);
    left->addWidget(CheckBoxRedirectToOut);

    // Rows are 20 px high with the row header hidden; horizontal scrolling is turned off, so the
    // minimum width set below must fit all six columns.
    StringGridPerimTouch = Make<QTableWidget>(this, "StringGridPerimTouch", kKeyRows, 6);
    StringGridPerimTouch->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Код ключа TOUCH"),
                                                     QStringLiteral("Имя пользователя"), QStringLiteral(" О"),
                                                     QStringLiteral(" Н"), QStringLiteral("Проф.")});
    StringGridPerimTouch->verticalHeader()->hide();
    StringGridPerimTouch->horizontalHeader()->setMinimumSectionSize(18);
    StringGridPerimTouch->verticalHeader()->setMinimumSectionSize(18);
    StringGridPerimTouch->verticalHeader()->setDefaultSectionSize(20);
    StringGridPerimTouch->horizontalHeader()->setHighlightSections(false);
    StringGridPerimTouch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont mono = StringGridPerimTouch->font();
    mono.setFamily(QStringLiteral("DejaVu Sans Mono"));
    // Each row's number cell is enabled but neither selectable nor editable; the code cell starts
    // as 16 spaces in a monospace font, the profile cell as "-", and the name cell empty.
    for (int r = 0; r < kKeyRows; ++r) {
        auto *number = new QTableWidgetItem(QStringLiteral(" ") + QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        StringGridPerimTouch->setItem(r, 0, number);
        auto *code = new QTableWidgetItem(QString(16, QLatin1Char(' ')));
        code->setFont(mono);
        StringGridPerimTouch->setItem(r, 1, code);
        StringGridPerimTouch->setItem(r, 2, new QTableWidgetItem);
        StringGridPerimTouch->setItem(r, 5, new QTableWidgetItem(QStringLiteral("-")));
        // Each permission cell holds a holder widget whose left-margined layout wraps a check box
        // named CheckBoxKeyArm or CheckBoxKeyDisarm plus the 1-based row; KeyCheck finds the box
        // again through this holder.
        for (int c : {3, 4}) {
            auto *holder = new QWidget;
            auto *box = Check(holder, Numbered(c == 3 ? "CheckBoxKeyArm" : "CheckBoxKeyDisarm", r + 1).constData(),
                              QString());
            auto *layout = new QHBoxLayout(holder);
            layout->setContentsMargins(3, 0, 0, 0);
            layout->addWidget(box);
            StringGridPerimTouch->setCellWidget(r, c, holder);
        }
    }
    // Number, code, user name, the two permissions and the profile; the code
    // column fits its 16 digits.
    const QFontMetrics codeMetrics(mono);
    const QFontMetrics metrics(font());
    // Each width is measured text plus padding: the number column fits " 32", the name column its
    // header, the profile column its header, and the two check columns are fixed at 24 px.
    const int widths[6] = {metrics.horizontalAdvance(QStringLiteral(" 32")) + 8,
                           codeMetrics.horizontalAdvance(QString(16, QLatin1Char('D'))) + 10,
                           metrics.horizontalAdvance(QStringLiteral("Имя пользователя")) + 14, 24, 24,
                           metrics.horizontalAdvance(QStringLiteral("Проф.")) + 12};
    for (int c = 0; c < 6; ++c)
        StringGridPerimTouch->setColumnWidth(c, widths[c]);
    // The minimum width is the sum of the six columns plus 22 px, so with horizontal scrolling off
    // no column is cut.
    StringGridPerimTouch->setMinimumWidth(widths[0] + widths[1] + widths[2] + widths[3] + widths[4] + widths[5] + 22);
    // Each scroll re-runs PlaceKeyCheckBoxes so the permission boxes follow the rows in view.
    connect(StringGridPerimTouch->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PerimeterPage::PlaceKeyCheckBoxes);
    page->addWidget(StringGridPerimTouch, 1, 1, 2, 1);

    auto *reactions = new QHBoxLayout;
    // Three one-column reaction groups for arming, disarming and the countdown, each output label
    // with a fixed object name.
    GroupBox49 = reactionGroup(this, "GroupBox49", QStringLiteral("Переход в режим ОХРАНА "), "ComboBoxPArmToRele",
                               ComboBoxPArmToRele, 1,
                               {"Label182", "Label181", "Label183", "Label184", "Label185", "Label186", "Label187"});
    GroupBox47 = reactionGroup(this, "GroupBox47", QStringLiteral(" Переход в НАБЛЮДЕНИЕ "), "ComboBoxPDisarmToRele",
                               ComboBoxPDisarmToRele, 1,
                               {"Label168", "Label167", "Label169", "Label170", "Label171", "Label172", "Label173"});
    GroupBox48 = reactionGroup(this, "GroupBox48", QStringLiteral(" Начат обратный отсчет "), "ComboBoxPCDtoRele",
                               ComboBoxPCDtoRele, 1,
                               {"Label175", "Label174", "Label176", "Label177", "Label178", "Label179", "Label180"});
    // Each of the three groups also gets a profile list at grid row 7 spanning both columns, just
    // under the seven output rows; the cast holds because reactionGroup installs a QGridLayout.
    ComboBoxPArmToProfile = DropDownList(GroupBox49, "ComboBoxPArmToProfile", ProfileChoiceItems());
    ComboBoxPDisarmToProfile = DropDownList(GroupBox47, "ComboBoxPDisarmToProfile", ProfileChoiceItems());
    ComboBoxPCDtoProfile = DropDownList(GroupBox48, "ComboBoxPCDtoProfile", ProfileChoiceItems());
    for (auto [group, profile] : {std::pair{GroupBox49, ComboBoxPArmToProfile},
                                  std::pair{GroupBox47, ComboBoxPDisarmToProfile},
                                  std::pair{GroupBox48, ComboBoxPCDtoProfile}}) {
        static_cast<QGridLayout *>(group->layout())->addWidget(profile, 7, 0, 1, 2);
        reactions->addWidget(group);
    }
    left->addStretch();
    page->addLayout(reactions, 3, 0, 1, 2);
    // The description label starts empty, styled bold red.
    LabelPerimetersActionDiscription = Label(this, "LabelPerimetersActionDiscription", QString());
    LabelPerimetersActionDiscription->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    page->addWidget(LabelPerimetersActionDiscription, 4, 0, 1, 2);
    page->setColumnStretch(0, 1);
}

// Returns the check box of a permission cell; keyRow is 1-based and column is the table column, 3
// or 4. A cell without a widget, such as a row outside the table, gives nullptr.
QCheckBox *PerimeterPage::KeyCheck(int column, int keyRow) const
{
    QWidget *holder = StringGridPerimTouch->cellWidget(keyRow - 1, column);
    return holder ? holder->findChild<QCheckBox *>() : nullptr;
}

// Shows the permission boxes only for rows near the viewport and hides the rest. From the first
// visible row it counts rows whose bottom edge still fits in the viewport height, then shows rows
// top through top + fullyVisible. Example: with top = 4 and ten rows fully in view, rows 4-14
// (0-based) keep their boxes. An empty view gives top = -1 and hides every box.
void PerimeterPage::PlaceKeyCheckBoxes()
{
    const int top = StringGridPerimTouch->rowAt(0);
    const int viewport = StringGridPerimTouch->viewport()->height();
    int fullyVisible = 0;
    for (int r = qMax(0, top); r < kKeyRows; ++r) {
        const int bottom = StringGridPerimTouch->rowViewportPosition(r) + StringGridPerimTouch->rowHeight(r);
        if (bottom > viewport)
            break;
        ++fullyVisible;
    }
    for (int r = 0; r < kKeyRows; ++r) {
        const bool inView = top >= 0 && r >= top && r <= top + fullyVisible;
        // KeyCheck takes the 1-based row, hence r + 1; the constructor gave every row both boxes,
        // so each lookup finds one.
        for (int c : {3, 4})
            KeyCheck(c, r + 1)->setVisible(inView);
    }
}

// Page 16 --------------------------------------------------------------------

InputsPage::InputsPage(QWidget *parent) : PagePanel("Panel7", parent)
{
    // Stacks a heading, three form groups and the hidden board picture top to bottom, with a
    // stretch below taking the spare height.
    auto *page = new QVBoxLayout(this);
    auto *heading = TitleLabel(this, "Label69");
    heading->setText(QStringLiteral("Входы"));
    page->addWidget(heading);
    // Power-up, the sensor power port and the loop power with its reset.
    auto *powerUp = Group(this, "GroupBox45", QStringLiteral(" Включение и постановка "));
    auto *port = Group(this, "GroupBox17", QStringLiteral(" Порт питания датчиков "));
    auto *loopPower = Group(this, "GroupBox18", QStringLiteral(" Питание по шлейфу "));
    auto *group = port;
    ComboBoxPortPwrSensAllOn = DropDownList(group, "ComboBoxPortPwrSensAllOn",
        {QStringLiteral("Зависит от режима (Охрана - включен, Наблюдение - выключен)"),
         QStringLiteral("Питание всегда подано")});
    // Loop power reset times run 10-80 s in 10 s steps, eight items, so index i means (i + 1) * 10
    // s.
    QStringList loop;
    for (int n = 1; n <= 8; ++n)
        loop << QString::number(n * 10) + QStringLiteral("  Sec.");
    ComboBoxLoopPwrResetTime = DropDownList(loopPower, "ComboBoxLoopPwrResetTime", loop);
    // Scan pauses after arming run 0-150 s in 10 s steps: sixteen items, index i means i * 10 s.
    QStringList arm;
    for (int n = 0; n < 16; ++n)
        arm << QString::number(n * 10) + QStringLiteral("  Sec.");
    ComboBoxNoScaningTimeAftArm = DropDownList(powerUp, "ComboBoxNoScaningTimeAftArm", arm);
    // The power-up pause starts with 0 and 15 s, then runs 30-105 s in 15 s steps: eight items,
    // index i means i * 15 s.
    QStringList reset{QStringLiteral("0 Sec."), QStringLiteral("15 Sec.")};
    for (int n = 2; n < 8; ++n)
        reset << QString::number(n * 15) + QStringLiteral("  Sec.");
    ComboBoxNoScaningTimeAftReset = DropDownList(powerUp, "ComboBoxNoScaningTimeAftReset", reset);
    // The power-up label pairs with the after-reset list and the arming label with the after-arm
    // list.
    auto *powerUpForm = new QFormLayout(powerUp);
    powerUpForm->addRow(Label(powerUp, "Label162", QStringLiteral("Не сканировать после включения")),
                        ComboBoxNoScaningTimeAftReset);
    powerUpForm->addRow(Label(powerUp, nullptr, QStringLiteral("Не сканировать после постановки")),
                        ComboBoxNoScaningTimeAftArm);
    auto *portForm = new QFormLayout(port);
    portForm->addRow(Label(port, "Label82", QStringLiteral("Питание датчиков (10VS)")), ComboBoxPortPwrSensAllOn);
    auto *loopForm = new QFormLayout(loopPower);
    loopForm->addRow(Label(loopPower, "Label96", QStringLiteral("Сброс питания шлейфа")), ComboBoxLoopPwrResetTime);
    for (QGroupBox *box : {powerUp, port, loopPower})
        page->addWidget(box);
    // The inputs diagram is added hidden, centered under the groups.
    ImageZMV640InsKD207 = boardPicture(this, "ImageZMV640InsKD207", true);
    ImageZMV640InsKD207->hide();
    page->addWidget(ImageZMV640InsKD207, 0, Qt::AlignHCenter);
    page->addStretch();
}

// Pages 17-32 ----------------------------------------------------------------

InputPage::InputPage(QWidget *parent) : PagePanel("Panel6", parent)
{
    // Layout: title in row 0, the name row across both columns in row 1, the parameter form on the
    // left and the alarm zone borders on the right in row 2, both action groups across row 3, and
    // an empty row 4 that stretches to take the spare height.
    Title = TitleLabel(this, "Label10");
    auto *page = new QGridLayout(this);
    page->setVerticalSpacing(3);
    page->addWidget(Title, 0, 0, 1, 2);

    // One list of state words serves both state lists; they differ only in their default text, ON
    // for active and OFF for passive.
    const QStringList states{QStringLiteral("ДВИЖЕНИЕ"), QStringLiteral("ДЫМ"), QStringLiteral("АКТИВЕН"),
                             QStringLiteral("ОТКРЫТА"), QStringLiteral("ЗАКРЫТА"), QStringLiteral("НОРМА"),
                             QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("OPEN"),
                             QStringLiteral("CLOSE"), QStringLiteral("MOVE"), QStringLiteral("SMOKE"),
                             QStringLiteral("CLEAR")};
    auto *names = new QGridLayout;
    names->setVerticalSpacing(2);
    ComboBoxSensName = DropDown(this, "ComboBoxSensName",
                                {QStringLiteral("КОМНАТА"), QStringLiteral("ГОСТИНАЯ"), QStringLiteral("ПРИХОЖАЯ"),
                                 QStringLiteral("ОКНО"), QStringLiteral("ДВЕРЬ"), QStringLiteral("DOOR"),
                                 QStringLiteral("WINDOW"), QStringLiteral("HALL")},
                                QStringLiteral("SENSOR1"), 16);
    ComboBoxSensActSt = DropDown(this, "ComboBoxSensActSt", states, QStringLiteral("ON"), 16);
    ComboBoxSensPassSt = DropDown(this, "ComboBoxSensPassSt", states, QStringLiteral("OFF"), 16);
    names->addWidget(Label(this, "Label12", QStringLiteral("Имя входа")), 0, 0);
    names->addWidget(ComboBoxSensName, 1, 0);
    names->addWidget(Label(this, "Label19", QStringLiteral("Активное сост.")), 0, 1);
    names->addWidget(ComboBoxSensActSt, 1, 1);
    names->addWidget(Label(this, "Label26", QStringLiteral("Пассивное сост.")), 0, 2);
    names->addWidget(ComboBoxSensPassSt, 1, 2);
    page->addLayout(names, 1, 0, 1, 2);

    auto *params = new QFormLayout;
    params->setVerticalSpacing(2);
    // Five sensor types by index: 0 disabled, 1 discrete, 2 analog, 3 and 4 the two thermo
    // sensors; ComboBoxSensTypeChange reacts to the TPX-42 choice.
    ComboBoxSensType = DropDownList(this, "ComboBoxSensType",
                                    {QStringLiteral("Запрещен"), QStringLiteral("Дискретный"),
                                     QStringLiteral("Аналоговый"), QStringLiteral("Термодатчик TPX-41"),
                                     QStringLiteral("Термодатчик TPX-42")});
    GroupBox2 = Group(this, "GroupBox2", QStringLiteral(" Активный уровень "));
    // Six active level rules compare the input value with the lower and upper barriers; the long
    // captions need the 30-character minimum width.
    ComboBoxSensActLevel = DropDownList(GroupBox2, "ComboBoxSensActLevel",
        {QStringLiteral("Низкий (Uвх. <= Нижн. гр.) или высокий (Uвх. >= Верхн. гр.)"),
         QStringLiteral("Низкий (Uвх. <= Нижн. гр.)"),
         QStringLiteral("Свободный (Нижн. гр. <= Uвх. <= Верхн. гр.)"),
         QStringLiteral("Высокий (Uвх. >= Верхн. гр.)"),
         QStringLiteral("Низкий гистерезисный (Uвх. <= Нижн. гр.)"),
         QStringLiteral("Высокий гистерезисный (Uвх. >= Верхн. гр.)")});
    ComboBoxSensActLevel->setMinimumContentsLength(30);
    // Sixteen averaging times from 60 ms to 15 s, index 0-15.
    ComboBoxAverageTime = DropDownList(this, "ComboBoxAverageTime",
        {"60 mSec.", "120 mSec.", "240 mSec.", "360 mSec.", "480 mSec.", "660 mSec.", "840 mSec.", "1 Sec.",
         "2 Sec.", "3 Sec.", "4 Sec.", "6 Sec.", "8 Sec.", "10 Sec.", "12 Sec.", "15 Sec."});
    // The alarm delay list gets no items in this constructor.
    ComboBoxDelayTime = DropDownList(this, "ComboBoxDelayTime");
    GroupBox14 = Group(this, "GroupBox14", QStringLiteral(" Действия при тревожном событии "));
    ComboBoxReleToAlarm = DropDownList(GroupBox14, "ComboBoxReleToAlarm",
                                       {QStringLiteral("напрямую, сигналом на входе"),
                                        QStringLiteral("тревожным событием, с учетом блокировки"),
                                        QStringLiteral("тревожным событием, без учета блокировки")});
    ComboBoxSensorPwrSource = DropDownList(this, "ComboBoxSensorPwrSource",
                                           {QStringLiteral("Порт питания датчиков (10VS)"),
                                            QStringLiteral("По шлейфу, со сбросом питания"), QStringLiteral("Другое")});
    GroupBoxFiltr = Group(this, "GroupBoxFiltr", QStringLiteral(" Фильтр ложных срабатываний "));
    ComboBoxAlarmTry = DropDownList(GroupBoxFiltr, "ComboBoxAlarmTry",
                                    {QStringLiteral("без ограничения"), QStringLiteral("не более 1 раза"),
                                     QStringLiteral("не более 3 раз"), QStringLiteral("не более 7 раз")});
    // The filter reads as count within time: 1-4 triggers within 10-160 s in sixteen 10 s steps,
    // plus a cap on alarm events per arming period.
    ComboBoxActiveTriggerNum = DropDownList(GroupBoxFiltr, "ComboBoxActiveTriggerNum", {"1", "2", "3", "4"});
    QStringList alarmDelay;
    for (int n = 1; n <= 16; ++n)
        alarmDelay << QString::number(n * 10) + QStringLiteral(" Сек.");
    ComboBoxAlarmDelayTime = DropDownList(GroupBoxFiltr, "ComboBoxAlarmDelayTime", alarmDelay);
    // Listening connection: " -" for none at index 0, then 1-8.
    ComboBoxListenNum = DropDownList(this, "ComboBoxListenNum", {" -", "1", "2", "3", "4", "5", "6", "7", "8"});
    // Recovery time in minutes, 0-63; EditRecoveryTimeChange clamps typed text to the same range.
    UpDownRecoveryTime = UpDown(this, "UpDownRecoveryTime", "EditRecoveryTime", 0, 63);
    EditRecoveryTime = UpDownRecoveryTime->findChild<QLineEdit *>();
    params->addRow(Label(this, "Label87", QStringLiteral("Тип входа")), ComboBoxSensType);
    auto *level = new QVBoxLayout(GroupBox2);
    level->setContentsMargins(4, 2, 4, 2);
    level->addWidget(ComboBoxSensActLevel);
    params->addRow(GroupBox2);
    params->addRow(QStringLiteral("Время усреднения"), ComboBoxAverageTime);
    params->addRow(QStringLiteral("Задержка тревоги"), ComboBoxDelayTime);
    params->addRow(Label(this, "Label80", QStringLiteral("Питание датчиков")), ComboBoxSensorPwrSource);
    auto *filterForm = new QFormLayout(GroupBoxFiltr);
    filterForm->setVerticalSpacing(2);
    auto *filter = new QHBoxLayout;
    filter->addWidget(ComboBoxActiveTriggerNum);
    filter->addWidget(Label(GroupBoxFiltr, nullptr, QStringLiteral("за")));
    filter->addWidget(ComboBoxAlarmDelayTime);
    filterForm->addRow(Label(GroupBoxFiltr, nullptr, QStringLiteral("Срабатываний для тревоги")), filter);
    filterForm->addRow(Label(GroupBoxFiltr, "Label76", QStringLiteral("Тревожных событий за охрану")), ComboBoxAlarmTry);
    params->addRow(GroupBoxFiltr);
    auto *alarmForm = new QFormLayout(GroupBox14);
    alarmForm->addRow(Label(GroupBox14, "Label193", QStringLiteral("Управление выходами")), ComboBoxReleToAlarm);
    params->addRow(GroupBox14);
    params->addRow(QStringLiteral("Прослушивание, соединение"), ComboBoxListenNum);
    params->addRow(QStringLiteral("Восстановление, мин."), UpDownRecoveryTime);
    CheckBox24HZone = Check(this, "CheckBox24HZone", QStringLiteral("Всегда контролировать этот вход (24 часа в сутки)"));
    CheckBoxNotArmingAsActive = Check(this, "CheckBoxNotArmingAsActive",
                                      QStringLiteral("Не переходить в режим Охрана при активном состоянии входа"));
    // The GPS box is created hidden and is not added to the form here.
    CheckBoxActiveToGPS = Check(this, "CheckBoxActiveToGPS", QStringLiteral("Отправить GPS информацию"));
    CheckBoxActiveToGPS->hide();
    params->addRow(CheckBox24HZone);
    params->addRow(CheckBoxNotArmingAsActive);
    page->addLayout(params, 2, 0);

    GroupBox10 = Group(this, "GroupBox10", QStringLiteral(" Границы тревожной зоны "));
    auto *bars = new QGridLayout(GroupBox10);
    bars->setVerticalSpacing(2);
    // Both barriers and the current-value bar share the 0-4095 range, so a reading sits directly
    // against the borders; the grid puts the current value in the middle row, between the upper
    // bar above and the lower bar below.
    TrackBarHiBarrier = TrackBar(GroupBox10, "TrackBarHiBarrier", 0, 4095, Qt::Horizontal);
    TrackBarLoBarrier = TrackBar(GroupBox10, "TrackBarLoBarrier", 0, 4095, Qt::Horizontal);
    ProgressBarCurrentVal = Make<QProgressBar>(GroupBox10, "ProgressBarCurrentVal");
    ProgressBarCurrentVal->setRange(0, 4095);
    ProgressBarCurrentVal->setValue(0);
    ProgressBarCurrentVal->setTextVisible(false);
    LabelHiBarrier = valueLabelOf(GroupBox10, "LabelHiBarrier");
    LabelCurrentVal = valueLabelOf(GroupBox10, "LabelCurrentVal");
    LabelLoBarrier = valueLabelOf(GroupBox10, "LabelLoBarrier");
    // A QLabel draws no palette background unless it auto-fills, so without this the alarm colour
    // from UpdateSensorStateColor would not show.
    LabelCurrentVal->setAutoFillBackground(true);
    // The unit button starts as В (volts), in the middle row beside the current value.
    ButtonVoltPerc = Button(GroupBox10, "ButtonVoltPerc", QStringLiteral("В"));
    ButtonVoltPerc->setFixedWidth(32);
    bars->addWidget(TrackBarHiBarrier, 0, 0);
    bars->addWidget(LabelHiBarrier, 0, 1);
    bars->addWidget(ProgressBarCurrentVal, 1, 0);
    bars->addWidget(LabelCurrentVal, 1, 1);
    bars->addWidget(TrackBarLoBarrier, 2, 0);
    bars->addWidget(LabelLoBarrier, 2, 1);
    bars->addWidget(ButtonVoltPerc, 1, 2);
    // Min and max fields for the analog scale sit in a margin-free frame spanning the grid's last
    // row.
    PanelAnalogue = Make<QFrame>(GroupBox10, "PanelAnalogue");
    auto *analogue = new QHBoxLayout(PanelAnalogue);
    analogue->setContentsMargins(0, 0, 0, 0);
    MaskEditMinVal = Edit(PanelAnalogue, "MaskEditMinVal", 10);
    MaskEditMaxVal = Edit(PanelAnalogue, "MaskEditMaxVal", 10);
    analogue->addWidget(Label(PanelAnalogue, nullptr, QStringLiteral("Мин.")));
    analogue->addWidget(MaskEditMinVal);
    analogue->addWidget(Label(PanelAnalogue, nullptr, QStringLiteral("Макс.")));
    analogue->addWidget(MaskEditMaxVal);
    bars->addWidget(PanelAnalogue, 3, 0, 1, 3);
    page->addWidget(GroupBox10, 2, 1);

    auto *actions = new QHBoxLayout;
    // Two-column reaction groups: seven outputs fill rows 0-3, output 7 alone on the last row.
    GroupBoxInActActions = reactionGroup(this, "GroupBoxInActActions", QStringLiteral(" При переходе в акт. сост. "),
                                         "ComboBoxActRele", ComboBoxActRele, 2,
                                         {"Label102", "Label101", "Label24", "Label27", "Label31", "Label33", "Label34"});
    GroupBoxInPasActions = reactionGroup(this, "GroupBoxInPasActions", QStringLiteral(" При переходе в пасс. сост. "),
                                         "ComboBoxPassRele", ComboBoxPassRele, 2,
                                         {"Label98", "Label97", "Label36", "Label37", "Label38", "Label39", "Label40"});
    const QStringList modes{QStringLiteral("не менять"), QStringLiteral("ОХРАНА"), QStringLiteral("НАБЛЮДЕНИЕ"),
                            QStringLiteral("Противоположный")};
    // The arm/disarm mode lists and their labels are parented to the action groups but not placed
    // in their grids, and all four start hidden.
    ComboBoxActArmDisMode = DropDownList(GroupBoxInActActions, "ComboBoxActArmDisMode", modes);
    ComboBoxPassArmDisMode = DropDownList(GroupBoxInPasActions, "ComboBoxPassArmDisMode", modes);
    LabelActArmDisMode = Label(GroupBoxInActActions, "LabelActArmDisMode", QStringLiteral("Изменить режим на"));
    LabelPassArmDisMode = Label(GroupBoxInPasActions, "LabelPassArmDisMode", QStringLiteral("Изменить режим на"));
    for (QWidget *w : {static_cast<QWidget *>(ComboBoxActArmDisMode), static_cast<QWidget *>(ComboBoxPassArmDisMode),
                       static_cast<QWidget *>(LabelActArmDisMode), static_cast<QWidget *>(LabelPassArmDisMode)})
        w->hide();
    actions->addWidget(GroupBoxInActActions);
    actions->addWidget(GroupBoxInPasActions);
    page->addLayout(actions, 3, 0, 1, 2);
    page->setRowStretch(4, 1);
}

// Makes an empty, centered value label at least 70 px wide, so its column keeps that width even
// for short values.
QLabel *InputPage::valueLabelOf(QWidget *parent, const char *name)
{
    auto *label = Label(parent, name, QString());
    label->setMinimumWidth(70);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Page 33 --------------------------------------------------------------------

OutputsPage::OutputsPage(QWidget *parent) : PagePanel("Panel8", parent)
{
    // Only a title and the hidden outputs diagram: R1, R2 and O1-O3 on the controller, three
    // terminals on the expansion board.
    Title = TitleLabel(this, "Label1");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    ImageZMV640OutsKD207 = boardPicture(this, "ImageZMV640OutsKD207", false);
    ImageZMV640OutsKD207->hide();
    page->addWidget(ImageZMV640OutsKD207, 0, Qt::AlignHCenter);
    page->addStretch();
}

// Pages 34-40 ----------------------------------------------------------------

OutputPage::OutputPage(QWidget *parent) : PagePanel("Panel9", parent)
{
    Title = TitleLabel(this, "Label6");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    // Shared state words for the active and passive lists, which both start with empty text, while
    // the name list defaults to RELAY.
    const QStringList states{QStringLiteral("ВКЛ"), QStringLiteral("ВЫКЛ"), QStringLiteral("ЗАКРЫТ"),
                             QStringLiteral("ОТКРЫТ"), QStringLiteral("ON"), QStringLiteral("OFF")};
    auto *names = new QGridLayout;
    ComboBoxReleName = DropDown(this, "ComboBoxReleName",
                                {QStringLiteral("РЕЛЕ"), QStringLiteral("ОБОГРЕВАТЕЛЬ"), QStringLiteral("ЛАМПА"),
                                 QStringLiteral("ЗАМОК"), QStringLiteral("НАСОС"), QStringLiteral("ДВИГАТЕЛЬ")},
                                QStringLiteral("RELAY"), 16);
    ComboBoxReleNameAct = DropDown(this, "ComboBoxReleNameAct", states, QString(), 16);
    ComboBoxReleNameDeact = DropDown(this, "ComboBoxReleNameDeact", states, QString(), 16);
    names->addWidget(Label(this, "Label7", QStringLiteral("Имя")), 0, 0);
    names->addWidget(ComboBoxReleName, 1, 0);
    names->addWidget(Label(this, "Label92", QStringLiteral("Активное сост.")), 0, 1);
    names->addWidget(ComboBoxReleNameAct, 1, 1);
    names->addWidget(Label(this, "Label104", QStringLiteral("Пассивное сост.")), 0, 2);
    names->addWidget(ComboBoxReleNameDeact, 1, 2);
    page->addLayout(names);
    CheckBoxReleEn = Check(this, "CheckBoxReleEn", QStringLiteral("Разрешено"));
    CheckBoxReleInversion = Check(this, "CheckBoxReleInversion", QStringLiteral("Инверсия выхода"));
    CheckBoxRemoteControlEn = Check(this, "CheckBoxRemoteControlEn",
                                    QStringLiteral("Разрешено управлять дистанционно (DTMF, SMS, DATA)"));
    page->addWidget(CheckBoxReleEn);
    page->addWidget(CheckBoxReleInversion);
    page->addWidget(CheckBoxRemoteControlEn);
    auto *comm = new QHBoxLayout;
    // Switching type index 0 is a level; indices 1-14 select scenario 1-14.
    QStringList commItems{QStringLiteral("уровень")};
    for (int s = 1; s <= 14; ++s)
        commItems << QStringLiteral("сценарий ") + QString::number(s);
    ComboBoxCommType = DropDownList(this, "ComboBoxCommType", commItems);
    comm->addWidget(Label(this, "Label90",
                          QStringLiteral("Тип коммутации для дистанционного управления (DTMF, SMS, DATA)")));
    comm->addWidget(ComboBoxCommType);
    comm->addStretch();
    page->addLayout(comm);
    GroupBoxRsOutsStimulus = Group(this, "GroupBoxRsOutsStimulus", QString());
    auto *stimulus = new QVBoxLayout(GroupBoxRsOutsStimulus);
    // The stimulus memo is read-only and unwrapped with tab stops every 24 px; its group starts
    // without a caption and takes the page's spare height.
    MemoRsOutsStimulus = Make<QPlainTextEdit>(GroupBoxRsOutsStimulus, "MemoRsOutsStimulus");
    MemoRsOutsStimulus->setReadOnly(true);
    MemoRsOutsStimulus->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoRsOutsStimulus->setTabStopDistance(24);
    stimulus->addWidget(MemoRsOutsStimulus);
    page->addWidget(GroupBoxRsOutsStimulus, 1);
}

// Page 41 --------------------------------------------------------------------

ScenarioPage::ScenarioPage(QWidget *parent) : PagePanel("Panel12", parent)
{
    Title = TitleLabel(this, "Label79");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    // A 15-row, 20-column grid with both headers hidden and columns 32 px wide by default.
    StringGrid2 = Make<QTableWidget>(this, "StringGrid2", 15, 20);
    StringGrid2->horizontalHeader()->hide();
    StringGrid2->verticalHeader()->hide();
    StringGrid2->verticalHeader()->setMinimumSectionSize(18);
    StringGrid2->verticalHeader()->setDefaultSectionSize(20);
    StringGrid2->horizontalHeader()->setDefaultSectionSize(32);
    for (int c = 1; c <= 3; ++c) // "ЦИКЛ", the count, "ВЫС" / "НИЗ"
        StringGrid2->setColumnWidth(c, StringGrid2->fontMetrics().horizontalAdvance(QStringLiteral("ЦИКЛ")) + 14);
    StringGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    page->addWidget(StringGrid2, 1);
    // The diagram frame gets a white background through its palette plus auto-fill, at least 90 px
    // tall, below the grid.
    PaintBoxDiagram = Make<QFrame>(this, "PaintBoxDiagram");
    PaintBoxDiagram->setFrameStyle(QFrame::Box | QFrame::Plain);
    PaintBoxDiagram->setMinimumHeight(90);
    PaintBoxDiagram->setAutoFillBackground(true);
    QPalette palette = PaintBoxDiagram->palette();
    palette.setColor(QPalette::Window, Qt::white);
    PaintBoxDiagram->setPalette(palette);
    page->addWidget(PaintBoxDiagram);
}

// Page 42 --------------------------------------------------------------------

ProfilesPage::ProfilesPage(QWidget *parent) : PagePanel("PanelProfileMain", parent)
{
    Title = TitleLabel(this, "Label66");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);
    // The explanation is word-wrapped so it follows the page width.
    auto *text = Label(this, nullptr, QStringLiteral(
        "Профиль - это именованный набор границ тревожных зон входов и воздействий на реле и выходы, "
        "который контроллер применяет сразу целиком: по SMS команде с именем профиля, по расписанию "
        "планировщика задач или при смене режима периметра."));
    text->setWordWrap(true);
    page->addWidget(text);
    page->addStretch();
}

// Pages 43-50 ----------------------------------------------------------------

ProfilePage::ProfilePage(QWidget *parent) : PagePanel("PanelProfile", parent)
{
    Title = TitleLabel(this, "Label221");
    auto *page = new QVBoxLayout(this);
    page->setSpacing(3);
    page->addWidget(Title);
    auto *name = new QHBoxLayout;
    ComboBoxProfileName = DropDown(this, "ComboBoxProfileName", {QStringLiteral("КОМФОРТ"), QStringLiteral("ЭКОНОМ")},
                                   QStringLiteral("КОМФОРТ"), 16);
    name->addWidget(Label(this, nullptr, QStringLiteral("Имя профиля")));
    name->addWidget(ComboBoxProfileName);
    name->addStretch();
    page->addLayout(name);
    ProfInputsGroupBox = Group(this, "ProfInputsGroupBox", QStringLiteral(" Границы тревожных зон входов "));
    new QGridLayout(ProfInputsGroupBox); // rows are added by the window
    page->addWidget(ProfInputsGroupBox, 1);
    // Four-column reaction group: outputs 1-4 on row 0, outputs 5-7 on row 1, with no label names
    // given.
    GroupBox26 = reactionGroup(this, "GroupBox26", QStringLiteral(" Воздействие на реле / выходы "),
                               "ComboBoxProfileToR", ComboBoxProfileToR, 4);
    page->addWidget(GroupBox26);
}

// The arming input panel ------------------------------------------------------

ArmInPanel::ArmInPanel(QWidget *parent) : HiddenPanel("PanelArmIn", QStringLiteral("Вход [Arm In]"), parent)
{
    // The cast relies on HiddenPanel installing a QVBoxLayout. The parts are inserted at indexes
    // 1-4 in turn, each after the base's first item and the previous insert; changing this order
    // would shuffle the panel.
    auto *page = static_cast<QVBoxLayout *>(layout());
    auto *top = new QHBoxLayout;
    page->insertLayout(1, top);

    GroupBox11 = Group(this, "GroupBox11", QStringLiteral(" Режим входа [Arm In] "));
    auto *mode = new QGridLayout(GroupBox11);
    ComboBoxArmInMode = DropDownList(GroupBox11, "ComboBoxArmInMode",
        {QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек., в режим НАБЛЮДЕНИЕ - импульс < 3 Сек."),
         QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек., смена режима - TouchMemory"),
         QStringLiteral("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory")});
    // Arming delay 0-240 s, with EditDelayARM the spin box's embedded line edit.
    UpDownDelayARM = UpDown(GroupBox11, "UpDownDelayARM", "EditDelayARM", 0, 240);
    EditDelayARM = UpDownDelayARM->findChild<QLineEdit *>();
    mode->addWidget(ComboBoxArmInMode, 0, 0, 1, 2);
    mode->addWidget(Label(GroupBox11, "Label25", QStringLiteral("Задержка постановки, сек.")), 1, 0);
    mode->addWidget(UpDownDelayARM, 1, 1);
    top->addWidget(GroupBox11);

    GroupBoxProtectModeLink = Group(this, "GroupBoxProtectModeLink", QStringLiteral(" Входы режима ЗАЩИТА "));
    auto *links = new QGridLayout(GroupBoxProtectModeLink);
    // Sixteen protect-mode boxes in a 4x4 grid, column by column: input k + 1 at row k % 4, column
    // k / 4; none is hidden here.
    for (int k = 0; k < 16; ++k) {
        CheckBoxRestrArmMode[k] = Check(GroupBoxProtectModeLink, Numbered("CheckBoxRestrArmMode", k + 1).constData(),
                                        QStringLiteral("Вх. ") + QString::number(k + 1));
        links->addWidget(CheckBoxRestrArmMode[k], k % 4, k / 4);
    }
    top->addWidget(GroupBoxProtectModeLink);

    // Same row count and headers as the perimeter key table, but only the number cells and unnamed
    // permission boxes are made; the code, name and profile cells start without items.
    StringGrid1 = Make<QTableWidget>(this, "StringGrid1", PerimeterPage::kKeyRows, 6);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Код ключа TOUCH"),
                                            QStringLiteral("Имя пользователя"), QStringLiteral(" О"),
                                            QStringLiteral(" Н"), QStringLiteral("Проф.")});
    StringGrid1->verticalHeader()->hide();
    for (int r = 0; r < PerimeterPage::kKeyRows; ++r) {
        auto *number = new QTableWidgetItem(QStringLiteral(" ") + QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, 0, number);
        for (int c : {3, 4}) {
            auto *holder = new QWidget;
            auto *box = Check(holder, nullptr, QString());
            auto *boxLayout = new QHBoxLayout(holder);
            boxLayout->setContentsMargins(3, 0, 0, 0);
            boxLayout->addWidget(box);
            StringGrid1->setCellWidget(r, c, holder);
        }
    }
    // The table goes in at index 2 with stretch 1, taking the spare height.
    page->insertWidget(2, StringGrid1, 1);

    auto *reactions = new QHBoxLayout;
    // Four one-column reaction groups; the countdown, arming and disarming groups get a profile
    // list at row 7, while the protect-mode group GroupBox43 gets none.
    GroupBox4 = reactionGroup(this, "GroupBox4", QStringLiteral(" Начат обратный отсчет "), "ComboBoxCDtoRele",
                              ComboBoxCDtoRele, 1,
                              {"Label29", "Label9", "Label53", "Label58", "Label59", "Label60", "Label61"});
    GroupBox5 = reactionGroup(this, "GroupBox5", QStringLiteral(" Переход в режим ОХРАНА "), "ComboBoxArmToRele",
                              ComboBoxArmToRele, 1,
                              {"Label13", "Label11", "Label43", "Label44", "Label45", "Label46", "Label47"});
    GroupBox7 = reactionGroup(this, "GroupBox7", QStringLiteral(" Переход в НАБЛЮДЕНИЕ "), "ComboBoxDisarmToRele",
                              ComboBoxDisarmToRele, 1,
                              {"Label20", "Label18", "Label62", "Label63", "Label64", "Label65", "Label71"});
    GroupBox43 = reactionGroup(this, "GroupBox43", QStringLiteral(" Переход в режим ЗАЩИТА "), "ComboBoxRAtoRele",
                               ComboBoxRAtoRele, 1,
                               {"Label154", "Label153", "Label155", "Label156", "Label158", "Label159", "Label160"});
    ComboBoxCDtoProfile = DropDownList(GroupBox4, "ComboBoxCDtoProfile", ProfileChoiceItems());
    ComboBoxArmToProfile = DropDownList(GroupBox5, "ComboBoxArmToProfile", ProfileChoiceItems());
    ComboBoxDisarmToProfile = DropDownList(GroupBox7, "ComboBoxDisarmToProfile", ProfileChoiceItems());
    for (auto [group, profile] : {std::pair{GroupBox4, ComboBoxCDtoProfile}, std::pair{GroupBox5, ComboBoxArmToProfile},
                                  std::pair{GroupBox7, ComboBoxDisarmToProfile}})
        static_cast<QGridLayout *>(group->layout())->addWidget(profile, 7, 0, 1, 2);
    for (QGroupBox *group : {GroupBox4, GroupBox5, GroupBox7, GroupBox43})
        reactions->addWidget(group);
    page->insertLayout(3, reactions);

    // The description label goes last, at index 4, with empty text.
    LabelTouchActionDiscription = Label(this, "LabelTouchActionDiscription", QString());
    page->insertWidget(4, LabelTouchActionDiscription);
}

} // namespace zmv::configurator
