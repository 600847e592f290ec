#pragma once

#include <QByteArray>
#include <QString>

namespace zmv {

// Windows-1251, the single-byte code page of every text the controller, the
// configuration files and the language files hold.
QString FromCp1251(const unsigned char *data, qsizetype count);
QString FromCp1251(const QByteArray &bytes);

// Characters without a Windows-1251 byte become '?'.
unsigned char ToCp1251(QChar c);
QByteArray ToCp1251(const QString &text);

} // namespace zmv
