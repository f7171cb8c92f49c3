// `PanelHeroLevelUpHandler`: the hero details' level-up panel. It previews
// what the next level brings (the new level, the health gain, the ultimate
// when it improves, a perk slot that opens or rises, the perks that
// unlock) and sets up its confirm button, which sends the level-up.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "model/player/hero_id.h"
#include "ui/kit/refs.h"

class HeroVariantDef;
class PerkDef;
namespace fight {
class SkillVisualsHandler;
}  // namespace fight

namespace engine {
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace fight {
class PerkSlotHandler;
}  // namespace fight

namespace menus {

class ButtonLevelUpHeroHandler;

// The handles of `PanelHeroLevelUpHandler` its layout binds, in one value the
// compiler copies.
struct PanelHeroLevelUpRefs : ui::kit::Refs<PanelHeroLevelUpRefs> {
  engine::Ref<engine::Object> m_ContainerHealth;
  engine::Ref<engine::Label> m_TextFinalHealth;
  engine::Ref<engine::Label> m_TextGainedHealth;
  engine::Ref<engine::Object> m_ContainerUltimate;
  engine::Ref<engine::Object> m_ContainerUltimateEmpty;
  engine::Ref<fight::SkillVisualsHandler> m_SkillUltimate;
  engine::Ref<engine::Object> m_ContainerPerkSlotUnlock;
  engine::Ref<fight::PerkSlotHandler> m_PerkSlotLocked;
  engine::Ref<fight::PerkSlotHandler> m_PerkSlotUnlocked;
  engine::Ref<engine::Object> m_ContainerPerkSlotUpgrade;
  engine::Ref<fight::PerkSlotHandler> m_PerkSlotOld;
  engine::Ref<fight::PerkSlotHandler> m_PerkSlotNew;
  engine::Ref<engine::Object> m_ContainerPerksUnlocked;
  engine::Ref<engine::Object> m_ContainerPerksUnlockedEmpty;
  engine::Ref<engine::Object> m_ContainerPerks;
  engine::Ref<engine::ScrollView> m_ScrollRectPerks;
  engine::Ref<engine::Object> m_PrefabPerk;
  engine::Ref<ButtonLevelUpHeroHandler> m_ButtonLevelUp;
  engine::Ref<engine::Label> m_TextNextLevel;
};

class PanelHeroLevelUpHandler : public engine::Component, public PanelHeroLevelUpRefs {
 public:
  // ---- set by the layout ----

  void Show(bool shown);
  bool IsShown() const;
  // Fills the panel for raising the hero from `level` to the next level;
  // at the rarity's highest level it leaves the panel as it was.
  void Setup(const std::optional<Model::HeroId>& hero, const HeroVariantDef* variant, int level);

 private:
  void SetupHealth(int level);
  void SetupUltimate(int level);
  void SetupPerkSlots(int level);
  void SetupUnlockedPerks(int level);
  void SetupPerkEntry(engine::Object& entry, const PerkDef* perk);

  std::optional<Model::HeroId> m_HeroId;
  const HeroVariantDef* m_Variant = nullptr;
  int m_Level = 0;
};

}  // namespace menus
