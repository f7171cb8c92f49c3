// `ProgressionUnlockSpellsSlots`: one hero row of the arena information
// panel: the hero's round portrait and a grid, five to a row, of the skill
// cards the arena unlocks for that hero.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

class HeroDef;
class SkillDef;
namespace fight {
class SkillVisualsHandler;
}  // namespace fight

namespace engine {
class GridLayout;
class Image;
}  // namespace engine

namespace menus {

// The handles of `ProgressionUnlockSpellsSlots` its layout binds, in one value the
// compiler copies.
struct ProgressionUnlockSpellsSlotsRefs : ui::kit::Refs<ProgressionUnlockSpellsSlotsRefs> {
  // One card: a skill card face, whose tap opens the skill's details.
  engine::Ref<engine::Object> m_SpellPrefab;
  engine::Ref<engine::GridLayout> m_SpellContainer;
  engine::Ref<engine::Image> m_HeroImage;
  std::vector<engine::Ref<fight::SkillVisualsHandler>> m_SkillVisuals;

  // Filled with one card per skill when the slots are set up.
  static constexpr std::array kOptional{std::string_view("m_SkillVisuals")};
};

class ProgressionUnlockSpellsSlots : public engine::Component, public ProgressionUnlockSpellsSlotsRefs {
 public:
  static constexpr int kColumns = 5;

  ProgressionUnlockSpellsSlots() = default;
  ProgressionUnlockSpellsSlots(const ProgressionUnlockSpellsSlots&) = default;

  void Setup(const HeroDef& hero, const std::vector<const SkillDef*>& skills);
  // The row as high as its grid of cards.
  void AdjustHeight();
  float GetSpellsHeight() const;
};

}  // namespace menus
