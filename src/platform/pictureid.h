#pragma once

#include <QString>
#include <functional>

namespace platform {

// The mark and ball pictures that grid cells refer to by id; a cell holds the id, so a new
// picture shows at the next repaint without refilling any grid.
enum class PictureId { PicGreen, PicRed, PicBlue, PicRowcol, SelRedPic, SelBluePic };
inline constexpr int kPictureCount = 6;

// The name of a picture as the program calls it ("PicGreen", ...).
inline QString pictureName(PictureId id) {
    static const char* const names[] = {"PicGreen",  "PicRed",    "PicBlue",
                                        "PicRowcol", "SelRedPic", "SelBluePic"};
    return QLatin1String(names[int(id)]);
}

// Loads the picture file at `path` into the picture `id`; a file that is missing or holds no
// picture leaves the picture there was.
using PictureLoader = std::function<void(PictureId id, const QString& path)>;

} // namespace platform
