// One combat event (damage, healing, a shield, a status effect, a draw ...)
// as the client plays it: the kind, the character concerned with its health
// and shield after the event, and what the kind carries. A plain value, so a
// copy is always deep; events reach the client only as copies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/status_effect_view.h"

namespace Raid {

class CombatStateSnapshot {
 public:
  CombatStateSnapshot Clone() const { return *this; }

  friend bool operator==(const CombatStateSnapshot&, const CombatStateSnapshot&) = default;

  CombatEffectType m_EffectType = CombatEffectType::UNDEFINED;
  bool m_NextIsChained = false;
  std::optional<std::string> m_TargetId = std::string();
  int32_t m_Value = 0;
  int32_t m_MaxHealth = 0;
  int32_t m_HealthFinal = 0;
  int32_t m_ShieldFinal = 0;
  bool m_IsCrit = false;
  CombatBlockSource m_SourceCombatBlock = CombatBlockSource::NONE;
  bool m_IsModifier = false;
  std::optional<std::string> m_CardId;
  std::optional<std::string> m_SourceStatusEffectId;
  std::optional<std::string> m_CustomText;
  bool m_IgnoreShield = false;
  bool m_DamageIsEffective = false;
  bool m_TargetIsUnkillable = false;
  bool m_Instakill = false;
  StatusEffectView m_StatusEffect;
  StatusEffectContext m_StatusEffectContext = StatusEffectContext::UNDEFINED;
  std::optional<std::string> m_BlockerStatusId = std::string();
  std::optional<std::string> m_StatusEffectOwnerId = std::string();
  bool m_DontShowFloatingText = false;
  std::optional<CharacterStats> m_StatChanges;
  std::optional<std::string> m_ItemEquipped;
};

}  // namespace Raid
