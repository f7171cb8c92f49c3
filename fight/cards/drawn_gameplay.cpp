/*
 * Keeps a snapshot of the inputs of a card drawing and tells whether a new drawing would start
 * from the same ones. Remember replaces the snapshot, Matches compares against it and Forget drops
 * it; a null inputs_ means that nothing is remembered.
 */
#include "fight/cards/drawn_gameplay.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/text/text_table.h"
#include "sim/combat/skill.h"
#include "sim/records/character_stats.h"

namespace fight {

namespace {

// Compares contents: two empty boxes are equal, an empty and a filled one are not, and the values
// are read only when both are present.
template <class T>
bool SameBox(const Raid::Boxed<T>& a, const Raid::Boxed<T>& b) {
  return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
}

std::string LanguageOf(core::TextTable* table) {
  return table != nullptr ? table->Table().CurrentLanguage() : std::string();
}

}  // namespace

// A member that a card starts to show has to be added here as well, or a change to it leaves the
// old drawing standing. The cast compares the shared effect blocks with their own operator.
bool SameShownSkill(const Raid::Skill& a, const Raid::Skill& b) {
  return static_cast<const Raid::SkillEffectBlocks&>(a) == static_cast<const Raid::SkillEffectBlocks&>(b) &&
         a.m_Name == b.m_Name && a.m_OwnerId == b.m_OwnerId && a.m_RuneId == b.m_RuneId &&
         a.m_ManaCost == b.m_ManaCost && a.m_UltimateCost == b.m_UltimateCost &&
         a.m_RaidStatusEffects == b.m_RaidStatusEffects && a.m_StatChanges == b.m_StatChanges &&
         a.m_MasteryPassiveStatChanges == b.m_MasteryPassiveStatChanges && a.m_Melee == b.m_Melee &&
         a.m_SkillDefId == b.m_SkillDefId && SameBox(a.m_SkillCondition, b.m_SkillCondition) &&
         a.m_IsPrimary == b.m_IsPrimary && a.m_IsUltimate == b.m_IsUltimate &&
         a.m_TotalCooldownTurns == b.m_TotalCooldownTurns && a.m_CastTurns == b.m_CastTurns &&
         a.m_UsesPerRaid == b.m_UsesPerRaid && a.m_Instant == b.m_Instant && a.m_IgnoreStats == b.m_IgnoreStats &&
         a.m_LoseShieldAfterSkill == b.m_LoseShieldAfterSkill && a.m_IsPassive == b.m_IsPassive &&
         SameBox(a.m_PassiveData, b.m_PassiveData) && a.m_CollectibleData == b.m_CollectibleData &&
         a.m_Level == b.m_Level && a.m_ExtraLevels == b.m_ExtraLevels && a.m_CosmeticLevel == b.m_CosmeticLevel &&
         a.m_TurnsUnplayed == b.m_TurnsUnplayed;
}

// The skill is held twice because it can change in place: the pointer still matches after its
// level goes from 3 to 4, and only the copied state shows the difference. Widgets are compared as
// addresses and never dereferenced.
struct DrawnGameplay::Inputs {
  Raid::SkillPtr skill;
  Raid::Skill state;
  Raid::CharacterStats baseStats;
  Raid::CharacterStats statChanges;
  std::vector<const void*> widgets;
  float tooltipScale = 0.0f;
  const core::TextTable* texts = nullptr;
  std::string language;
};

DrawnGameplay::DrawnGameplay() = default;
DrawnGameplay::DrawnGameplay(const DrawnGameplay& /*other*/) {}
DrawnGameplay& DrawnGameplay::operator=(const DrawnGameplay& other) {
  // The target's own snapshot no longer describes it once it is assigned to; self-assignment
  // changes nothing and keeps it.
  if (this != &other) Forget();
  return *this;
}
DrawnGameplay::~DrawnGameplay() = default;

bool DrawnGameplay::Matches(const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
                            const Raid::CharacterStats& statChanges, const std::vector<const void*>& widgets,
                            float tooltipScale, core::TextTable* texts) const {
  // The null tests come first because the rest dereferences both pointers. The language is
  // compared besides the table, since one table can switch languages.
  return inputs_ != nullptr && skill != nullptr && inputs_->skill == skill && inputs_->baseStats == baseStats &&
         inputs_->statChanges == statChanges && inputs_->widgets == widgets && inputs_->tooltipScale == tooltipScale &&
         SameShownSkill(inputs_->state, *skill) && inputs_->texts == texts && inputs_->language == LanguageOf(texts);
}

void DrawnGameplay::Remember(const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
                             const Raid::CharacterStats& statChanges, std::vector<const void*> widgets,
                             float tooltipScale, core::TextTable* texts) {
  if (skill == nullptr) {
    Forget();
    return;
  }
  inputs_ = std::make_unique<Inputs>(
      Inputs{skill, *skill, baseStats, statChanges, std::move(widgets), tooltipScale, texts, LanguageOf(texts)});
}

void DrawnGameplay::Forget() { inputs_.reset(); }

}  // namespace fight
