// `MasteryDef`: the definition of one mastery, a modification a skill gains
// at a level of its progression or through a rune, at a quality and with a
// chance. A mastery is a list of effects; most kinds hold one value per
// quality (quality k uses entry k - 1). Read from catalogue entries of type
// "MasteryDef" (label "mastery"); the simulator's mastery record is built
// from it, and its description template is filled for a quality.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "content/defs/mastery_combat_block_data.h"
#include "content/defs/skill_condition_data.h"
#include "content/defs/special_effect_data.h"
#include "content/defs/status_effect_data_def.h"
#include "sim/records/character_stats.h"
#include "sim/records/economy.h"
#include "sim/records/enums.h"

class MasteryDescriptions;
class StatusEffectDef;

class MasteryDef : public Def {
 public:
  // The mastery's picture for each element of the skill it belongs to
  // (addresses); other elements have none.
  class MasteryIcon {
   public:
    friend bool operator==(const MasteryIcon&, const MasteryIcon&) = default;

    std::string m_Fire;
    std::string m_Nature;
    std::string m_Water;
  };

  using MasteryRetarget = Raid::Mastery::MasteryEffect::MasteryRetarget;

  // One effect; each kind reads its own fields and per-quality list.
  class MasteryEffect {
   public:
    Raid::MasteryEffectType m_TypeOfEffect = Raid::MasteryEffectType::INCREASE_STAT;
    // INCREASE_STAT: the skill value raised, on its second value when set.
    Raid::SkillValueType m_StatModified = Raid::SkillValueType::DAMAGE;
    bool m_ApplyToSecond = false;
    // PASSIVE_BONUS: the stat raised.
    Raid::PassiveStatType m_PassiveStatModified = Raid::PassiveStatType::HEALTH;
    // INCREASE_STAT and PASSIVE_BONUS.
    std::vector<float> m_QualityValues;
    // CHANGE_TARGET.
    std::vector<MasteryRetarget> m_QualityRetargeting;
    // REMOVE_COMBAT_BLOCK: the block removed.
    Raid::SkillPhase m_PhaseToRemove = Raid::SkillPhase::UNDEFINED;
    // ADD_ATTRIBUTE sets it, REMOVE_ATTRIBUTE clears it.
    Raid::SpellAttribute m_SpellAttribute = Raid::SpellAttribute::FOCUS;
    // APPLY_STATUS_EFFECT and ADD_STATUS_TO_SPECIAL_POOL.
    std::vector<StatusEffectDataDef> m_QualityStatusEffectValues;
    // MODIFY_STAT_CHANGES: the second stat changes instead of the first.
    bool m_ModifySecondStatChanges = false;
    // ADD_STAT_CHANGES: expiry and target of the added changes.
    Raid::Expiration m_StatChangesExpiration = Raid::Expiration::NEVER;
    Raid::TargetType m_StatChangesTarget = Raid::TargetType::UNDEFINED;
    // ADD_STAT_CHANGES and MODIFY_STAT_CHANGES.
    std::vector<Raid::CharacterStats> m_QualityStatChangesValues;
    // ADD_CONDITION.
    std::vector<SkillConditionData> m_QualityConditionValues;
    // ADD_SPECIAL; may be absent.
    std::optional<std::vector<SpecialEffectData>> m_QualitySpecialValues;
    // ADD_COMBAT_BLOCK; may be absent.
    std::optional<std::vector<CombatBlockData>> m_QualityCombatBlockValues;

    // The length of the per-quality list the kind uses; absent for the
    // kinds without one (and for a kind outside the enumeration).
    std::optional<std::size_t> QualityListSize() const;
  };

  MasteryDef() = default;

  // The quality of the designers' description preview.
  int32_t m_DescriptionQualityPreview = 0;
  // Whether the raw description is m_MasteryDescription (set) or composed
  // from the effects.
  bool m_HasCustomDescription = false;
  std::string m_MasteryDescription;
  // The template the game fills: "[<n>_quality...]" placeholders per effect.
  std::string m_RawMasteryDescription;
  std::string m_AutomaticMasteryDescription;
  MasteryIcon m_MasteryIcon;
  bool m_Major = false;
  // The quality is the number of times the mastery is met while a skill is
  // built, not each entry's own.
  bool m_GrowsThroughQualityTiers = false;
  // Skipped when a skill is built with an ultimate rune.
  bool m_IgnoreIfUltimate = false;
  std::vector<MasteryEffect> m_MasteryEffects;

  // The number of qualities the mastery has values for: the longest
  // per-quality list of its effects; 0 when an effect's kind is outside the
  // enumeration.
  int32_t GetQualityTierCount() const;

  // --- Texts ------------------------------------------------------------------
  // The raw description filled for a quality and the caster's stats (none:
  // unscaled), styled.
  std::string GetDescription(const Raid::CharacterStats* casterStats, int32_t quality) const;
  // The template of an APPLY_STATUS_EFFECT effect's status effect at a
  // quality (entry max(quality - 1, 0)): the skill template text of a blank
  // skill that carries only that status effect. Empty for other kinds and a
  // missing entry.
  std::string GetQualityStatusEffectText(const MasteryEffect& effect, int32_t quality) const;

  // For the designers' tools: the raw description becomes the custom one
  // or the automatic one; for the automatic one m_MasteryDescription becomes
  // its unstyled preview at m_DescriptionQualityPreview (1 when out of range).
  void RefreshDescription();
  // Composes m_AutomaticMasteryDescription from the mastery description
  // templates of the descriptions holder; empty without a holder.
  void BuildAutomaticDescription();
  // The same from the given templates (none: empty).
  void BuildAutomaticDescription(const MasteryDescriptions* templates);
};

CONTENT_JSON_DECLARE(MasteryDef::MasteryIcon)
CONTENT_JSON_DECLARE(MasteryDef::MasteryEffect)

void ReadFields(Raid::Json::FieldReader& read, MasteryDef& def);
// Checks the status effects the mastery's effects name.
void LinkFields(DefLinker& link, const MasteryDef& def);
