#pragma once

// The subject of a mail to technical support: the identification of the
// controller as the status page shows it, so that a request always names the
// device, its versions, serial number and IMEI.

#include <QString>

namespace zmv::operations {

// The captions of the identification labels, as last shown.
struct IdentificationCaptions {
    QString DeviceName, Modification, HardwareVersion, FirmwareVersion, BuildDate, CountryCode, BootVersion,
        SerialNumber, Imei;
};

// The fixed no-information text while the labels show that no controller
// answered; otherwise every caption joined with its marker. The serial
// number keeps its line break: the mail link encodes it.
QString SupportMailSubject(const IdentificationCaptions &captions);

// The address the mail goes to: a setting of the build.
QString SupportMailAddress();

// The message when no mail program takes the link: it names the address and
// the subject, for the user to copy into a mail of their own.
QString SupportMailCaption();
QString SupportMailNotOpenedText(const QString &address, const QString &subject);

} // namespace zmv::operations
