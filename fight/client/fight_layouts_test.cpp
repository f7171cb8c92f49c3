// Every layout of the fight screen's widgets, built as the scene builds it,
// carries no fault a player would only meet by pressing or reading it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "fight/client/combat_log_layout.h"
#include "fight/client/emotes_layout.h"
#include "fight/client/gameplay_hud_layout.h"
#include "fight/client/mana_ball_layout.h"
#include "fight/client/raid_screen_layout.h"
#include "fight/client/round_tracker_layout.h"
#include "fight/results/combat_results_manager.h"
#include "ui/testing/layout_check.h"

namespace {

// Builds each layout under a root of its own and expects an empty list of faults. To cover a new
// layout, add a row with its name and builder.
TEST(FightLayouts, HaveNoFault) {
  const struct {
    const char* name;
    // Returns void, so the builders' results are dropped; a row may also do more than build, as
    // the combat results do by calling Show(true).
    std::function<void(engine::Object&)> build;
  } layouts[] = {
      {"mana ball (desktop)", [](engine::Object& root) { fight::BuildManaBallLayout(root, false); }},
      {"mana ball (phone)", [](engine::Object& root) { fight::BuildManaBallLayout(root, true); }},
      {"combat log", [](engine::Object& root) { fight::BuildCombatLogLayout(root); }},
      {"round tracker", [](engine::Object& root) { fight::BuildRoundTrackerLayout(root); }},
      {"emotes", [](engine::Object& root) { fight::BuildEmotesLayout(root); }},
      {"raid HUD", [](engine::Object& root) { fight::BuildGameplayHudLayout(root); }},
      {"fight screen", [](engine::Object& root) { fight::BuildRaidScreenLayout(root); }},
      {"combat results", [](engine::Object& root) { BuildCombatResultsPanel(root).Show(true); }},
  };
  // One engine serves all the rows, so the layouts must also bear being built one after another in
  // the same engine.
  engine::Harness h;
  // The texts are read from the source tree, so the test needs that folder at run time.
  const engine::Localization english =
      ui_testing::EnglishTexts(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets/localization");
  for (const auto& layout : layouts) {
    // Comparing with an empty list, rather than asking for its size, makes a failure print the
    // faults themselves. EXPECT lets the remaining layouts be checked too.
    EXPECT_EQ(ui_testing::LayoutFaults(h.GetEngine(), ui_testing::RootLayout("Fight", layout.build), english),
              std::vector<std::string>{})
        << layout.name;
  }
}

}  // namespace
