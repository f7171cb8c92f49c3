// The raid screen widgets' addresses, by which the screen, the HUD's
// builders and the tests find them, and their one registration: it finds
// the engine's seats once (`FindRaidWidgetSeats`) and registers each
// widget from its declaration beside its layout (`ReadyButtonWidget` in
// button_ready_layout.h …): the ready button, the mana bar, the priority
// token, the score viewer, the versus intro, the raid modifier icon, the
// perk shop, the summary tab, the hero overview and its list of all perks,
// the power choice and one skull of the HUD's rows. A widget no other room
// finds may keep its address beside its layout.
#pragma once

namespace engine {
class Engine;
}

namespace fight {

struct RaidWidgetTemplates {
  static constexpr const char* kReadyButton = "Fight/ReadyButton";
  static constexpr const char* kManaBar = "Fight/ManaBar";
  static constexpr const char* kPriorityToken = "Fight/PriorityToken";
  static constexpr const char* kScoreViewer = "Fight/ScoreViewer";
  static constexpr const char* kMatchVersus = "Fight/MatchVersus";
  static constexpr const char* kRaidModifierIcon = "Fight/RaidModifierIcon";
  static constexpr const char* kRaidShop = "Fight/RaidShop";
  static constexpr const char* kTabSummary = "Fight/TabSummary";
  static constexpr const char* kHeroOverview = "Fight/HeroOverview";
  static constexpr const char* kAllPerksPanel = "Fight/HeroOverviewAllPerks";
  static constexpr const char* kPowerChoice = "Fight/PowerChoice";
  static constexpr const char* kSkull = "Fight/Skull";
};

// Registers every declared widget (once; a second call does nothing).
void RegisterRaidWidgetTemplates(engine::Engine& engine);

}  // namespace fight
