// `HeroOverviewPanels`: the overview panel a character HUD's click opens:
// the fight's own, or in a raid against the game the heroes' or the
// enemies'. The character HUDs' manager answers it; the fight screen, which
// holds that manager, hands it out (`HudScreenLinks::CharacterHuds`).
#pragma once

namespace fight {

class HeroOverviewHandler;

class HeroOverviewPanels {
 public:
  virtual ~HeroOverviewPanels() = default;

  // The panel for a character of a raid (`raid`) who is a hero (`hero`);
  // null when the screen has none.
  virtual HeroOverviewHandler* OverviewPanel(bool raid, bool hero) const = 0;

 protected:
  HeroOverviewPanels() = default;
  HeroOverviewPanels(const HeroOverviewPanels&) = default;
  HeroOverviewPanels& operator=(const HeroOverviewPanels&) = default;
};

}  // namespace fight
