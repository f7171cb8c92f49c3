// The outputs a run writes (--snapshots DIR, --export-cards DIR,
// --replay-out FILE) are tried before anything starts, so that a path the
// run can never write is refused at once instead of being found after the
// start-up. A path that can be written then but fails later (a full disk)
// is still a failure of the run (run_shortfalls.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tools {

// Makes the folder (and those above it) when missing and writes a probe
// file in it; why not, or none.
std::optional<std::string> WritableFolderProblem(const std::filesystem::path& folder);

// Opens the file for writing without changing it (one made for the probe
// is removed again); why it cannot be written, or none.
std::optional<std::string> WritableFileProblem(const std::filesystem::path& file);

}  // namespace tools
