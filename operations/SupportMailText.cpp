/*
 * Composes the texts of a support mail: the subject from the identification captions, the address
 * set by the build, and the warning shown when no mail program opens.
 */
#include "operations/SupportMailText.h"

namespace zmv::operations {

QString SupportMailSubject(const IdentificationCaptions &c)
{
    // The dashes are the device-name caption while no controller answered.
    if (c.DeviceName == QStringLiteral("--------"))
        return QStringLiteral("ZMV640, нет информации о версии устройства");
    return c.DeviceName + u'-' + c.Modification + QStringLiteral("-h") + c.HardwareVersion + QStringLiteral("-s") +
           c.FirmwareVersion + u'-' + c.BuildDate + u'-' + c.CountryCode + QStringLiteral("-d") + c.BootVersion +
           QStringLiteral("-IDi:") + c.SerialNumber + QStringLiteral("-IMEI:") + c.Imei;
}

QString SupportMailAddress()
{
    return QStringLiteral(ZMV_SUPPORT_MAIL_ADDRESS);
}

QString SupportMailCaption()
{
    return QStringLiteral("Написать в техническую поддержку");
}

QString SupportMailNotOpenedText(const QString &address, const QString &subject)
{
    // The serial number's line break shows as one line break.
    QString shownSubject = subject;
    // Only CRLF pairs are changed; a lone CR or LF stays as it is.
    shownSubject.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return QStringLiteral("Невозможно открыть почтовую программу.\n\nАдрес: ") + address + QStringLiteral("\nТема: ") +
           shownSubject;
}

} // namespace zmv::operations
