// `HudScreenLinks`: what the fight's HUD takes of the fight screen that
// holds it: the summary tab, the combat log, the character HUDs' overview,
// and the asks of the log's card, a hero's perks panel and the tab ignored
// while its key should not open it. The fight screen answers it and fills
// the engine's slot while it lives; an empty slot is "no screen".
// Answered by `RaidUIManager` (`fight/screen/`).
#pragma once

namespace Raid {
class Character;
}  // namespace Raid

namespace fight {

class CombatLogLinks;
class HeroOverviewPanels;
class TabSummaryHandler;

class HudScreenLinks {
 public:
  // The training raid whose match has no summary tab.
  static constexpr const char* kRaidWithoutTab = "raid_0008";

  virtual ~HudScreenLinks() = default;

  // Each null while the screen has none.
  virtual TabSummaryHandler* SummaryTab() const = 0;
  virtual CombatLogLinks* CombatLog() const = 0;
  virtual HeroOverviewPanels* CharacterHuds() const = 0;
  virtual void ShowCombatLogCard(bool show) = 0;
  virtual void ShowPanelRaidAllPerks(const Raid::Character& character) = 0;
  virtual void IgnoreTab(bool ignore) = 0;

 protected:
  HudScreenLinks() = default;
  HudScreenLinks(const HudScreenLinks&) = default;
  HudScreenLinks& operator=(const HudScreenLinks&) = default;
};

}  // namespace fight
