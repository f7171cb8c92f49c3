// `SimpleImageCreator`: saves whatever its render texture shows to
// "Render.png" in the folder one level above the working folder.
#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "tools/image_export/card_image.h"

namespace tools {

class SimpleImageCreator : public engine::Component {
 public:
  CardRenderTexture renderTexture;
  std::filesystem::path exportRoot = "..";

  // Writes the image (and its dump beside it), then "Done!"; an error line
  // instead when the file cannot be written.
  bool SaveRenderTexture();
};

}  // namespace tools
