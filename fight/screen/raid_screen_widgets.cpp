// The fight screen's placed widgets that its code drives, found through
// their registrations (`fight::RegisterRaidWidget`) where the screen's
// build placed them.
#include "fight/hud/hero_overview_all_perks_panel.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_modifier_icon_layout.h"
#include "fight/hud/raid_shop_handler.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/hud/score_viewer_handler.h"
#include "fight/screen/raid_ui_manager.h"

namespace fight {

namespace {

using T = RaidWidgetTemplates;

}  // namespace

// The cache is mutable so that this const getter can fill it. A failed search is not remembered: a
// call made before the bar is placed returns null, and the next call searches again.
fight::ManaBarHandler* RaidUIManager::ManaBar() const { return manaBar_.Get(*this, T::kManaBar); }

fight::PriorityTokenHandler* RaidUIManager::PriorityToken() const {
  return priorityToken_.Get(*this, T::kPriorityToken);
}

// Unlike the mana bar and the priority token, this widget is not kept, so each call repeats the
// registry search.
fight::ScoreViewerHandler* RaidUIManager::ScoreViewer() const { return Widget<ScoreViewerHandler>(T::kScoreViewer); }

fight::RaidModifierIconHandler* RaidUIManager::RaidModifier(bool player) const {
  // Both icons are registered under one address, so the address alone cannot tell them apart. The
  // last argument picks the side: RaidModifier(true) asks for kPlayer, RaidModifier(false) for
  // kEnemy.
  return FindRaidWidget<RaidModifierIconHandler>(
      GetObject(), T::kRaidModifierIcon, player ? RaidModifierIconControls::kPlayer : RaidModifierIconControls::kEnemy);
}

fight::RaidShopHandler* RaidUIManager::RaidShop() const { return Widget<RaidShopHandler>(T::kRaidShop); }

fight::HeroOverviewAllPerksPanel* RaidUIManager::AllPerksPanel() const {
  return Widget<HeroOverviewAllPerksPanel>(T::kAllPerksPanel);
}

}  // namespace fight
