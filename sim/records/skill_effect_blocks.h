// The effect blocks of a skill, as its creation record and the built skill
// both hold them: two shield, two special, two damage and two heal blocks
// and the attributes that shape how they land. One definition, so that the
// factory copies them in one assignment; and one accessor of a block by kind
// and index or by phase, so that the code reading "block 1 or block 2" names
// each block's fields in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "sim/records/enums.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/decimal.h"

namespace Raid {

struct SkillEffectBlocks {
  friend bool operator==(const SkillEffectBlocks&, const SkillEffectBlocks&) = default;

  // Shield effects.
  bool m_HasShield = false;
  bool m_HasSecondShield = false;
  Decimal m_Shield1;
  Decimal m_Shield2;
  int32_t m_HitsAmountShield1 = 0;
  int32_t m_HitsAmountShield2 = 0;
  TargetType m_TargetShield1 = TargetType::UNDEFINED;
  TargetType m_TargetShield2 = TargetType::UNDEFINED;
  MultiplierType m_MultiplierShield1 = MultiplierType::NONE;
  MultiplierType m_MultiplierShield2 = MultiplierType::NONE;
  Decimal m_MultiplierValueShield1;
  Decimal m_MultiplierValueShield2;

  // Special effects.
  bool m_HasSpecial = false;
  bool m_HasSecondSpecial = false;
  bool m_SpecialResolveAfterExpirations = false;
  bool m_SpecialResolveAfterExpirations2 = false;
  SpecialEffectType m_SpecialEffect = SpecialEffectType::UNDEFINED;
  SpecialEffectType m_SpecialEffect2 = SpecialEffectType::UNDEFINED;
  TargetType m_TargetSpecial = TargetType::UNDEFINED;
  TargetType m_TargetSpecial2 = TargetType::UNDEFINED;
  std::vector<StatusEffectData> m_PoolOfRandomStatus;
  std::vector<StatusEffectData> m_PoolOfRandomStatus2;
  int32_t m_NumberOfRandomStatusApplied = 0;
  int32_t m_NumberOfRandomStatusApplied2 = 0;
  float m_RandomStatusAmountMultiplier = 0;
  float m_RandomStatusAmountMultiplier2 = 0;
  StatusEffectFilter m_StatusEffectTypeSpecial = StatusEffectFilter::ANY;
  StatusEffectFilter m_StatusEffectTypeSpecial2 = StatusEffectFilter::ANY;
  StatusEffectType m_StatusEffectSpecial = StatusEffectType::UNDEFINED;
  StatusEffectType m_StatusEffectSpecial2 = StatusEffectType::UNDEFINED;
  int32_t m_AmountSpecial = 0;
  int32_t m_AmountSpecial2 = 0;

  // Damage effects.
  bool m_HasDamage = false;
  bool m_HasSecondDamage = false;
  bool m_IsTrueDamage1 = false;
  bool m_IsTrueDamage2 = false;
  Decimal m_Damage1;
  Decimal m_Damage2;
  int32_t m_HitsAmountDamage1 = 0;
  int32_t m_HitsAmountDamage2 = 0;
  TargetType m_TargetDamage1 = TargetType::UNDEFINED;
  TargetType m_TargetDamage2 = TargetType::UNDEFINED;
  MultiplierType m_MultiplierDamage1 = MultiplierType::NONE;
  MultiplierType m_MultiplierDamage2 = MultiplierType::NONE;
  Decimal m_MultiplierValueDamage1;
  Decimal m_MultiplierValueDamage2;

  // Heal effects.
  bool m_HasHeal = false;
  bool m_HasSecondHeal = false;
  bool m_FullHeal1 = false;
  bool m_FullHeal2 = false;
  Decimal m_Heal1;
  Decimal m_Heal2;
  int32_t m_HitsAmountHeal1 = 0;
  int32_t m_HitsAmountHeal2 = 0;
  TargetType m_TargetHeal1 = TargetType::UNDEFINED;
  TargetType m_TargetHeal2 = TargetType::UNDEFINED;
  MultiplierType m_MultiplierHeal1 = MultiplierType::NONE;
  MultiplierType m_MultiplierHeal2 = MultiplierType::NONE;
  Decimal m_MultiplierValueHeal1;
  Decimal m_MultiplierValueHeal2;

  // Attributes.
  bool m_HasFocus = false;
  bool m_HasExecute = false;
  bool m_KeepRandomConsistent = false;
  bool m_IgnoresShield = false;
  int32_t m_AdditionalCritChance = 0;
  int32_t m_AdditionalCritDamage = 0;
};

// The kinds of block that carry an amount; each comes as a first and a
// second block, and a second one counts only with its first.
enum class CombatBlockKind : uint8_t { SHIELD, DAMAGE, HEAL };

// Which block a SHIELD_1 ... HEAL_2 phase resolves.
struct CombatBlockSlot {
  CombatBlockKind m_Kind;
  bool m_Second;
};

// The block of a phase; nothing for the phases of other effects.
constexpr std::optional<CombatBlockSlot> CombatBlockSlotOf(SkillPhase phase) {
  switch (phase) {
    case SkillPhase::SHIELD_1:
      return CombatBlockSlot{CombatBlockKind::SHIELD, false};
    case SkillPhase::SHIELD_2:
      return CombatBlockSlot{CombatBlockKind::SHIELD, true};
    case SkillPhase::DAMAGE_1:
      return CombatBlockSlot{CombatBlockKind::DAMAGE, false};
    case SkillPhase::DAMAGE_2:
      return CombatBlockSlot{CombatBlockKind::DAMAGE, true};
    case SkillPhase::HEAL_1:
      return CombatBlockSlot{CombatBlockKind::HEAL, false};
    case SkillPhase::HEAL_2:
      return CombatBlockSlot{CombatBlockKind::HEAL, true};
    default:
      return std::nullopt;
  }
}

// A field's type in a view of blocks: const when the blocks are.
template <class Blocks, class T>
using BlockField = std::conditional_t<std::is_const_v<Blocks>, const T, T>;

// The fields of one shield, damage or heal block, by reference: read-only
// when `Blocks` is const.
template <class Blocks>
struct CombatBlockFields {
  BlockField<Blocks, bool>& m_Present;
  BlockField<Blocks, Decimal>& m_Value;
  BlockField<Blocks, int32_t>& m_HitsAmount;
  BlockField<Blocks, TargetType>& m_Target;
  BlockField<Blocks, MultiplierType>& m_Multiplier;
  BlockField<Blocks, Decimal>& m_MultiplierValue;
  // Only a damage block has the first, only a heal block the second.
  BlockField<Blocks, bool>* m_TrueDamage;
  BlockField<Blocks, bool>* m_FullHeal;
};

// The fields of one special block, by reference.
template <class Blocks>
struct SpecialBlockFields {
  BlockField<Blocks, bool>& m_Present;
  BlockField<Blocks, bool>& m_ResolveAfterExpirations;
  BlockField<Blocks, SpecialEffectType>& m_Kind;
  BlockField<Blocks, TargetType>& m_Target;
  BlockField<Blocks, std::vector<StatusEffectData>>& m_PoolOfRandomStatus;
  BlockField<Blocks, int32_t>& m_NumberOfRandomStatusApplied;
  BlockField<Blocks, float>& m_RandomStatusAmountMultiplier;
  BlockField<Blocks, StatusEffectFilter>& m_StatusEffectFilter;
  BlockField<Blocks, StatusEffectType>& m_StatusEffect;
  BlockField<Blocks, int32_t>& m_Amount;
};

namespace EffectBlocksDetail {

template <class Blocks>
CombatBlockFields<Blocks> CombatBlockAt(Blocks& b, CombatBlockKind kind, bool second) {
  if (kind == CombatBlockKind::SHIELD) {
    if (second) {
      return {.m_Present = b.m_HasSecondShield,
              .m_Value = b.m_Shield2,
              .m_HitsAmount = b.m_HitsAmountShield2,
              .m_Target = b.m_TargetShield2,
              .m_Multiplier = b.m_MultiplierShield2,
              .m_MultiplierValue = b.m_MultiplierValueShield2,
              .m_TrueDamage = nullptr,
              .m_FullHeal = nullptr};
    }
    return {.m_Present = b.m_HasShield,
            .m_Value = b.m_Shield1,
            .m_HitsAmount = b.m_HitsAmountShield1,
            .m_Target = b.m_TargetShield1,
            .m_Multiplier = b.m_MultiplierShield1,
            .m_MultiplierValue = b.m_MultiplierValueShield1,
            .m_TrueDamage = nullptr,
            .m_FullHeal = nullptr};
  }
  if (kind == CombatBlockKind::DAMAGE) {
    if (second) {
      return {.m_Present = b.m_HasSecondDamage,
              .m_Value = b.m_Damage2,
              .m_HitsAmount = b.m_HitsAmountDamage2,
              .m_Target = b.m_TargetDamage2,
              .m_Multiplier = b.m_MultiplierDamage2,
              .m_MultiplierValue = b.m_MultiplierValueDamage2,
              .m_TrueDamage = &b.m_IsTrueDamage2,
              .m_FullHeal = nullptr};
    }
    return {.m_Present = b.m_HasDamage,
            .m_Value = b.m_Damage1,
            .m_HitsAmount = b.m_HitsAmountDamage1,
            .m_Target = b.m_TargetDamage1,
            .m_Multiplier = b.m_MultiplierDamage1,
            .m_MultiplierValue = b.m_MultiplierValueDamage1,
            .m_TrueDamage = &b.m_IsTrueDamage1,
            .m_FullHeal = nullptr};
  }
  if (second) {
    return {.m_Present = b.m_HasSecondHeal,
            .m_Value = b.m_Heal2,
            .m_HitsAmount = b.m_HitsAmountHeal2,
            .m_Target = b.m_TargetHeal2,
            .m_Multiplier = b.m_MultiplierHeal2,
            .m_MultiplierValue = b.m_MultiplierValueHeal2,
            .m_TrueDamage = nullptr,
            .m_FullHeal = &b.m_FullHeal2};
  }
  return {.m_Present = b.m_HasHeal,
          .m_Value = b.m_Heal1,
          .m_HitsAmount = b.m_HitsAmountHeal1,
          .m_Target = b.m_TargetHeal1,
          .m_Multiplier = b.m_MultiplierHeal1,
          .m_MultiplierValue = b.m_MultiplierValueHeal1,
          .m_TrueDamage = nullptr,
          .m_FullHeal = &b.m_FullHeal1};
}

template <class Blocks>
std::optional<CombatBlockFields<Blocks>> CombatBlockAt(Blocks& b, SkillPhase phase) {
  const std::optional<CombatBlockSlot> slot = CombatBlockSlotOf(phase);
  if (!slot) return std::nullopt;
  return CombatBlockAt(b, slot->m_Kind, slot->m_Second);
}

template <class Blocks>
SpecialBlockFields<Blocks> SpecialBlockAt(Blocks& b, bool second) {
  if (second) {
    return {.m_Present = b.m_HasSecondSpecial,
            .m_ResolveAfterExpirations = b.m_SpecialResolveAfterExpirations2,
            .m_Kind = b.m_SpecialEffect2,
            .m_Target = b.m_TargetSpecial2,
            .m_PoolOfRandomStatus = b.m_PoolOfRandomStatus2,
            .m_NumberOfRandomStatusApplied = b.m_NumberOfRandomStatusApplied2,
            .m_RandomStatusAmountMultiplier = b.m_RandomStatusAmountMultiplier2,
            .m_StatusEffectFilter = b.m_StatusEffectTypeSpecial2,
            .m_StatusEffect = b.m_StatusEffectSpecial2,
            .m_Amount = b.m_AmountSpecial2};
  }
  return {.m_Present = b.m_HasSpecial,
          .m_ResolveAfterExpirations = b.m_SpecialResolveAfterExpirations,
          .m_Kind = b.m_SpecialEffect,
          .m_Target = b.m_TargetSpecial,
          .m_PoolOfRandomStatus = b.m_PoolOfRandomStatus,
          .m_NumberOfRandomStatusApplied = b.m_NumberOfRandomStatusApplied,
          .m_RandomStatusAmountMultiplier = b.m_RandomStatusAmountMultiplier,
          .m_StatusEffectFilter = b.m_StatusEffectTypeSpecial,
          .m_StatusEffect = b.m_StatusEffectSpecial,
          .m_Amount = b.m_AmountSpecial};
}

}  // namespace EffectBlocksDetail

// The first (second = false) or second block of a kind.
inline CombatBlockFields<SkillEffectBlocks> CombatBlockAt(SkillEffectBlocks& b, CombatBlockKind kind, bool second) {
  return EffectBlocksDetail::CombatBlockAt(b, kind, second);
}
inline CombatBlockFields<const SkillEffectBlocks> CombatBlockAt(const SkillEffectBlocks& b, CombatBlockKind kind,
                                                                bool second) {
  return EffectBlocksDetail::CombatBlockAt(b, kind, second);
}

// The block a phase resolves; nothing for the phases of other effects.
inline std::optional<CombatBlockFields<SkillEffectBlocks>> CombatBlockAt(SkillEffectBlocks& b, SkillPhase phase) {
  return EffectBlocksDetail::CombatBlockAt(b, phase);
}
inline std::optional<CombatBlockFields<const SkillEffectBlocks>> CombatBlockAt(const SkillEffectBlocks& b,
                                                                               SkillPhase phase) {
  return EffectBlocksDetail::CombatBlockAt(b, phase);
}

// The first (second = false) or second special block.
inline SpecialBlockFields<SkillEffectBlocks> SpecialBlockAt(SkillEffectBlocks& b, bool second) {
  return EffectBlocksDetail::SpecialBlockAt(b, second);
}
inline SpecialBlockFields<const SkillEffectBlocks> SpecialBlockAt(const SkillEffectBlocks& b, bool second) {
  return EffectBlocksDetail::SpecialBlockAt(b, second);
}

}  // namespace Raid
