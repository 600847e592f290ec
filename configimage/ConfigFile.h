#pragma once

// The ".cnt" configuration file: a text header naming the version, area 1 of
// the image without the administrative password, a check byte.

#include "configimage/ZMVConfigImage.h"

#include <QString>

namespace zmv::config {

constexpr int kConfigHeaderSize = 35;
constexpr int kConfigHeaderFixedSize = 29;
constexpr char kConfigHeaderFixed[] = "[ZMVControllerConfiguration_v";
constexpr char kConfigVersion[] = "01.02";
constexpr int kConfigFileSize = kConfigHeaderSize + kMainConfigSize + 1; // 5328
constexpr char kDefaultConfigFileName[] = "default.cnt";

// Results of the writer and the reader.
enum ConfigFileResult {
    cfOk = 0,
    cfCannotOpen = 1,    // cannot create, open, read, write or close
    cfUnknownFormat = 2, // header not recognised, bad check byte, file too short
    cfWrongVersion = 3,  // header of another version
};

// Writes area 1 with the administrative password as zeros; the image keeps
// it. The header carries image bytes 3-7. A new file replaces the old one only
// once it is completely written. 0 or 1.
int SaveConfigFile(const ZMVConfigImage &image, const QString &fileName);

// Reads a ".cnt" file; only a file accepted whole (result 0) replaces area 1
// of the image, any other result leaves the image untouched. Read-only files
// are accepted; anything but a regular file is refused with 1.
int LoadConfigFile(ZMVConfigImage &image, const QString &fileName);

} // namespace zmv::config
