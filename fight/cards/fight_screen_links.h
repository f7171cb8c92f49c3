// `FightScreenLinks`: what the fight's cards, HUD and scene take of the
// fight screen (the widgets and managers it holds: the mana bar, the
// summary tab, the combat log, the character HUDs, the prediction, the
// timeline's chosen cards with their areas, curves and timings) and ask of
// it (the tutorial hand and arrow, the skill buttons, a chest's drop, the
// all-perks panel, the press-any-key text).
// The screen answers it; the fight controller hands it out
// (`FightControllerLinks::FightScreen`), so these rooms reach the screen
// without naming its class.
// Answered by `RaidUIManager` (`fight/screen/`).
#pragma once

#include <string>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace Raid {
class Character;
}  // namespace Raid

namespace engine {
class Curve;
class Image;
class LayoutGroup;
class Object;
class ParticleSystem;
class RectNode;
}  // namespace engine

namespace fight {

class CombatLogLinks;
class HeroOverviewPanels;
class SkillChosenHandler;
class SkillHandler;
class TabSummaryHandler;

class HandManaLinks;
class PredictionLinks;

class FightScreenLinks {
 public:
  // The training raid whose match has no summary tab.
  static constexpr const char* kRaidWithoutTab = "raid_0008";

  virtual ~FightScreenLinks() = default;

  // ---- what the screen holds (each null while it has none) ----
  virtual HandManaLinks* ManaBar() const = 0;
  virtual TabSummaryHandler* SummaryTab() const = 0;
  virtual CombatLogLinks* CombatLog() const = 0;
  virtual HeroOverviewPanels* CharacterHuds() const = 0;
  virtual PredictionLinks* Prediction() const = 0;
  // The trail a played card leaves, and the burst of its release.
  virtual engine::Object* DefaultTrail() const = 0;
  virtual engine::ParticleSystem* ReleaseSpellEffect() const = 0;

  // ---- the timeline's chosen cards ----
  virtual const std::vector<engine::Ref<SkillChosenHandler>>& ChosenCards() const = 0;
  virtual engine::Image* ChosenCardsBackground() const = 0;
  virtual engine::LayoutGroup* ChosenCardsLayout() const = 0;
  // The area of the instant cards or of the others.
  virtual engine::Ref<engine::RectNode> ChosenCardsArea(bool instant) const = 0;
  // How an area grows (or shrinks), for how long, after which delay.
  virtual const engine::Curve& ChosenCardsCurve(bool grow) const = 0;
  virtual float ChosenCardsAnimationSeconds() const = 0;
  virtual float ChosenCardsDelaySeconds() const = 0;

  // ---- what the cards, the HUD and the scene ask ----
  virtual void ShowHandClickingTarget(bool show, engine::Vec3 position) = 0;
  virtual void HideTutorialHandRemove() = 0;
  virtual void ShowHighlightArrow(bool show, engine::Vec3 position, bool flip) = 0;
  virtual void ShowCombatLogCard(bool show) = 0;
  virtual void ShowPanelRaidAllPerks(const Raid::Character& character) = 0;
  virtual void IgnoreTab(bool ignore) = 0;
  // A chest's soul flies from `worldPosition` to the screen's chest.
  virtual void SpawnDrop(const std::string& chestId, engine::Vec3 worldPosition) = 0;
  // The hand cards of a hero's slot (1 to 3).
  virtual std::vector<SkillHandler*> GetSkillButtons(int heroSlot) const = 0;
  virtual void ShowCharacterSkillButtons(bool show, int heroSlot) = 0;
  virtual void ShowSkillButtons(bool show) = 0;
  // A character's death on its side's HUD row (`heroDefId`: its definition).
  virtual void AddDeathEffect(bool playerSide, const std::string& heroDefId) = 0;
  // A card's popup goes over the summary tab while the tab shows.
  virtual void LowerShownSummaryTab() = 0;
  virtual void ShowPressAnyKeyToSkipText(bool show) = 0;
  virtual bool IsSettingsPopupShown() const = 0;

 protected:
  FightScreenLinks() = default;
  FightScreenLinks(const FightScreenLinks&) = default;
  FightScreenLinks& operator=(const FightScreenLinks&) = default;
};

}  // namespace fight
