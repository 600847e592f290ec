/*
 * Puts the controller's identification into the window's identification labels and status panel 2,
 * and tests what those labels and the panel now show. WindowDeviceInfo maps each identification
 * field to one label so the shared ShowDeviceInfo formatter can fill them. The model and version
 * checks read back the shown text, not the record, so ShowDeviceInfo must run first. The refusal
 * texts are built from the same shown values. AdminLoginPayload builds a login record from the
 * image's password field.
 */
#include "operations/Identification.h"

#include "configimage/ZMVConfigImage.h"
#include "link/DeviceInfo.h"
#include "operations/DeviceWindow.h"

#include <QLabel>

#include <algorithm>

namespace zmv::operations {
namespace {

// The identification group and status panel 2 of the window.
class WindowDeviceInfo : public DeviceInfoDisplay {
public:
    // labels_ is a const value member, so the label pointers are copied once, when the display is
    // built.
    explicit WindowDeviceInfo(DeviceWindow &window) : window_(window), labels_(window.Identification()) {}

    void ShowIdentField(IdentField field, const QString &text) override { label(field)->setText(text); }
    void ShowVersionString(const QString &text) override { window_.SetStatusPanelText(2, text); }

private:
    QLabel *label(IdentField field) const
    {
        switch (field) {
        case IdentField::DeviceName: return labels_.DeviceName;
        case IdentField::Modification: return labels_.Modification;
        case IdentField::HardwareVersion: return labels_.HardVer;
        case IdentField::FirmwareVersion: return labels_.SoftVer;
        case IdentField::BootVersion: return labels_.BootLoader;
        case IdentField::BuildDate: return labels_.Date;
        case IdentField::CountryCode: return labels_.CountryCode;
        case IdentField::LockedSerial: return labels_.DevSNLocked;
        case IdentField::Imei: return labels_.Imei;
        case IdentField::SerialNumber: return labels_.DevSN;
        }
        // Reached only for a value outside the listed cases; the device name label then takes the
        // text.
        return labels_.DeviceName;
    }

    DeviceWindow &window_;
    const IdentificationLabels labels_;
};

} // namespace

void ShowDeviceInfo(DeviceWindow &window, const DeviceIdent &ident)
{
    WindowDeviceInfo display(window);
    // Serial numbers are laid out as decimal words, two to a line.
    zmv::ShowDeviceInfo(display, ident, SerialLayout::DecimalTwoLines);
}

bool IsModelSupported(DeviceWindow &window)
{
    return window.Identification().DeviceName->text() == QLatin1String(kSupportedModel);
}

bool IsVersionSupported(DeviceWindow &window)
{
    const QString version = window.StatusPanelText(2);
    const QStringList accepted = window.AcceptedVersionList();
    // An exact, case-sensitive match against any row; an empty accepted list refuses every
    // version.
    return std::any_of(accepted.begin(), accepted.end(), [&](const QString &row) { return row == version; });
}

QString ModelRefusal(DeviceWindow &window)
{
    return QStringLiteral("Устройство ") + window.Identification().DeviceName->text() +
           QStringLiteral(" не поддерживается");
}

QString VersionRefusal(DeviceWindow &window)
{
    return QStringLiteral("Версия ") + window.StatusPanelText(2) + QStringLiteral(" не поддерживается");
}

std::array<std::uint8_t, 9> AdminLoginPayload(const std::uint8_t *field)
{
    std::array<std::uint8_t, 9> payload{};
    // Copies until the first zero byte or kSysPasswordSize bytes. A field holding "abc" then zero
    // gives a, b, c and six zero bytes.
    for (int i = 0; i < config::kSysPasswordSize && field[i] != 0; ++i)
        payload[static_cast<size_t>(i)] = field[i];
    // The last byte is set to zero on every path, even when the copy loop filled it.
    payload[8] = 0;
    return payload;
}

} // namespace zmv::operations
