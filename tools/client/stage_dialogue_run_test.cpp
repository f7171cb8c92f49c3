// A raid's stage dialogue in the running client: a training fight of
// raid_0001 plays the dialogue its first stage names at its first round,
// journals each step, and draws each step's speakers and lines on the
// fight's dialogue panel, over the fight screen.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_screen.h"
#include "fight/playback/stage_dialogue_layout.h"
#include "shell/root/persistent_managers.h"
#include "tools/client/client_run_fixture.h"

namespace tools::client_testing {
namespace {

// In each frame's draw list, the texts drawn on the dialogue panel, as one
// line of its labels' texts in draw order; a line is kept when it differs
// from the last one (an empty one while the panel is hidden).
class DialoguePanelWatch : public engine::Component {
 public:
  DialoguePanelWatch() = default;
  DialoguePanelWatch(const DialoguePanelWatch&) = default;

  std::vector<std::string>* drawn = nullptr;

  // Reads the draw list the last frame's render step recorded, which shows
  // what that frame's tasks left on the screen.
  void OnUpdate() override {
    engine::UiScreen& screen = GetEngine().Facility<engine::UiScreen>();
    screen.SetRecordEachFrame(true);
    std::string line;
    const std::string panel = std::string(fight::StageDialogueControls::kRoot) + "/";
    for (const engine::DrawItem& item : screen.LastDrawList().items) {
      if (item.kind != "Label" || item.text.empty() || item.path.find(panel) == std::string::npos) continue;
      line += (line.empty() ? "" : " | ") + item.text;
    }
    if (drawn->empty() || drawn->back() != line) drawn->push_back(line);
  }
};

TEST_F(ClientCommand, ARaidsStageDialogueIsJournalledAndDrawnOnTheDialoguePanel) {
  std::vector<std::string> drawn;
  onRoot_ = [&drawn](shell::PersistentManagers& root) { root.GetObject().Add<DialoguePanelWatch>().drawn = &drawn; };
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold-stage-dialogue-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Past the first tutorial and the licence.
  { std::ofstream(folder / "player.json") << R"({"m_EULAVersion": "1", "m_AccountFlags": 8320})"; }
  { std::ofstream(folder / "script.txt") << "tap GuestButton\nuntil scene: loaded MENUS 30\n"; }
  const ClientRun run = Client({"--autoplay", "--player", (folder / "player.json").string(), "--input",
                                (folder / "script.txt").string(), "--play", "training:raid_0001", "--timeout", "240"});
  onRoot_ = nullptr;
  std::filesystem::remove_all(folder);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(" raid=raid_0001 server=local"), std::string::npos) << run.out;

  const std::string hero = English("HERO/TID_HERO_0005_NAME");
  const std::string boss = English("ENEMY/TID_ENEMY_0010_NAME");
  const std::string lines[] = {English("RAIDS/TID_RAID_0001_DIALOGUE_START_0"),
                               English("RAIDS/TID_RAID_0001_DIALOGUE_START_1"),
                               English("RAIDS/TID_RAID_0001_DIALOGUE_START_2")};
  // The journal: the three steps in order, each side's line where it speaks,
  // once in the fight, as its first round begins.
  std::size_t at = run.out.find("fight.playback: request state=NEXT_ROUND round=1 ");
  ASSERT_NE(at, std::string::npos) << run.out;
  const std::string journalled[] = {
      "fight.playback: dialogue step=0 left=" + lines[0] + " right=\n",
      "fight.playback: dialogue step=1 left= right=" + lines[1] + "\n",
      "fight.playback: dialogue step=2 left=" + lines[2] + " right=\n",
  };
  for (const std::string& step : journalled) {
    at = run.out.find(step, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << step << "\n" << run.out;
  }
  EXPECT_EQ(run.out.find("fight.playback: dialogue step=3"), std::string::npos);
  EXPECT_EQ(run.out.find("No dialogue at"), std::string::npos) << run.out;

  // The panel: both speakers' names under their portraits and the one line
  // of the step, each step in turn.
  EXPECT_EQ(drawn, (std::vector<std::string>{"", hero + " | " + boss + " | " + lines[0],
                                             hero + " | " + boss + " | " + lines[1],
                                             hero + " | " + boss + " | " + lines[2], ""}));
}

}  // namespace
}  // namespace tools::client_testing
