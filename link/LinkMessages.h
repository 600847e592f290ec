#pragma once

#include "link/LinkMessageIndex.h"

#include <QString>
#include <QStringList>

namespace zmv::link {

// The 20 built-in texts, in index order.
QStringList DefaultLinkMessages();

// Fixed text of an area number outside the table; not part of the
// replaceable table.
QString AreaIdentifierError();

} // namespace zmv::link
