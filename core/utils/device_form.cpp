/*
 * Derives a physical screen size from pixels and dpi, and uses it with the aspect ratio to tell
 * tablets from phones.
 */
#include "core/utils/device_form.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace GameUtils {

float GetScreenDiagonalInches() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr || engine->GetScreen().dpi <= 0.0f) return 0.0f;
  const engine::ScreenInfo& screen = engine->GetScreen();
  const float width = static_cast<float>(screen.width) / screen.dpi;
  const float height = static_cast<float>(screen.height) / screen.dpi;
  return std::sqrt(width * width + height * height);
}

DeviceFormFactor GetDeviceFormFactor() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return DeviceFormFactor::MOBILE;
  const engine::ScreenInfo& screen = engine->GetScreen();
  const int longSide = std::max(screen.width, screen.height);
  const int shortSide = std::min(screen.width, screen.height);
  // Integer division drops the fraction: 1900 by 1000 gives 1 and passes, 2000 by 1000 gives 2 and
  // does not.
  const bool squarish = shortSide > 0 && longSide / shortSide < 2;
  // Without a dpi the diagonal is 0, so the answer is MOBILE.
  return GetScreenDiagonalInches() > 6.5f && squarish ? DeviceFormFactor::TABLET : DeviceFormFactor::MOBILE;
}

}  // namespace GameUtils
