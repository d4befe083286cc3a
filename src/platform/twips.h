#pragma once

namespace platform {

// Windows lay out dialogs in twips; this program draws at the fixed 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;

// The height of a grid row and the width of a grid column that nobody sized.
inline constexpr int kDefaultCellTwips = 355;

constexpr int pixelsFromTwips(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace platform
