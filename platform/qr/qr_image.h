// QR symbols drawn as RGBA images: black modules on white, every module the
// same whole number of pixels, centred, with a quiet zone of light modules.
#pragma once

#include "platform/image/rgba_image.h"
#include "platform/qr/qr_code.h"
#include "platform/result.h"

namespace platform {

// A width x height image. Each module is the largest whole number of pixels
// that leaves `margin` light modules on every side of the symbol in the
// smaller dimension; what is left over is added evenly (±1 pixel) to the
// light border. kDoesNotFit when the symbol and its margin need more pixels
// than that dimension has; kInvalidArgument for a size below 1 or a negative
// margin.
Result<RgbaImage> RenderQr(const QrMatrix& matrix, int width, int height, int margin);

// An image of exactly (size + 2 * quiet_zone) * module_pixels per side.
Result<RgbaImage> RenderQrModules(const QrMatrix& matrix, int module_pixels, int quiet_zone);

}  // namespace platform
