/*
 * Holds one image per picture id, filled from built-in resources at construction. load replaces
 * one image and raises the generation counter only when the new picture actually loaded.
 */
#include "platform/pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {
namespace {
// Red ids share one built-in resource and blue ids another. Green, row-col and any value not
// listed fall through to the third.
QImage builtIn(PictureId id) {
    switch (id) {
    case PictureId::PicRed:
    case PictureId::SelRedPic:
        return QImage(QStringLiteral(":/builtin/1.gif"));
    case PictureId::PicBlue:
    case PictureId::SelBluePic:
        return QImage(QStringLiteral(":/builtin/2.gif"));
    case PictureId::PicGreen:
    case PictureId::PicRowcol:
        break;
    }
    return QImage(QStringLiteral(":/builtin/3.gif"));
}
} // namespace

PictureRegistry::PictureRegistry() {
    for (int i = 0; i < kPictureCount; ++i)
        images_[std::size_t(i)] = builtIn(PictureId(i));
}

bool PictureRegistry::load(PictureId id, const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    QImage picture = reader.read();
    // A readable file that decodes to no image fails here, leaving both the old picture and the
    // generation unchanged.
    if (picture.isNull())
        return false;
    images_[std::size_t(id)] = std::move(picture);
    ++generation_;
    return true;
}

} // namespace platform
