/*
 * Builds a support mail from the captions the identification labels show now, turning a missing
 * label into an empty caption. It then asks the platform to open a mail link with the support
 * address and subject. When no program takes it, a warning with selectable text shows both, so the
 * user can copy them.
 */
#include "operations/SupportMail.h"

#include "operations/SupportMailText.h"
#include "platform/Dialogs.h"

#include <QLabel>

namespace zmv::operations {

namespace {
// A missing label yields an empty caption, leaving its field of the subject empty.
QString caption(const QLabel *label)
{
    return label ? label->text() : QString();
}
} // namespace

void WriteToSupport(DeviceWindow &window)
{
    const IdentificationLabels l = window.Identification();
    const IdentificationCaptions captions{.DeviceName = caption(l.DeviceName),
                                          .Modification = caption(l.Modification),
                                          .HardwareVersion = caption(l.HardVer),
                                          .FirmwareVersion = caption(l.SoftVer),
                                          .BuildDate = caption(l.Date),
                                          .CountryCode = caption(l.CountryCode),
                                          .BootVersion = caption(l.BootLoader),
                                          .SerialNumber = caption(l.DevSN),
                                          .Imei = caption(l.Imei)};
    const QString address = SupportMailAddress();
    const QString subject = SupportMailSubject(captions);
    if (!OpenMailLink(address, subject))
        MessageBox(window.DialogOwner(), SupportMailNotOpenedText(address, subject), SupportMailCaption(),
                   MB_OK | MB_ICONWARNING | MB_SELECTABLETEXT);
}

} // namespace zmv::operations
