/*
 * Encodes a small generated picture as PNG and JPEG and decodes it again, then feeds the decoder
 * cut, damaged, foreign and oversized files, which must give an empty result rather than part of a
 * picture.
 */
#include "platform/stage/io/Image.hpp"

#include <gtest/gtest.h>

namespace stage {
namespace {

// No two rows, columns or channels are alike.
Image gradient() {
  Image image(21, 10);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The largest values are 100, 145, 200 and 180, so each fits a byte.
      const int channels[] = {x * 5, 100 + y * 5, 200, x * y};
      std::copy_n(channels, Image::BytesPerPixel, image.pixel(x, y));
    }
  }
  return image;
}

TEST(Image, PngKeepsEveryByte) { EXPECT_EQ(Image::decode(gradient().encodePng()), gradient()); }

TEST(Image, JpegKeepsTheColoursAndIsOpaque) {
  const auto decoded = Image::decode(gradient().encodeJpeg());
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->width(), 21);
  ASSERT_EQ(decoded->height(), 10);
  // Pixel (15, 2) was written as 75, 110, 200 and 30. JPEG stores no alpha, so 30 comes back as
  // 255, and the lossy colours may be 6 off.
  const int expected[] = {75, 110, 200, 255};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(decoded->pixel(15, 2)[i], expected[i], 6);
}

TEST(Image, AFileCutAnywhereDoesNotDecode) {
  for (const std::string& file : {gradient().encodePng(), gradient().encodeJpeg()}) {
    for (std::size_t size = 0; size < file.size(); ++size) {
      EXPECT_FALSE(Image::decode(file.substr(0, size))) << size;
    }
    // Bytes after the end of the picture do no harm.
    EXPECT_TRUE(Image::decode(file + "\n"));
  }
}

TEST(Image, RefusesOtherFormatsDamageAndAbsurdSizes) {
  EXPECT_FALSE(Image::decode("P6 1 1 255 abc"));

  std::string damaged = gradient().encodePng();
  // Ten bytes on from the chunk's name is inside its data, so one flipped bit breaks the checksum.
  damaged[damaged.find("IDAT") + 10] ^= 1;
  EXPECT_FALSE(Image::decode(damaged));

  EXPECT_TRUE(Image::decode(Image(Image::MaxSide, 1).encodeJpeg()));
  for (const Image& large : {Image(Image::MaxSide + 1, 1), Image(1, Image::MaxSide + 1)}) {
    EXPECT_FALSE(Image::decode(large.encodePng()));
    EXPECT_FALSE(Image::decode(large.encodeJpeg()));
  }
}

}  // namespace
}  // namespace stage
