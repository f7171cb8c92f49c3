/*
 * Round-trips images through the encoder and libpng's own reader, so the encoder is checked
 * against an independent decoder rather than against stored bytes. Small hand-made and
 * pseudo-random pictures go through EncodePng and back, and must match pixel for pixel. The file
 * writer is then compared with the in-memory encoder, and both report refusals through the error
 * kind.
 */
#include "platform/image/png_encoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

// Reads a PNG back with libpng, so the test sees what any viewer would.
RgbaImage DecodePng(const Bytes& png) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
    ADD_FAILURE() << "libpng cannot read the image: " << image.message;
    return {};
  }
  // Reading the header fills in the file's own format; setting it here, before the pixels are
  // read, makes libpng convert to the byte order of Rgba32.
  image.format = PNG_FORMAT_RGBA;
  RgbaImage decoded{static_cast<int>(image.width), static_cast<int>(image.height),
                    std::vector<Rgba32>(static_cast<std::size_t>(image.width) * image.height)};
  // A row stride of 0 means tightly packed rows, which is how the pixel vector is laid out.
  if (png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << "libpng cannot decode the pixels: " << image.message;
  }
  png_image_free(&image);
  return decoded;
}

// A 3 x 2 image whose every pixel differs, including partly transparent
// ones, so a swapped channel, row or column shows.
RgbaImage Sample() {
  RgbaImage image{3, 2, {}};
  for (int i = 0; i < 6; ++i) {
    // The largest value is 40 * 5 = 200, so nothing wraps: the last pixel is {200, 55, 5, 133}.
    const auto v = static_cast<std::uint8_t>(40 * i);
    image.pixels.push_back(
        {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(128 + i)});
  }
  return image;
}

// Pixels no compression can shrink: the encoded picture comes close to the
// largest size libpng allows for.
RgbaImage Noise(int width, int height) {
  RgbaImage image{width, height, {}};
  // Xorshift needs a non-zero state, as zero would stay zero; the fixed seed gives the same noise
  // on each run.
  std::uint32_t state = 2463534242u;
  for (int i = 0; i < width * height; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    image.pixels.push_back({static_cast<std::uint8_t>(state), static_cast<std::uint8_t>(state >> 8),
                            static_cast<std::uint8_t>(state >> 16), static_cast<std::uint8_t>(state >> 24)});
  }
  return image;
}

TEST(PngEncoder, EncodedImageDecodesToTheSamePixels) {
  for (const RgbaImage& image : {Sample(), Noise(97, 61), Noise(1, 1)}) {
    const auto png = EncodePng(image);
    ASSERT_TRUE(png.Ok()) << png.GetError().message;
    const RgbaImage decoded = DecodePng(png.Value());
    EXPECT_EQ(decoded.width, image.width);
    EXPECT_EQ(decoded.height, image.height);
    EXPECT_EQ(decoded.pixels, image.pixels);
  }
}

TEST(PngEncoder, WritesTheFileAndReportsAFolderThatIsNotThere) {
  test_support::TempDir dir;
  const auto path = dir.Path() / "sample.png";
  ASSERT_TRUE(WritePngFile(path, Sample()).Ok());
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const Bytes written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, EncodePng(Sample()).Value());

  const auto missing = WritePngFile(dir.Path() / "no such folder" / "sample.png", Sample());
  ASSERT_FALSE(missing.Ok());
  EXPECT_EQ(missing.GetError().kind, ErrorKind::kIo);
}

TEST(PngEncoder, RefusesImagesWithoutPixelsOrWithTheWrongCount) {
  RgbaImage short_of_pixels = Sample();
  short_of_pixels.pixels.pop_back();
  // The default image has 0 pixels for 0 x 0, so its count matches and only the size check can
  // refuse it; the last one has 5 pixels for 3 x 2.
  const RgbaImage kInvalid[] = {RgbaImage{}, RgbaImage{0, 5, {}}, RgbaImage{-1, -1, {}}, short_of_pixels};
  for (const auto& image : kInvalid) {
    const auto png = EncodePng(image);
    ASSERT_FALSE(png.Ok());
    EXPECT_EQ(png.GetError().kind, ErrorKind::kInvalidArgument);
  }
}

}  // namespace
}  // namespace platform
