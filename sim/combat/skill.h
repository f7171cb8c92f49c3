// Raid::Skill: the simulator's card. One skill of a hero (a card of its deck,
// its ultimate, its passive) or a passive that a power, perk, item or status
// effect grants: up to two damage, heal, shield and special effects, status
// effects, stat-change blocks, an optional condition, passive data, costs,
// cooldown, attributes, level and the counters of the current cast.
//
// Everything a skill owns is held by value, so a copy is deep; only the
// collectible data of a minted card is shared with the owned item it came
// from. The effect blocks and attributes are those of the creation record
// (skill_effect_blocks.h). Built by the skill factory (skill_factory.h),
// changed by masteries only while it is built (ApplyMastery), and during a
// match only through its counters and the scalings below, which act on a
// copy made for the purpose.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/combat/value_scaling.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/passive_data.h"
#include "sim/records/skill_condition.h"
#include "sim/records/skill_effect_blocks.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/boxed.h"
#include "sim/values/decimal.h"
#include "sim/values/ordered_dictionary.h"

namespace Raid {

class CollectibleData;
class Mastery;
class Simulator;
class SkillResolutionContext;

// Arrays of a skill whose entries may be null.
using StatusEffectSlots = std::vector<std::optional<StatusEffectData>>;
using StatChangeSlots = std::vector<std::optional<SkillStatChanges>>;

class Skill : public SkillEffectBlocks {
 public:
  // Every field at its default; the factory fills it.
  Skill() = default;

  // A deep copy. The copy's m_Drawable is false: a copy (a snapshot, the
  // enemy's look-ahead, a prediction board) never counts as a card that the
  // draw prefers, and its ultimate counts as being in the hand. Passive data
  // is copied only for a passive skill.
  Skill Clone() const;
  SkillPtr ClonePtr() const;
  // Makes `copy` what ClonePtr() would return, refilling the skill it holds
  // (and its buffers) when nothing else holds that one.
  void CopyInto(SkillPtr& copy) const;
  // What skill->ClonePtr() would return, without the copy when nothing else
  // holds `skill`: that skill itself, made the copy. Null stays null.
  static SkillPtr TakeAsCopy(SkillPtr skill);

  // Merges a stat-change block: added into the first block with the same
  // expiration and target (the new block's multiplier is dropped), else
  // appended as a copy.
  void AddStatChanges(const SkillStatChanges& statChanges);

  // The skill's condition exists, has data and is of that (non-NONE) kind.
  bool HasCondition(ConditionType kind) const {
    return IsConditional() && m_SkillCondition->m_ConditionData->m_Condition == kind;
  }
  // The skill's condition exists, has data and is not NONE. Asked at every
  // phase of a cast, hence inline.
  bool IsConditional() const {
    return m_SkillCondition && m_SkillCondition->m_ConditionData &&
           m_SkillCondition->m_ConditionData->m_Condition != ConditionType::NONE;
  }
  // The mana reduction that playing this card gives the side's next card.
  int32_t GetSkillDiscount() const;
  bool IsCollectible() const { return m_CollectibleData != nullptr; }

  // The values a card face shows first and second, and the target kind of
  // the effect behind a value.
  COMBAT_VALUE GetMainCombatValue() const;
  COMBAT_VALUE GetSecondaryCombatValue() const;
  TargetType GetCombatValueTarget(COMBAT_VALUE value) const;

  // Over the effects that count (a second block only with its first; only
  // the first two status effects and stat-change blocks).
  bool HasTargetType(TargetType target) const;
  // The first target kind that needs a chosen target, or UNDEFINED.
  TargetType GetSelectableTargetType() const;
  static bool IsSelectableTargetType(TargetType target);
  bool TargetsAlly() const;

  // Scales the amounts of a passive skill by a factor (counts and stats by
  // the factor rounded to an int).
  void MultiplyAmounts(Decimal factor);
  // Gives every amount the skill already has one common value.
  void OverrideAmounts(Decimal value);

  // Applies every effect of the mastery at a 1-based quality, in order.
  // A quality outside a quality list that an effect reads throws
  // std::out_of_range.
  void ApplyMastery(const Mastery& mastery, int32_t quality);
  // Looks the mastery up first; an unknown id throws KeyNotFoundError.
  void ApplyMasteryById(const OrderedDictionary<std::string, Mastery>& masteries, const std::string& masteryId,
                        int32_t quality);

  // Whether a present damage, heal or shield block scales with the kind.
  bool UsesMultiplierType(MultiplierType kind) const;
  // v scaled by the kind for this cast: GROWING by the turns unplayed,
  // every other kind by the caster's or the target's numbers
  // (value_scaling.h). A template so that this header needs no character.
  template <class CharacterT>
  Decimal GetScaledValue(Decimal v, MultiplierType kind, const CharacterT* caster, const CharacterT* target,
                         const SkillResolutionContext* context) const {
    return Raid::GetScaledValue(*this, v, kind, caster, target, context);
  }

  // --- In a fight: multipliers and cast validity ---
  // (skill_multiplier.cpp, skill_cast_validity.cpp)
  // What a multiplier contributes: GROWING is v x the turns the card waited
  // unplayed; every other kind through EvaluateMultiplier.
  Decimal ApplyMultiplier(Decimal v, MultiplierType kind, const Character* caster, const Character* target,
                          const SkillResolutionContext* context) const;
  static Decimal EvaluateMultiplier(Decimal v, MultiplierType kind, const Character* caster, const Character* target,
                                    const SkillResolutionContext* context);
  // Whether the skill may be cast at all by this caster at this target.
  SkillToPlayValidation GetCastValidity(bool isPassive, bool skillHasFocus, const Character* caster,
                                        const Character* target, const CharacterList& board,
                                        Simulator* simulator) const;
  // Whether a candidate is a valid chosen target. With focusKnown the
  // caster counts as focused; otherwise its FOCUS status effect and FOCUS
  // passives decide.
  bool IsValidTarget(const CharacterPtr& caster, const CharacterPtr& candidate, const CharacterList& board,
                     Simulator* simulator, bool focusKnown, bool allowDead) const;
  bool HasAnyValidTarget(const CharacterPtr& caster, const CharacterList& candidates, const CharacterList& board,
                         Simulator* simulator) const;
  // Cooldown, uses and targets; mana and the caster's state are not asked.
  bool CanBePlayed(const CharacterPtr& caster, const CharacterList& candidates, const CharacterList& board,
                   Simulator* simulator) const;

  // Identity, costs, kind and level.
  std::string m_Name;
  std::optional<std::string> m_OwnerId;
  std::optional<std::string> m_RuneId;
  int32_t m_ManaCost = 0;
  int32_t m_UltimateCost = 0;
  std::optional<StatusEffectSlots> m_RaidStatusEffects;
  std::optional<StatChangeSlots> m_StatChanges;
  std::optional<CharacterStats> m_MasteryPassiveStatChanges;
  bool m_Melee = false;
  std::optional<std::string> m_SkillDefId;
  Boxed<SkillCondition> m_SkillCondition;
  bool m_IsPrimary = false;
  bool m_IsUltimate = false;
  int32_t m_TotalCooldownTurns = 0;
  int32_t m_CooldownTurns = 0;
  int32_t m_CastTurns = 0;
  int32_t m_UsesPerRaid = 0;
  bool m_Instant = false;
  bool m_IgnoreStats = false;
  bool m_LoseShieldAfterSkill = false;
  bool m_IsPassive = false;
  Boxed<PassiveData> m_PassiveData;
  std::shared_ptr<const CollectibleData> m_CollectibleData;
  int32_t m_Level = 0;
  int32_t m_ExtraLevels = 0;
  int32_t m_CosmeticLevel = 0;

  // Counters of the current cast.
  bool m_HasDoneDamage = false;
  bool m_HasDoneHealing = false;
  bool m_HasDoneShield = false;
  int32_t m_CriticalHits = 0;
  int32_t m_Kills = 0;

  // Match state.
  int32_t m_TurnsUnplayed = 0;
  bool m_Drawable = false;
  bool m_HasCastedStatusAmount = false;

 private:
  // What a copy changes of its source (see Clone).
  void MarkAsCopy();
};

}  // namespace Raid
