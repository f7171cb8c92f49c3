/*
 * Registers the fight's widgets from a fixed table of declaration functions. The engine's seats
 * are found once, each declaration turns them into a registration, and the registry receives these
 * in table order.
 */
#include "fight/hud/raid_widget_templates.h"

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
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/score_viewer_layout.h"
#include "fight/hud/skulls_layout.h"
#include "fight/hud/tab_summary_layout.h"
#include "fight/playback/item_visualization_layout.h"

namespace fight {

namespace {

// Every fight widget, each declared beside its layout, in the order the
// screen places those of one spot.
constexpr RaidWidgetDeclaration kRaidWidgets[] = {
    ReadyButtonWidget,  ManaBarWidget,          PriorityTokenWidget, ScoreViewerWidget,
    MatchVersusWidget,  RaidModifierIconWidget, RaidShopWidget,      SummaryTabWidget,
    HeroOverviewWidget, AllPerksPanelWidget,    PowerChoiceWidget,   SkullWidget,
};

}  // namespace

void RegisterRaidWidgetTemplates(engine::Engine& engine) {
  // The ready button's address stands for the whole table: once it is registered, none of the
  // twelve is registered again. Nothing else may therefore register that address first.
  if (engine.GetTemplates().IsRegistered(RaidWidgetTemplates::kReadyButton)) return;
  const RaidWidgetSeats seats = FindRaidWidgetSeats(engine);
  // `seats` ends with this function, so a declaration must copy what its widget keeps and not hold
  // the reference.
  for (const RaidWidgetDeclaration declare : kRaidWidgets) RegisterRaidWidget(engine, declare(seats));
}

}  // namespace fight
