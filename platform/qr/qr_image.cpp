/*
 * Draws a QR matrix by filling an image with white and painting the dark modules over it. RenderQr
 * fits the symbol into a given size, while RenderQrModules works out the size from the module's
 * pixels and hands over to it. Sizes are checked before any pixels are allocated.
 */
#include "platform/qr/qr_image.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {
namespace {

constexpr Rgba32 kDark{0, 0, 0, 255};
constexpr Rgba32 kLight{255, 255, 255, 255};

// Images this large are refused before their pixels are allocated.
constexpr std::int64_t kMaxSide = 16384;
// 16384 * 16384 is 268,435,456 pixels, or 1 GiB at 4 bytes each.
constexpr std::int64_t kMaxPixels = kMaxSide * kMaxSide;

}  // namespace

Result<RgbaImage> RenderQr(const QrMatrix& matrix, int width, int height, int margin) {
  if (width < 1 || height < 1) return Error{ErrorKind::kInvalidArgument, "a QR image needs a size of at least 1"};
  if (margin < 0) return Error{ErrorKind::kInvalidArgument, "a QR image margin cannot be negative"};
  // Multiplied in 64 bits, as the product of two ints may not fit in an int.
  if (std::int64_t{width} * height > kMaxPixels) {
    return Error{ErrorKind::kInvalidArgument,
                 "a QR image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large"};
  }
  const std::int64_t modules_across = std::int64_t{matrix.Size()} + 2 * std::int64_t{margin};
  // Rounds down: 21 modules with a margin of 4 make 29 across, so 100 pixels give 3 per module. A
  // result of 0 means there is no room.
  const std::int64_t scale = std::min(width, height) / modules_across;
  if (scale < 1) {
    return Error{ErrorKind::kDoesNotFit, "a QR symbol of " + std::to_string(matrix.Size()) +
                                             " modules with its margin does not fit in " + std::to_string(width) +
                                             " x " + std::to_string(height) + " pixels"};
  }
  const int module = static_cast<int>(scale);
  const int symbol_pixels = matrix.Size() * module;
  // An odd remainder goes to the right and bottom: (100 - 63) / 2 leaves 18 pixels on the left and
  // 19 on the right.
  const int left = (width - symbol_pixels) / 2;
  const int top = (height - symbol_pixels) / 2;

  const std::size_t pixel_count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  RgbaImage image{width, height, std::vector<Rgba32>(pixel_count, kLight)};
  for (int y = 0; y < symbol_pixels; ++y) {
    for (int x = 0; x < symbol_pixels; ++x) {
      // Dividing maps pixels back to modules: at 3 pixels each, x from 3 to 5 is column 1.
      if (matrix.IsDark(x / module, y / module)) image.At(left + x, top + y) = kDark;
    }
  }
  return image;
}

Result<RgbaImage> RenderQrModules(const QrMatrix& matrix, int module_pixels, int quiet_zone) {
  if (module_pixels < 1) return Error{ErrorKind::kInvalidArgument, "a QR module needs at least 1 pixel"};
  if (quiet_zone < 0) return Error{ErrorKind::kInvalidArgument, "a QR image margin cannot be negative"};
  const std::int64_t side = (std::int64_t{matrix.Size()} + 2 * std::int64_t{quiet_zone}) * module_pixels;
  // Checked while still in 64 bits, so the casts to int below lose nothing.
  if (side > kMaxSide) return Error{ErrorKind::kInvalidArgument, "the QR image would be too large"};
  // The side is an exact multiple, so RenderQr's division gives module_pixels back: (21 + 2 * 4) *
  // 10 = 290, and 290 / 29 = 10.
  return RenderQr(matrix, static_cast<int>(side), static_cast<int>(side), quiet_zone);
}

}  // namespace platform
