/*
 * Checks the built-in pictures and how loading replaces one. Every picture id maps to a non-null
 * 23 by 23 image whose middle pixel shows its colour. A load that fails keeps the picture and
 * leaves generation() at zero. A load that succeeds overwrites one slot and raises generation() by
 * one.
 */
#include "platform/pictures.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using platform::PictureId;
using platform::PictureRegistry;

TEST(Pictures, BuiltInPicturesAreBallsOf23Pixels) {
    PictureRegistry pictures;
    // kPictureCount bounds the ids, so each integer from zero up to it is cast straight to a
    // PictureId.
    for (int i = 0; i < platform::kPictureCount; ++i) {
        const QImage& image = pictures.image(PictureId(i));
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_EQ(image.size(), QSize(23, 23)) << i;
    }
    // The red ball is red in its middle, the blue one blue.
    const QColor red = pictures.image(PictureId::PicRed).pixelColor(11, 14);
    const QColor blue = pictures.image(PictureId::PicBlue).pixelColor(11, 14);
    // Only the ordering of channels is checked, so any red-dominant or blue-dominant shade passes.
    EXPECT_GT(red.red(), red.blue());
    EXPECT_GT(blue.blue(), blue.red());
}

TEST(Pictures, FileThatIsMissingOrNoPictureKeepsThePicture) {
    fixtures::TempFolder dir;
    PictureRegistry pictures;
    const QImage before = pictures.image(PictureId::PicGreen);
    // The three failures are a path that does not exist, a file holding text, and a folder instead
    // of a file; all return false.
    EXPECT_FALSE(pictures.load(PictureId::PicGreen, dir.path("missing.gif")));
    EXPECT_FALSE(pictures.load(PictureId::PicGreen, dir.write("text.gif", "not a picture")));
    EXPECT_FALSE(pictures.load(PictureId::PicGreen, dir.root()));
    EXPECT_EQ(pictures.image(PictureId::PicGreen), before);
    EXPECT_EQ(pictures.generation(), 0u);
}

TEST(Pictures, LoadReplacesOnePicture) {
    PictureRegistry pictures;
    ASSERT_TRUE(pictures.load(PictureId::PicGreen, fixtures::shippedPath("Pic/Element/1.gif")));
    // The shipped element picture must equal the built-in red one, so equality with PicRed shows
    // the green slot was overwritten.
    EXPECT_EQ(pictures.image(PictureId::PicGreen), pictures.image(PictureId::PicRed));
    EXPECT_EQ(pictures.generation(), 1u);
}
