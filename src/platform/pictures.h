#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace platform {

// The mark and ball pictures that grid cells refer to by id; a cell holds the id, so a new
// picture shows at the next repaint without refilling any grid.
enum class PictureId { PicGreen, PicRed, PicBlue, PicRowcol, SelRedPic, SelBluePic };
inline constexpr int kPictureCount = 6;

class PictureRegistry {
public:
    // Starts with the built-in pictures.
    PictureRegistry();

    const QImage& image(PictureId id) const { return images_[std::size_t(id)]; }

    // Replaces the picture with the one in the file; a missing file or one that holds no picture
    // keeps the picture there was, and returns false.
    bool load(PictureId id, const QString& path);

    // Raised by every change, for views that cache what they painted.
    std::uint64_t generation() const { return generation_; }

private:
    std::array<QImage, kPictureCount> images_;
    std::uint64_t generation_ = 0;
};

} // namespace platform
