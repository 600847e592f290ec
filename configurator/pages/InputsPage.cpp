/*
 * Builds the general input settings page: a heading, three form groups of drop-down lists for scan
 * pauses, sensor port power and loop power reset, and a hidden terminal diagram of the board,
 * stacked top to bottom with a stretch below. Only controls and layout are made here; the lists
 * are filled with fixed timing steps and no signals are connected.
 */
#include "configurator/pages/InputsPage.h"

#include "configurator/Controls.h"
#include "configurator/pages/PageParts.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace zmv::configurator {

using namespace ui;

InputsPage::InputsPage(QWidget *parent) : PagePanel("Panel7", parent)
{
    auto *page = new QVBoxLayout(this);
    auto *heading = TitleLabel(this, "Label69");
    heading->setText(QStringLiteral("Входы"));
    page->addWidget(heading);
    // Power-up, the sensor power port and the loop power with its reset.
    auto *powerUp = Group(this, "GroupBox45", QStringLiteral(" Включение и постановка "));
    auto *port = Group(this, "GroupBox17", QStringLiteral(" Порт питания датчиков "));
    auto *loopPower = Group(this, "GroupBox18", QStringLiteral(" Питание по шлейфу "));
    auto *group = port;
    ComboBoxPortPwrSensAllOn = DropDownList(
        group, "ComboBoxPortPwrSensAllOn",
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
    QStringList reset{QStringLiteral("0 Sec."), QStringLiteral("15 Sec.")};
    // The power-up pause starts with 0 and 15 s, then runs 30-105 s in 15 s steps: eight items,
    // index i means i * 15 s.
    for (int n = 2; n < 8; ++n)
        reset << QString::number(n * 15) + QStringLiteral("  Sec.");
    ComboBoxNoScaningTimeAftReset = DropDownList(powerUp, "ComboBoxNoScaningTimeAftReset", reset);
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
    ImageZMV640InsKD207 = BoardPicture(this, "ImageZMV640InsKD207", true);
    ImageZMV640InsKD207->hide();
    page->addWidget(ImageZMV640InsKD207, 0, Qt::AlignHCenter);
    page->addStretch();
}

} // namespace zmv::configurator
