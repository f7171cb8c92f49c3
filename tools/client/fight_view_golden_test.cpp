// The printed view of one whole fight, kept as a committed file: the client
// in this process on fixed 10 ms frames of a fake clock with a test seed, a
// returning guest launching a sandbox match three against three from the
// menus, both teams on autoplay against the local match server. The view is
// cut from the fight's start to the end of its raid and its frames counted
// from that start, so that a change before the fight does not move it.
// When the view changes on purpose, rewrite the file with
// SKARNHOLD_UPDATE_GOLDEN=1 and read its diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tools/client/client_run_fixture.h"
#include "ui/testing/golden_file.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;
using client_testing::kSource;

constexpr const char* kGolden = "tools/client/testdata/sandbox_fight_view.txt";
constexpr const char* kStart = "fight: start type=";
constexpr const char* kEnd = "fight.playback: raid ended";

// The frame of a "[frame] channel: text" line; none for another line.
std::optional<long long> FrameOf(const std::string& line) {
  if (line.empty() || line[0] != '[') return std::nullopt;
  char* end = nullptr;
  const long long frame = std::strtoll(line.c_str() + 1, &end, 10);
  if (end == line.c_str() + 1 || *end != ']') return std::nullopt;
  return frame;
}

// The lines of the first fight, from its start to the end of its raid, each
// frame counted from the start's. Empty when the run has no whole fight.
std::string FightView(const std::vector<std::string>& lines) {
  std::string view;
  std::optional<long long> first;
  for (const std::string& line : lines) {
    if (!first) {
      if (line.find(kStart) == std::string::npos) continue;
      first = FrameOf(line);
      if (!first) return {};
    }
    if (const std::optional<long long> frame = FrameOf(line)) {
      view.append("[").append(std::to_string(*frame - *first)).append(line, line.find(']'));
    } else {
      view.append(line);
    }
    view.append("\n");
    if (line.find(kEnd) != std::string::npos) return view;
  }
  return {};
}

class FightViewGolden : public ClientCommand {};

TEST_F(FightViewGolden, ASeededSandboxMatchPrintsTheCommittedView) {
  const ClientRun run =
      Client({"--autoplay", "--quiet", "--frame-time", "10", "--random-seed", "7", "--player",
              (kSource / "assets/input/returning_guest.json").string(), "--input",
              (kSource / "assets/input/returning_guest.txt").string(), "--play", "sandbox", "--timeout", "240"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  client_testing::ExpectThePlaybackOfEachFight(run);
  const std::string view = FightView(run.Lines());
  ASSERT_FALSE(view.empty()) << "no fight from '" << kStart << "' to '" << kEnd << "' in the run:\n" << run.out;
  EXPECT_NE(view.find("fight: start type=SANDBOX"), std::string::npos) << view;

  SCOPED_TRACE("the printed fight view changed; if on purpose, rerun with SKARNHOLD_UPDATE_GOLDEN=1 and commit " +
               std::string(kGolden));
  ui_testing::ExpectGoldenFile(kGolden, view);
}

}  // namespace
}  // namespace tools
