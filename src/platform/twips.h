#pragma once

namespace platform {

// Windows lay out dialogs in twips; this program draws at the fixed 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace platform
