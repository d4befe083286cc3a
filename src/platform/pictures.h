#pragma once

#include "platform/pictureid.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace platform {

class PictureRegistry {
public:
    // Starts with the built-in pictures.
    PictureRegistry();

    const QImage& image(PictureId id) const { return images_[std::size_t(id)]; }

    // Replaces the picture with the one in the file; a missing file or one that holds no picture
    // keeps the picture there was, and returns false.
    bool load(PictureId id, const QString& path);

    // A loader that loads into this registry, for the style loader.
    PictureLoader loader() {
        return [this](PictureId id, const QString& path) { load(id, path); };
    }

    // Raised by every change, for views that cache what they painted.
    std::uint64_t generation() const { return generation_; }

private:
    std::array<QImage, kPictureCount> images_;
    std::uint64_t generation_ = 0;
};

} // namespace platform
