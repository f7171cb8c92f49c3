// The client settings file shipped beside the program: a run started from
// a folder without its own "config/client.json" reads the shipped one, as it
// takes the shipped assets, unless the environment names a file.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/settings/client_settings.h"

namespace app {

inline void NameBundledSettingsUnlessGiven(const std::filesystem::path& bundled) {
  const std::string variable(core::ClientSettings::kFileVariable);
  const char* named = std::getenv(variable.c_str());
  if (named != nullptr && *named != '\0') return;
  if (std::filesystem::is_regular_file(std::filesystem::path(core::ClientSettings::kDefaultFile))) return;
  setenv(variable.c_str(), bundled.c_str(), 1);
}

}  // namespace app
