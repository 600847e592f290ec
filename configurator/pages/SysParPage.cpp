/*
 * Builds the system parameters page: a clock-correction group, a hardware group, read and program
 * buttons, a progress bar and a bold message label. A raised frame with three notices and a button
 * is laid over everything below the title. The frame is outside the page layout, so resizeEvent
 * sizes it by hand on each resize, and Button1Click removes it. Once removed, nothing shown here
 * brings it back or enables the button again.
 */
#include "configurator/pages/SysParPage.h"

#include "configurator/Controls.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

SysParPage::SysParPage(QWidget *parent) : PagePanel("Panel11", parent)
{
    Title = TitleLabel(this, "Label86");
    auto *page = new QVBoxLayout(this);
    page->addWidget(Title);

    auto *clock = Group(this, "GroupBox24", QStringLiteral(" Коррекция хода часов "));
    auto *cf = new QFormLayout(clock);
    EditCALVAL = Edit(clock, "EditCALVAL", 6);
    ComboBoxCALDIR = DropDownList(clock, "ComboBoxCALDIR",
                                  {QStringLiteral("добавить 1 секунду"), QStringLiteral("вычесть 1 секунду")});
    cf->addRow(Label(clock, "Label106", QStringLiteral("Интервал коррекции, сек.")), EditCALVAL);
    cf->addRow(Label(clock, "Label107", QStringLiteral("Направление коррекции")), ComboBoxCALDIR);
    page->addWidget(clock);

    auto *other = Group(this, "GroupBox41", QStringLiteral(" Оборудование "));
    auto *of = new QFormLayout(other);
    ComboBoxBatteryType = DropDownList(other, "ComboBoxBatteryType",
                                       {QStringLiteral("Литий-фосфатная LiFePO4 - (12В; 1,3 А/ч)"),
                                        QStringLiteral("Свинцово-кислотная Pb (12В; от 3,5 А/ч)")});
    // This row's caption is built by the form layout from the string, so unlike the other captions
    // it gets no object name.
    of->addRow(QStringLiteral("Тип батареи"), ComboBoxBatteryType);
    CheckBoxFWUpdateEnable = Check(other, "CheckBoxFWUpdateEnable",
                                   QStringLiteral("Разрешено входить в режим обновления микропрограммы GSM модуля"));
    CheckBoxCRCCheckDisable = Check(other, "CheckBoxCRCCheckDisable",
                                    QStringLiteral("Не проверять CRC при считывании ключей TouchMemory"));
    of->addRow(CheckBoxFWUpdateEnable);
    of->addRow(CheckBoxCRCCheckDisable);
    page->addWidget(other);

    auto *buttons = new QHBoxLayout;
    BitBtnReadSysPar = Button(this, "BitBtnReadSysPar", QStringLiteral("Считать"));
    BitBtnProgSysPar = Button(this, "BitBtnProgSysPar", QStringLiteral("Программировать"));
    buttons->addWidget(BitBtnReadSysPar);
    buttons->addWidget(BitBtnProgSysPar);
    buttons->addStretch();
    page->addLayout(buttons);
    ProgressBarSysPar = Make<QProgressBar>(this, "ProgressBarSysPar");
    ProgressBarSysPar->setValue(0);
    page->addWidget(ProgressBarSysPar);
    LabelSysParMsg = Label(this, "LabelSysParMsg", QString());
    QFont bold = LabelSysParMsg->font();
    bold.setBold(true);
    LabelSysParMsg->setFont(bold);
    LabelSysParMsg->setWordWrap(true);
    LabelSysParMsg->setMinimumHeight(33);
    page->addWidget(LabelSysParMsg);
    page->addStretch();

    // The cover lies over the whole page until the user asks to edit.
    Panel13 = Make<QFrame>(this, "Panel13");
    Panel13->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The background is filled so the controls beneath do not show through the cover.
    Panel13->setAutoFillBackground(true);
    auto *cover = new QVBoxLayout(Panel13);
    // Names are matched to the three notice texts by order, via the notice counter: the first text
    // is Label108, the second Label110, the third Label109.
    const char *noticeNames[] = {"Label108", "Label110", "Label109"};
    int notice = 0;
    for (const QString &text :
         {QStringLiteral("Системные параметры имеют индивидуальные значения для каждого экземпляра устройства и "
                         "устанавливаются при производстве. Если необходимо изменить любой из этих параметров, "
                         "считайте предустановленные значения, после изменения запрограммируйте."),
          QStringLiteral("Эти значения не сохраняются в файле конфигурации и ни как не связанны с "
                         "конфигурационными параметрами. Программирование доступно только из этого режима и ни "
                         "как не влияет на конфигурацию прибора, так же как и конфигурирование не изменяет эти "
                         "значения."),
          QStringLiteral("Для того, что бы новые значения вступили в силу необходимо перезапустить устройство. Для "
                         "этого отключите и включите питание устройства или нажмите кнопку [Перезапустить].")}) {
        auto *label = Label(Panel13, noticeNames[notice++], text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cover->addWidget(label);
    }
    Button1 = Button(Panel13, "Button1", QStringLiteral("Разрешить редактирование"));
    cover->addWidget(Button1, 0, Qt::AlignHCenter);
    cover->addStretch();
    // Raising it puts the cover above the sibling widgets created before it.
    Panel13->raise();
    connect(Button1, &QPushButton::clicked, this, &SysParPage::Button1Click);
}

void SysParPage::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first, and then the cover is fitted to the new size.
    PagePanel::resizeEvent(event);
    // The cover lies over everything below the title.
    const int top = Title->geometry().bottom() + 6;
    // For example, if the title's bottom edge is at y = 20, the cover starts at y = 26, spans the
    // full width and fills the remaining height.
    Panel13->setGeometry(0, top, width(), height() - top);
}

void SysParPage::Button1Click()
{
    // Hiding the cover exposes the editing controls underneath.
    Panel13->hide();
    // The button lies on the now-hidden cover and is disabled as well, so it cannot be clicked
    // again.
    Button1->setEnabled(false);
}

} // namespace zmv::configurator
