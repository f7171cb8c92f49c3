#include "fight/hud/raid_widget_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "fight/hud/button_ready_layout.h"
#include "fight/hud/hero_overview_layout.h"
#include "fight/hud/mana_bar_layout.h"
#include "fight/hud/match_versus_layout.h"
#include "fight/hud/priority_token_layout.h"
#include "fight/hud/raid_modifier_icon_layout.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/hud/score_viewer_layout.h"
#include "fight/hud/skulls_layout.h"
#include "fight/hud/tab_summary_layout.h"
#include "fight/playback/item_visualization_layout.h"

namespace fight {

using T = RaidWidgetTemplates;

void RegisterRaidWidgetTemplates(engine::Engine& engine) {
  if (engine.GetTemplates().IsRegistered(T::kReadyButton)) return;
  engine::Assets& assets = engine.Facility<engine::Assets>();
  assets.RegisterTemplate(T::kReadyButton, {}, FillReadyButton);
  assets.RegisterTemplate(T::kManaBar, {}, [](engine::Object& root) { FillManaBar(root); });
  assets.RegisterTemplate(T::kPriorityToken, {},
                          [](engine::Object& root) { FillPriorityToken(root, kCoinRestingSpot); });
  assets.RegisterTemplate(T::kScoreViewer, {}, [](engine::Object& root) { FillScoreViewer(root); });
  assets.RegisterTemplate(T::kMatchVersus, {}, FillMatchVersus);
  assets.RegisterTemplate(T::kRaidModifierIcon, {}, FillRaidModifierIcon);
  assets.RegisterTemplate(T::kRaidShop, {}, FillRaidShop);
  RegisterRaidShopEntryTemplate(engine);
  assets.RegisterTemplate(T::kTabSummary, {}, [](engine::Object& root) { FillSummaryTab(root); });
  assets.RegisterTemplate(T::kHeroOverview, {}, [](engine::Object& root) {
    BuildHeroOverview(root, "HeroOverview", {0.0f, 0.0f});
  });
  assets.RegisterTemplate(T::kAllPerksPanel, {}, [](engine::Object& root) { FillAllPerksPanel(root); });
  assets.RegisterTemplate(T::kPowerChoice, {}, [](engine::Object& root) { FillItemVisualizationLayout(root); });
  assets.RegisterTemplate(T::kSkull, {}, [](engine::Object& root) { FillSkull(root); });
}

}  // namespace fight
