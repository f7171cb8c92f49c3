// A picture of the engine's screen as it was last drawn: the UI draw list
// filled at the screen's size (see draw_list_raster.h) and written as PNG.
// The UI tests and the client's --snapshots option both take theirs here.
#pragma once

#include <filesystem>

#include "platform/result.h"

namespace engine {
class Engine;
}

namespace platform {

Result<void> WriteScreenPicture(engine::Engine& engine, const std::filesystem::path& path);

}  // namespace platform
