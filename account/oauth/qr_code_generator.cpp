/*
 * Encodes the text into modules, renders them to pixels and copies those into a new texture.
 * Either of the first two steps can fail, which logs the reason and returns null before any
 * texture is made.
 */
#include "account/oauth/qr_code_generator.h"

#include <memory>
#include <string>

#include "core/log/game_log.h"
#include "platform/qr/qr_code.h"
#include "platform/qr/qr_image.h"

namespace account {

namespace {

// Counted in modules, not pixels, so the border grows with the symbol.
constexpr int kMargin = 1;

}  // namespace

engine::TextureRef QrCodeGenerator::Generate(std::string_view text, int width, int height) {
  const platform::Result<platform::QrMatrix> matrix = platform::EncodeQr(text);
  if (!matrix) {
    GameUtils::GameLog::LogError("[QrCodeGenerator] " + matrix.GetError().message);
    return nullptr;
  }
  const platform::Result<platform::RgbaImage> image = platform::RenderQr(matrix.Value(), width, height, kMargin);
  if (!image) {
    GameUtils::GameLog::LogError("[QrCodeGenerator] " + image.GetError().message);
    return nullptr;
  }
  auto texture = std::make_shared<engine::Texture>("QrCode", width, height);
  const platform::RgbaImage& pixels = image.Value();
  // The image's rows run from the top, the texture's from the bottom.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const platform::Rgba32& p = pixels.At(x, y);
      // Flips the rows: at height 80, image row 0 goes to texture row 79 and row 79 to row 0.
      // Unflipped, the code would appear upside down.
      texture->SetPixel(x, height - 1 - y, engine::Color32{p.r, p.g, p.b, p.a});
    }
  }
  return texture;
}

}  // namespace account
