// The raid screen widgets' templates, built in code and registered under
// their addresses, for the scene builders that place them: the ready
// button, the mana bar, the priority token, the score viewer, the versus
// intro, the raid modifier icon, the perk shop with its owned-perk
// entry, the summary tab, the hero overview and its list of all perks, and
// the power choice with its three item cards and the opponent's choice, and
// one skull of the HUD's rows.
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

// Registers every template above (once; a second call does nothing).
void RegisterRaidWidgetTemplates(engine::Engine& engine);

}  // namespace fight
