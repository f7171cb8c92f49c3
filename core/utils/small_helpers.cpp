/*
 * Free helper functions that keep no state between calls. Shuffle, BuildFilePath and
 * SaveScreenshot look up the running engine on each call, and each has its own answer when there
 * is none: the list stays as it was, the base folder becomes "assets", or the call fails with an
 * error text. The file operations use std::error_code and hand failures back as false plus a
 * message.
 */
#include "core/utils/small_helpers.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "core/log/game_log.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/render/device_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace GameUtils {

std::string SanitizeIdentifier(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') kept.push_back(c);
  }
  return kept;
}

void Shuffle(std::vector<int>& list) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    // Drawing from i rather than from 0 leaves the places already filled alone. j may equal i,
    // which keeps the element where it is.
    const int j = engine->GetRandom().Int(i, count);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

int RoundUpToMultiple(int value, int step) {
  if (step == 0 || value % step == 0) return value;
  // For value 13 and step 5 the remainder is 3, so the result is 13 + 5 - 3 = 15.
  return value + step - value % step;
}

engine::Gradient CreateTwoKeyGradient(const engine::Color& color) {
  return engine::Gradient({{color, 0.0f}, {engine::Color::Black(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

void SetImageAlpha(engine::Image& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }

engine::Task AnimateSlider(engine::Slider& slider, float seconds, float from, float to) {
  float t = 0.0f;
  engine::Engine& engine = slider.GetEngine();
  while (t <= 1.0f) {
    // A duration of zero or less adds 2, which ends the loop after one pass and avoids the
    // division. With seconds 1 and frames of 0.25, t goes 0.25, 0.5, 0.75, 1, 1.25: five passes,
    // the last two both showing `to`.
    t += seconds > 0.0f ? engine.GetTime().Delta() / seconds : 2.0f;
    slider.SetValue(from + std::clamp(t, 0.0f, 1.0f) * (to - from));
    co_await engine::NextFrame();
  }
}

bool CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(target, ec);
  // One error code serves both steps, so a failed folder creation skips the copy and is still
  // reported below. Files copied before a failure stay in the target.
  if (!ec) {
    std::filesystem::copy(source, target,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
  }
  if (ec) {
    error = "Cannot copy " + source.string() + " to " + target.string() + ": " + ec.message();
    return false;
  }
  return true;
}

std::string BuildFilePath(const std::string& folder, const std::string& name, const std::string& extension,
                          bool persistent, bool absolute) {
  std::string placed = folder;
  if (!absolute) {
    engine::Engine* engine = engine::Engine::Current();
    std::filesystem::path base = persistent          ? std::filesystem::path(engine::Prefs::DefaultFolder())
                                 : engine != nullptr ? engine->Facility<engine::Assets>().Root()
                                                     : std::filesystem::path("assets");
    // operator/ drops the base when `folder` is itself an absolute path.
    placed = (base / folder).string();
  }
  return placed + name + extension;
}

bool SaveScreenshot(const std::string& name, const std::filesystem::path& folder, std::string& error) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) {
    error = "No engine runs";
    return false;
  }
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) {
    GameLog::Log("Directory " + folder.string() + " did not exist, creating it...");
    std::filesystem::create_directories(folder, ec);
    // create_directories clears ec when it succeeds, so an error left by the exists check does not
    // count here.
    if (ec) {
      error = "Cannot create " + folder.string() + ": " + ec.message();
      return false;
    }
  }
  const std::string path = (folder / (name + ".png")).string();
  GameLog::Log("Saving screenshot: " + path);
  engine->Facility<engine::DeviceSettings>().CaptureScreenshot(path);
  return true;
}

}  // namespace GameUtils
