// A scripted move of a computer-controlled enemy, and a lasting change of a
// character's skill costs that a power gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/records/enums.h"

namespace Raid {

class Moveset {
 public:
  Moveset Clone() const { return *this; }

  friend bool operator==(const Moveset&, const Moveset&) = default;

  int32_t m_Index = 0;
  int32_t m_ManaCost = 0;
  std::vector<std::string> m_SkillIds;
  int32_t m_Cooldown = 0;
  // Usable only below 1.
  int32_t m_CurrentCooldown = 0;
  bool m_Filler = false;
  bool m_Priority = false;
  bool m_StartInCooldown = false;
  bool m_DisableAfterUse = false;
  bool m_HasBeenUsed = false;
  bool m_GoesFirst = false;
  League m_RequiredLeague = League::BRONZE;
  Division m_RequiredDivision = Division::NONE;
  bool m_RaidExclusive = false;
  bool m_EndlessPVEExclusive = false;
  int32_t m_MinimumFloor = 0;
};

class ManaAlterationEnchantment {
 public:
  ManaAlterationEnchantment() = default;
  ManaAlterationEnchantment(ManaAlterationSkillType skillType, ManaAlterationEffectType effectType, int32_t amount)
      : m_SkillType(skillType), m_EffectType(effectType), m_Amount(amount) {}

  ManaAlterationEnchantment Clone() const { return *this; }

  // The cost after this enchantment, never below 0. A negative `cost` starts
  // from the skill's own cost; which skills are affected is decided on the
  // skill's own cost, not on the running one.
  int32_t AlterManaCost(int32_t skillManaCost, bool skillIsInstant, int32_t cost) const;
  template <class SkillT>
  int32_t AlterManaCost(const SkillT& skill, int32_t cost) const {
    return AlterManaCost(skill.m_ManaCost, skill.m_Instant, cost);
  }

  friend bool operator==(const ManaAlterationEnchantment&, const ManaAlterationEnchantment&) = default;

  ManaAlterationSkillType m_SkillType = ManaAlterationSkillType::NONE;
  ManaAlterationEffectType m_EffectType = ManaAlterationEffectType::NONE;
  int32_t m_Amount = 0;
};

}  // namespace Raid
