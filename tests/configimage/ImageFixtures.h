/*
 * Builds the images the configuration image tests start from: the factory image, and an image
 * filled with pseudo-random bytes that is the same for a given seed. A helper copies a byte range
 * out of an image for comparison.
 */
#pragma once

// Images and byte helpers shared by the configuration image tests.

#include "configimage/Configuration.h"
#include "configimage/ZMVConfigImage.h"

#include <QByteArray>

#include <cstdint>
#include <random>
#include <vector>

namespace zmv::test {

inline config::ZMVConfigImage FactoryImage()
{
    config::ZMVConfigImage image;
    config::BuildFactoryImage(image);
    return image;
}

inline config::ZMVConfigImage RandomImage(std::uint32_t seed)
{
    std::mt19937 random(seed);
    config::ZMVConfigImage image;
    for (auto &b : image.bytes())
        b = static_cast<std::uint8_t>(random());
    return image;
}

inline std::vector<std::uint8_t> Bytes(const config::ZMVConfigImage &image, int offset, int count)
{
    return {image.data() + offset, image.data() + offset + count};
}

} // namespace zmv::test
