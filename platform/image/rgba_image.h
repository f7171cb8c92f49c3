// A 32-bit colour image in memory: one byte each of red, green, blue and
// alpha per pixel, rows from the top, the form engine textures are filled in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Rgba32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Rgba32&, const Rgba32&) = default;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba32> pixels;  // width * height, row by row from the top

  Rgba32& At(int x, int y) { return pixels[Index(x, y)]; }
  const Rgba32& At(int x, int y) const { return pixels[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

}  // namespace platform
