/*
 * Builds the shipped paths from the source folder fixed at compile time and hands them to an
 * engine, either directly or through the setup step of the harness options.
 */
#include "core/testing/shipped_files.h"

#include <stdlib.h>

#include <string>
#include <utility>

#include "core/settings/client_settings.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

namespace core_testing {

std::filesystem::path SourceTree() { return std::filesystem::path(SKARNHOLD_SOURCE_DIR); }

std::filesystem::path ShippedAssets() { return SourceTree() / "assets"; }

std::filesystem::path ShippedSettingsFile() { return SourceTree() / core::ClientSettings::kDefaultFile; }

void UseShippedFiles(engine::Engine& engine) {
  engine.Facility<engine::Assets>().SetRoot(ShippedAssets());
  // Never replaces a file a test or the person running the binary named.
  setenv(std::string(core::ClientSettings::kFileVariable).c_str(), ShippedSettingsFile().c_str(), 0);
}

engine::HarnessOptions WithShippedFiles(engine::HarnessOptions options) {
  // The caller's setup is moved into the lambda before the member is overwritten. It runs last, so
  // it can override the shipped paths.
  options.setup = [own = std::move(options.setup)](engine::Engine& engine) {
    UseShippedFiles(engine);
    // Calling an empty std::function would throw.
    if (own) own(engine);
  };
  return options;
}

}  // namespace core_testing
