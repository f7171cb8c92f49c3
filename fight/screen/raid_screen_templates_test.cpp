// The fight screen places its raid widgets as copies of the templates
// registered at their addresses, not as widgets of its own, so that a
// template registered in their place is what the player sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/testing/the.h"
#include "fight/gameplay_logic_scene.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/button_ready_layout.h"
#include "fight/hud/hero_overview_all_perks_panel.h"
#include "fight/hud/hero_overview_layout.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/mana_bar_layout.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/hud/match_versus_layout.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/hud/priority_token_layout.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_modifier_icon_layout.h"
#include "fight/hud/raid_shop_handler.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/hud/score_viewer_handler.h"
#include "fight/hud/score_viewer_layout.h"
#include "fight/hud/skulls_layout.h"
#include "fight/hud/versus_panel_handler.h"
#include "fight/playback/item_visualization_layout.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/skulls_handler.h"
#include "fight/screen/raid_screen_layout.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "fight/widgets/round_tracker.h"

namespace {

using engine::testing::The;
using T = fight::RaidWidgetTemplates;

// The mark is a child object that RegisterMarkedTemplates adds under each template's root. A
// widget that the screen built on its own could carry the right name, but it would lack this
// child, so finding the child on a placed widget shows that the registered fill made it.
constexpr const char* kMark = "FromRegisteredTemplate";

// The engine's seat of the fight screen, as the registration hands it in.
fight::ButtonReadyServices ReadySeat(engine::Engine& engine) {
  fight::ButtonReadyServices services;
  // The services carry the slot's address and not its content, so the widget can be built while
  // the slot is still empty. The screen's Setup fills the engine's seat later.
  services.m_Fight = &fight::RaidWidgetSlot(engine);
  return services;
}
fight::VersusPanelServices VersusSeat(engine::Engine& engine) {
  fight::VersusPanelServices services;
  services.m_Fight = &fight::RaidWidgetSlot(engine);
  return services;
}
fight::ManaBarServices BarSeat(engine::Engine& engine) {
  fight::ManaBarServices services;
  services.m_Fight = &fight::RaidWidgetSlot(engine);
  return services;
}

// Each widget's template registered again with a mark on its root.
void RegisterMarkedTemplates(engine::Engine& engine) {
  // The game's own templates go in first and the marked ones then take over the same addresses. In
  // the reverse order the unmarked templates would be the ones the screen copies.
  fight::RegisterRaidWidgetTemplates(engine);
  // Every fill has the same signature, taking just the root. The lambdas supply whatever else a
  // fill needs, such as a seat or the coin's resting spot, so that one loop can register them all.
  // Those that capture the engine do so by reference, so the engine must outlive the
  // registrations.
  const struct {
    const char* address;
    std::function<void(engine::Object&)> fill;
  } widgets[] = {
      {T::kReadyButton, [&engine](engine::Object& root) { fight::FillReadyButton(root, ReadySeat(engine)); }},
      {T::kManaBar, [&engine](engine::Object& root) { fight::FillManaBar(root, BarSeat(engine)); }},
      {T::kPriorityToken, [](engine::Object& root) { fight::FillPriorityToken(root, fight::kCoinRestingSpot); }},
      {T::kScoreViewer, [](engine::Object& root) { fight::FillScoreViewer(root); }},
      {T::kMatchVersus, [&engine](engine::Object& root) { fight::FillMatchVersus(root, VersusSeat(engine)); }},
      {T::kRaidModifierIcon, fight::FillRaidModifierIcon},
      {T::kRaidShop, fight::FillRaidShop},
      {T::kPowerChoice,
       [](engine::Object& root) {
         // The services are looked up from the root's engine when the fill runs, not when this
         // table is built.
         fight::FillItemVisualizationLayout(root, fight::FindItemVisualizationServices(root.GetEngine()));
       }},
      {T::kSkull, [](engine::Object& root) { fight::FillSkull(root); }},
      {T::kAllPerksPanel, [](engine::Object& root) { fight::FillAllPerksPanel(root); }},
  };
  for (const auto& widget : widgets) {
    // The fill is copied into the lambda because the table is local to this function, while the
    // registered lambda runs later, when the screen is built.
    engine.GetTemplates().Register(widget.address, [fill = widget.fill](engine::Object& root) {
      fill(root);
      // The mark is added after the widget's own fill, so the widget is complete and differs from
      // the usual one by this child alone.
      root.GetEngine().CreateObject(kMark, &root);
    });
  }
}

// The component C on the scene's root object named `root`.
template <class C>
const C& RootComponent(const engine::Scene& scene, const std::string& root) {
  // The search ends at the first root that has both the name and the component. A root with the
  // right name but without C leaves the pointer null, and the loop goes on to the next root.
  const C* found = nullptr;
  for (std::size_t i = 0; i < scene.RootCount() && found == nullptr; ++i) {
    if (scene.Root(i).Name() == root) found = scene.Root(i).Get<C>();
  }
  return The(found, root.c_str());
}

TEST(RaidScreenTemplates, TheScreenPlacesEachRaidWidgetFromItsRegisteredTemplate) {
  engine::Harness h;
  // The marked templates must be registered before the logic is built, because the build is what
  // places the widgets. Marks registered afterwards would not be on the placed copies.
  RegisterMarkedTemplates(h.GetEngine());
  engine::Scene& scene = h->GetScenes().CreateEmpty("Gameplay");
  fight::BuildGameplayLogic(scene);
  // The screen and the playback sit on separate roots. The versus intro is reached through the
  // playback, the skulls through the HUD manager, and the other widgets through the screen.
  const fight::RaidUIManager& screen = RootComponent<fight::RaidUIManager>(scene, "RaidUI");
  const fight::VisualizationManager& playback = RootComponent<fight::VisualizationManager>(scene, "GameManager");
  const fight::GameplayHUDManager& hud = The(screen.m_GameplayHUDManager);

  // One template can serve several cases, so the expected name tells its copies apart. Both
  // modifier icons come from the kRaidModifierIcon template and both skulls from kSkull. Indices
  // start at 0, so m_PlayerSkulls[2] is the third skull and must be named PlayerSkull2.
  const struct {
    const char* widget;
    const engine::Component* placed;
    const char* name;
  } cases[] = {
      {"ready button", screen.m_ButtonReadyHandler.Get(), fight::ReadyButtonControls::kRoot},
      {"mana bar", screen.ManaBar(), fight::ManaBarControls::kRoot},
      {"priority token", screen.PriorityToken(), fight::PriorityTokenControls::kRoot},
      {"score viewer", screen.ScoreViewer(), fight::ScoreViewerControls::kRoot},
      {"versus intro", playback.m_VersusAnimationContainer.Get(), fight::MatchVersusControls::kRoot},
      {"player modifier", screen.RaidModifier(true), fight::RaidScreenControls::kPlayerModifier},
      {"enemy modifier", screen.RaidModifier(false), fight::RaidScreenControls::kEnemyModifier},
      {"perk shop", screen.RaidShop(), fight::RaidShopControls::kRoot},
      {"power choice", fight::ItemVisualizationManager::OnScreen(screen), fight::ItemVisualizationControls::kItems},
      {"all perks panel", screen.AllPerksPanel(), fight::HeroOverviewControls::kAllPerksPanel},
      {"player's last skull", hud.m_PlayerSkulls[2].Get(), "PlayerSkull2"},
      {"opponent's first skull", hud.m_EnemySkulls[0].Get(), "EnemySkull0"},
  };
  for (const auto& c : cases) {
    const engine::Object& object = The(c.placed, c.widget).GetObject();
    EXPECT_EQ(object.Name(), c.name) << c.widget;
    // The name check above could pass for a widget built in place; this one ties the object to the
    // registered template.
    EXPECT_NE(object.FindChild(kMark), nullptr) << c.widget << " is not the registered template's copy";
  }
  // The shop and the versus intro wait hidden until a fight calls them.
  EXPECT_FALSE(The(screen.RaidShop()).GetObject().ActiveSelf());
  // Nothing in this test calls the screen's Setup, so the hidden state has to come from the build
  // itself.
  EXPECT_FALSE(The(playback.m_VersusAnimationContainer).GetObject().ActiveSelf());
}

}  // namespace
