// Reads a PNG file back with libpng, for tests that check what a viewer
// would see in a picture the code wrote. An unreadable file fails the
// current test and gives an empty image.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/image/rgba_image.h"

namespace platform::test_support {

inline RgbaImage ReadPngFile(const std::filesystem::path& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    ADD_FAILURE() << "libpng cannot read " << path << ": " << image.message;
    return {};
  }
  image.format = PNG_FORMAT_RGBA;
  RgbaImage decoded{static_cast<int>(image.width), static_cast<int>(image.height),
                    std::vector<Rgba32>(static_cast<std::size_t>(image.width) * image.height)};
  if (png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << "libpng cannot decode " << path << ": " << image.message;
  }
  png_image_free(&image);
  return decoded;
}

}  // namespace platform::test_support
