#include "operations/Identification.h"

#include "configimage/ZMVConfigImage.h"
#include "operations/DeviceWindow.h"

#include <QLabel>

#include <algorithm>
#include <cstdio>

namespace zmv::operations {
namespace {

bool allZero(const std::uint32_t (&words)[4])
{
    return std::all_of(std::begin(words), std::end(words), [](std::uint32_t w) { return w == 0; });
}

QString fourWords(const std::uint32_t (&words)[4])
{
    char text[64];
    std::snprintf(text, sizeof text, "%010u %010u\r\n %010u %010u", words[0], words[1], words[2], words[3]);
    return QString::fromLatin1(text);
}

} // namespace

QString LockedSerialText(const std::uint32_t (&words)[4])
{
    if (allZero(words))
        return QString(48, QLatin1Char(' ')) + QLatin1Char('-');
    return fourWords(words);
}

QString SerialNumberText(const std::uint32_t (&words)[4])
{
    if (allZero(words))
        return QStringLiteral("- - - - - - - -  - - - - - - - -\r\n  - - - - - - - -  - - - - - - - -");
    return fourWords(words);
}

void ShowDeviceInfo(DeviceWindow &window, const DeviceIdent &ident)
{
    const IdentificationLabels labels = window.Identification();
    labels.DeviceName->setText(IdentText(ident.DeviceName));
    labels.Modification->setText(IdentText(ident.Modification));
    labels.HardVer->setText(VersionText(ident.HardwareVersion));
    labels.SoftVer->setText(VersionText(ident.FirmwareVersion));
    window.SetStatusPanelText(2, labels.Modification->text() + QLatin1Char('.') + labels.SoftVer->text());
    labels.BootLoader->setText(VersionText(ident.BootVersion));
    labels.Date->setText(IdentText(ident.BuildDate));
    labels.CountryCode->setText(IdentText(ident.CountryCode));
    labels.DevSNLocked->setText(LockedSerialText(ident.LockedSerial));
    labels.Imei->setText(IdentText(ident.Imei));
    labels.DevSN->setText(SerialNumberText(ident.SerialNumber));
}

bool IsModelSupported(DeviceWindow &window)
{
    return window.Identification().DeviceName->text() == QLatin1String(kSupportedModel);
}

bool IsVersionSupported(DeviceWindow &window)
{
    const QString version = window.StatusPanelText(2);
    const QStringList accepted = window.AcceptedVersionList();
    return std::any_of(accepted.begin(), accepted.end(), [&](const QString &row) { return row == version; });
}

QString ModelRefusal(DeviceWindow &window)
{
    return QStringLiteral("Устройство ") + window.Identification().DeviceName->text()
           + QStringLiteral(" не поддерживается");
}

QString VersionRefusal(DeviceWindow &window)
{
    return QStringLiteral("Версия ") + window.StatusPanelText(2) + QStringLiteral(" не поддерживается");
}

std::array<std::uint8_t, 9> AdminLoginPayload(const std::uint8_t *field)
{
    std::array<std::uint8_t, 9> payload{};
    for (int i = 0; i < config::kSysPasswordSize && field[i] != 0; ++i)
        payload[static_cast<size_t>(i)] = field[i];
    payload[8] = 0;
    return payload;
}

} // namespace zmv::operations
