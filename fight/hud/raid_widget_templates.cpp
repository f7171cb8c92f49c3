#include "fight/hud/raid_widget_templates.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/button_ready_layout.h"
#include "fight/hud/hero_overview_layout.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/mana_bar_layout.h"
#include "fight/hud/match_versus_layout.h"
#include "fight/hud/priority_token_layout.h"
#include "fight/hud/raid_modifier_icon_layout.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/score_viewer_layout.h"
#include "fight/hud/skulls_layout.h"
#include "fight/hud/tab_summary_layout.h"
#include "fight/playback/item_visualization_layout.h"

namespace fight {

using T = RaidWidgetTemplates;

void RegisterRaidWidgetTemplates(engine::Engine& engine) {
  if (engine.GetTemplates().IsRegistered(T::kReadyButton)) return;
  const auto add = [&engine](RaidWidget widget) { RegisterRaidWidget(engine, std::move(widget)); };
  ButtonReadyServices ready;
  ready.m_Fight = &RaidWidgetSlot(engine);
  add({T::kReadyButton,
       [ready](engine::Object& root) { FillReadyButton(root, ready); },
       {{RaidLayer::InGameRoundTracker, ReadyButtonControls::kRoot, kReadyButtonAt}}});
  ManaBarServices bar;
  bar.m_Fight = &RaidWidgetSlot(engine);
  add({T::kManaBar,
       [bar](engine::Object& root) { FillManaBar(root, bar); },
       {{RaidLayer::InGame, ManaBarControls::kRoot, {0.0f, -190.0f}}}});
  add({T::kPriorityToken,
       [](engine::Object& root) { FillPriorityToken(root, kCoinRestingSpot); },
       {{RaidLayer::InGameMatchInfo, PriorityTokenControls::kRoot, {0.0f, 0.0f}}}});
  add({T::kScoreViewer,
       [](engine::Object& root) { FillScoreViewer(root); },
       {{RaidLayer::InGameScore, ScoreViewerControls::kRoot, {0.0f, 0.0f}}}});
  // The versus intro between two players covers the hands and banners.
  add({T::kMatchVersus, FillMatchVersus, {{RaidLayer::Main, MatchVersusControls::kRoot, {0.0f, 0.0f}, false}}});
  // The player's modifier and the enemy's, side by side.
  add({T::kRaidModifierIcon,
       FillRaidModifierIcon,
       {{RaidLayer::InGameModifiers, RaidModifierIconControls::kPlayer, {-48.0f, 0.0f}},
        {RaidLayer::InGameModifiers, RaidModifierIconControls::kEnemy, {48.0f, 0.0f}}}});
  add({T::kRaidShop, FillRaidShop, {{RaidLayer::ScreenOverResults, RaidShopControls::kRoot, {0.0f, 0.0f}, false}}});
  RegisterRaidShopEntryTemplate(engine);
  add({T::kTabSummary, [](engine::Object& root) { FillSummaryTab(root); }});
  add({T::kHeroOverview, [](engine::Object& root) { BuildHeroOverview(root, "HeroOverview", {0.0f, 0.0f}); }});
  add({T::kAllPerksPanel,
       [](engine::Object& root) { FillAllPerksPanel(root); },
       {{RaidLayer::Screen, HeroOverviewControls::kAllPerksPanel, {0.0f, 0.0f}, false}}});
  add({T::kPowerChoice,
       [](engine::Object& root) { FillItemVisualizationLayout(root); },
       {{RaidLayer::MainPowers, ItemVisualizationControls::kItems, {0.0f, 0.0f}}}});
  add({T::kSkull, [](engine::Object& root) { FillSkull(root); }});
}

}  // namespace fight
