#pragma once

#include <QString>
#include <QStringList>

namespace zmv::voice {

// The controller's spoken events (kVoiceEventCount of them); the index is the
// slot of the voice bank and of the voice memory's directory.
QStringList DefaultVoiceEventNames();

// The firmware versions the voice programmer accepts: a setting of the build.
const QStringList &AcceptedVersions();

} // namespace zmv::voice
