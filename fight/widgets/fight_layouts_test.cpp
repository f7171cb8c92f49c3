// Every layout of the fight screen's widgets, built as the scene builds it,
// carries no fault a player would only meet by pressing or reading it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/item_card_handler.h"
#include "fight/hud/raid_shop_handler.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/playback/ultimate_played_layout.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/results/combat_results_layout.h"
#include "fight/results/combat_results_manager.h"
#include "fight/screen/raid_screen_layout.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/widgets/combat_log_layout.h"
#include "fight/widgets/emotes_layout.h"
#include "fight/widgets/gameplay_hud_layout.h"
#include "fight/widgets/mana_ball_layout.h"
#include "fight/widgets/round_tracker_layout.h"
#include "ui/testing/layout_check.h"

namespace fight {

namespace {

using engine::testing::The;

// Builds each layout of the table under a fresh root and expects the layout check to find nothing.
// A new widget is covered by adding a row whose function builds it and leaves it open.
TEST(FightLayouts, HaveNoFault) {
  const struct {
    const char* name;
    std::function<void(engine::Object&)> build;
  } layouts[] = {
      {"mana ball (desktop)", [](engine::Object& root) { fight::BuildManaBallLayout(root, false); }},
      {"mana ball (phone)", [](engine::Object& root) { fight::BuildManaBallLayout(root, true); }},
      {"combat log",
       [](engine::Object& root) { fight::BuildCombatLogLayout(root, fight::FindCombatLogServices(root.GetEngine())); }},
      {"round tracker", [](engine::Object& root) { fight::BuildRoundTrackerLayout(root); }},
      {"emotes",
       [](engine::Object& root) { fight::BuildEmotesLayout(root, fight::FindEmotesServices(root.GetEngine())); }},
      {"raid HUD",
       [](engine::Object& root) {
         fight::BuildGameplayHudLayout(root, fight::FindGameplayHUDServices(root.GetEngine()));
       }},
      {"fight screen", [](engine::Object& root) { fight::BuildRaidScreenLayout(root); }},
      {"combat results",
       [](engine::Object& root) {
         // The results panel is opened after building, so that the check looks at it as the player
         // sees it; the perk shop and the ultimate banner below are switched on for the same
         // reason.
         BuildCombatResultsPanel(root, FindRaidScreenServices(root.GetEngine()).results).Show(true);
       }},
      {"perk shop", [](engine::Object& root) { fight::BuildRaidShop(root).GetObject().SetActive(true); }},
      {"ultimate played",
       [](engine::Object& root) {
         const UltimateVisualizationHandler& banner = fight::BuildUltimatePlayed(root);
         // The container is a reference that may be empty, hence the test before switching it on.
         if (engine::Object* shown = banner.m_ContainerUltimatePlayed.Get()) shown->SetActive(true);
       }},
  };
  engine::Harness h;
  // The check gets the shipped English texts, read once from the source tree and shared by all
  // rows.
  const engine::Localization english =
      ui_testing::EnglishTexts(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets/localization");
  for (const auto& layout : layouts) {
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // faults themselves beside the layout's name.
    EXPECT_EQ(ui_testing::LayoutFaults(h.GetEngine(), ui_testing::RootLayout("Fight", layout.build), english),
              std::vector<std::string>{})
        << layout.name;
  }
}

// Builds the whole fight screen at several sizes and checks that the power prompt, the arena
// button and the first item card lie fully inside it.
TEST(FightLayouts, TheFightScreenKeepsItsWidgetsInViewOnEveryScreen) {
  // The reference size, a smaller screen of the same 16:9 shape, and a wider one of about 21:9,
  // where anchoring to the sides matters.
  const engine::Vec2 screens[] = {{1920.0f, 1080.0f}, {1280.0f, 720.0f}, {2560.0f, 1080.0f}};
  for (const engine::Vec2 size : screens) {
    // A new harness for each size, so no object or rectangle from the previous screen carries
    // over.
    engine::Harness h;
    h.SetScreen(static_cast<int>(size.x), static_cast<int>(size.y));
    fight::RaidUIManager& screen = fight::BuildRaidScreenLayout(h->CreateObject("Fight"));
    // The rectangles are read after a step, once the engine has had a frame to work with the new
    // screen.
    h.Step();
    const ItemVisualizationManager& items = The(ItemVisualizationManager::OnScreen(screen));
    // These are plain pointers into the screen just built, valid until the harness goes at the end
    // of the pass.
    const engine::Object* parts[] = {&The(items.m_TextChoosePower), &The(items.m_ShowArenaButton),
                                     &The(items.m_ItemCards.front()).GetObject()};
    for (const engine::Object* part : parts) {
      const engine::RectNode& node = The(part->Get<engine::RectNode>(), part->Name().c_str());
      const engine::Rect r = node.ScreenRect();
      // Touching an edge is allowed. On the 1280 wide screen, a part at x = 1000 that is 280 wide
      // just fits, while one of 300 would end at 1300 and fail.
      EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.width <= size.x && r.y + r.height <= size.y)
          << part->Name() << " at " << size.x << "x" << size.y << ": " << r.x << "," << r.y << " " << r.width << "x"
          << r.height;
    }
  }
}

}  // namespace

}  // namespace fight
