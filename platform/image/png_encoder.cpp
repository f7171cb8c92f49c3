#include "platform/image/png_encoder.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <string>

namespace platform {
namespace {

// The simplified libpng interface reports failures through the image's
// message instead of longjmp, which would skip C++ destructors.
struct ImageWriter {
  png_image image;

  explicit ImageWriter(const RgbaImage& source) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.width);
    image.height = static_cast<png_uint_32>(source.height);
    image.format = PNG_FORMAT_RGBA;
  }
  ~ImageWriter() { png_image_free(&image); }
  ImageWriter(const ImageWriter&) = delete;
  ImageWriter& operator=(const ImageWriter&) = delete;

  Error Failure() const { return {ErrorKind::kInternal, std::string("PNG encoding failed: ") + image.message}; }
};

}  // namespace

Result<Bytes> EncodePng(const RgbaImage& image) {
  static_assert(sizeof(Rgba32) == 4, "pixels are handed to libpng as packed RGBA bytes");
  if (image.width <= 0 || image.height <= 0) {
    return Error{ErrorKind::kInvalidArgument, "a PNG image needs a width and a height of at least 1"};
  }
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    return Error{ErrorKind::kInvalidArgument, "the image's pixel count does not match its width and height"};
  }
  ImageWriter writer(image);
  const void* pixels = image.pixels.data();
  // One pass into a buffer of the bound libpng gives: measuring first would
  // compress every picture twice. Should another zlib need more than the
  // bound, libpng reports the size it needs and the second try fits.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(writer.image);
  Bytes png(size);
  if (png_image_write_to_memory(&writer.image, png.data(), &size, 0, pixels, 0, nullptr) == 0) {
    if (size <= png.size()) return writer.Failure();
    png.resize(size);
    if (png_image_write_to_memory(&writer.image, png.data(), &size, 0, pixels, 0, nullptr) == 0) {
      return writer.Failure();
    }
  }
  png.resize(size);
  return png;
}

Result<void> WritePngFile(const std::filesystem::path& path, const RgbaImage& image) {
  auto png = EncodePng(image);
  if (!png) return png.GetError();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  const Bytes& bytes = png.Value();
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) return Error{ErrorKind::kIo, "could not write the PNG file " + path.string()};
  return {};
}

}  // namespace platform
