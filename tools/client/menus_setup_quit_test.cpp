// A run that ends while the menus set up: after a training fight the
// treasure room, with nothing to open, hands straight on to the menus, and
// the run's quit (its goal was the scene after the fight) unloads them while
// their sections are still on their way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/client/client_run_fixture.h"

namespace tools::client_testing {
namespace {

TEST_F(ClientCommand, AQuitWhileTheMenusSetUpDropsTheirSectionsWithoutAnErrorLine) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-menus-setup-quit-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Past the first tutorial and the licence, not past the tutorials' chests:
  // the training fight's victory leads to the treasure room.
  { std::ofstream(folder / "player.json") << R"({"m_EULAVersion": "1", "m_AccountFlags": 8320})"; }
  { std::ofstream(folder / "script.txt") << "tap GuestButton\nuntil scene: loaded MENUS 30\n"; }
  const ClientRun run =
      Client({"--autoplay", "--player", (folder / "player.json").string(), "--input", (folder / "script.txt").string(),
              "--play", "training:raid_0001", "--frame-time", "16", "--journal", "assets", "--timeout", "120"});
  std::filesystem::remove_all(folder);
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  // The one error line is the treasure room's, which reports a visit with
  // nothing to open.
  const std::vector<std::string> lines = run.Lines();
  std::vector<std::string> errors;
  for (const std::string& line : lines) {
    if (line.find(" error: ") != std::string::npos) errors.push_back(line.substr(line.find("] ") + 2));
  }
  EXPECT_EQ(errors, std::vector<std::string>{"menus.treasure error: nothing to open mode=NORMAL"}) << run.out;
  // The way it went: the treasure room, the menus at once, their sections
  // dropped as the quit unloads them, the quit.
  std::size_t at = 0;
  for (const char* wanted : {"scene: loaded TREASURE_ROOM", "scene: loaded MENUS",
                             "assets: Dropped the instance of 'Menus/Sections/HOME_Mobile': the parent was destroyed",
                             "client: quit code=0"}) {
    while (at < lines.size() && lines[at].find(wanted) == std::string::npos) ++at;
    ASSERT_LT(at, lines.size()) << "missing in order: " << wanted << "\n" << run.out;
  }
}

}  // namespace
}  // namespace tools::client_testing
