// The client's settings file as its reader takes it, with no environment:
// whatever the file holds (too deep, not JSON, values of every type), a
// problem names the file or the setting, and only text values are kept.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/client_settings.h"
#include "engine/core/json_depth.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("skarnhold-settings-fuzz-" + std::to_string(getpid()) + ".json");
  const std::string text(reinterpret_cast<const char*>(data), size);
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
  const core::ClientSettings settings(file, [](const std::string&) { return std::optional<std::string>(); });
  const engine::JsonRead read = engine::ReadJsonText(text);
  if (!read.document || !read.document->is_object()) {
    FUZZ_CHECK(settings.Problems().size() == 1);
    return 0;
  }
  for (const auto& [key, value] : read.document->items()) {
    const std::optional<core::SecretSetting> kept = settings.Get(key);
    if (value.is_string()) {
      // The last of repeated keys is the one parsed; the reader agrees.
      FUZZ_CHECK(kept.has_value());
    } else {
      FUZZ_CHECK(!settings.Problems().empty());
    }
  }
  return 0;
}
