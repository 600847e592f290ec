#pragma once

#include <QString>

#include <cstdint>

namespace zmv {

// Colours as the controller programs give them: 0x00BBGGRR.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clRed = 0x0000FF;

// Where a worker's status texts go. Called on the user-interface thread only
// (workers hand their calls over).
class StatusLabel {
public:
    virtual ~StatusLabel() = default;
    // Sets caption and font colour and repaints at once.
    virtual void SetStatus(const QString &text, TColor colour) = 0;
};

// A progress bar of an area transfer; user-interface thread only.
class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    virtual void SetMax(int max) = 0;
    virtual void SetPosition(int position) = 0;
};

// Colour of a TColor as Qt sees it.
inline unsigned QRgbOf(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

} // namespace zmv
