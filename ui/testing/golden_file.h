// `ExpectGoldenFile`: compares a test's dump with the committed file under
// the source tree; with SKARNHOLD_UPDATE_GOLDEN set the dump is written
// there instead and the test is skipped.
#pragma once

#include <string>

namespace ui_testing {

// `relativePath` is from the source root ("fight/testdata/hud/round.txt").
void ExpectGoldenFile(const std::string& relativePath, const std::string& dump);

}  // namespace ui_testing
