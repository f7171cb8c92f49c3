/*
 * Chains the UI screen's last draw list through the rasterizer into the PNG writer, whose error
 * becomes the result; no new frame is drawn here.
 */
#include "platform/image/screen_picture.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_screen.h"
#include "platform/image/draw_list_raster.h"
#include "platform/image/png_encoder.h"

namespace platform {

Result<void> WriteScreenPicture(engine::Engine& engine, const std::filesystem::path& path) {
  const engine::ScreenInfo& screen = engine.GetScreen();
  const RgbaImage image = RasterizeDrawList(engine.Facility<engine::UiScreen>().LastDrawList(),
                                            {.width = screen.width, .height = screen.height});
  return WritePngFile(path, image);
}

}  // namespace platform
