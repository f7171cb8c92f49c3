// A picture of a toolkit test's screen: when SKARNHOLD_UI_SNAPSHOTS names a
// folder, writes the last recorded draw list of the engine's screen there as
// "<name>.png" (the screen's size); without the variable it does nothing.
// Developers look at the files; no test compares pixels.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace ui_testing {

inline constexpr const char* kSnapshotFolderVariable = "SKARNHOLD_UI_SNAPSHOTS";

// The file written, or none (no folder asked for, or the write failed; a
// failure is journalled on "ui.snapshot").
std::optional<std::filesystem::path> WriteScreenSnapshot(engine::Engine& engine, const std::string& name);

// The current GoogleTest test's name, "Suite.Test", for the file name.
std::string CurrentTestName();

}  // namespace ui_testing
