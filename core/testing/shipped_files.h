// The files the client ships with, taken from the source tree, so a test
// binary finds them from whatever folder it is started in: the assets
// folder, and the client settings file, which an engine's own settings read
// through the variable that names their file.
#pragma once

#include <filesystem>

#include "engine/core/harness.h"

namespace core_testing {

std::filesystem::path SourceTree();
std::filesystem::path ShippedAssets();
std::filesystem::path ShippedSettingsFile();

// Points the engine's assets at the shipped ones and, unless the variable
// already names a settings file, names the shipped one for the settings the
// engine reads on first use.
void UseShippedFiles(engine::Engine& engine);

// The options with UseShippedFiles run on every engine the harness makes
// (also after a restart), before the options' own setup.
engine::HarnessOptions WithShippedFiles(engine::HarnessOptions options = {});

}  // namespace core_testing
