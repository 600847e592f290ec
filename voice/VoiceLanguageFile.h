#pragma once

// "Vcelng.txt": replacement texts of the voice programmer, one per line at
// fixed positions. A file is used only with exactly 175 lines and the
// signature as its first line.

#include <QString>
#include <QStringList>

#include <optional>

namespace zmv::voice {

constexpr int kVoiceLanguageLineCount = 175;
QString VoiceLanguageSignature();

// The lines of the file when it is one to use, else nothing. A file that
// does not exist, is no regular file (a pipe, a device) or is far too large
// gives nothing; a regular file that cannot be read throws
// std::runtime_error.
std::optional<QStringList> ReadVoiceLanguageFile(const QString &path);

// Where the event names stand in the file: lines 56-68 events 0-12, 77-84
// events 13-20, 93-169 events 21-97.
int VoiceLanguageEventLine(int event);

} // namespace zmv::voice
