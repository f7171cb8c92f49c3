// A test's output against the copy committed beside it (a "golden" file,
// read by eye once): with SKARNHOLD_UPDATE_GOLDEN set the copy is written
// anew instead, and the comparison passes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fight_testing {

// On a difference, the message names the first line that differs.
::testing::AssertionResult MatchesGolden(const std::filesystem::path& path, const std::string& text);

}  // namespace fight_testing
