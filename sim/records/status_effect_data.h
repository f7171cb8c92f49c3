// A status effect as a skill, passive, condition or power applies it, and the
// live state of one attached to a character; with the record of its kind.
// Both are values: a template in a skill is never changed by an attached
// instance stacking up. The kind record, which nothing changes during a
// match, is shared between copies until one of them edits it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/records/enums.h"
#include "sim/values/decimal.h"
#include "sim/values/shared_value.h"

namespace Raid {

// What all applications of one status effect definition share.
class StatusEffectRecord {
 public:
  using ScalingStat = StatusEffectScalingStat;

  friend bool operator==(const StatusEffectRecord&, const StatusEffectRecord&) = default;

  std::optional<std::string> m_Id;
  std::string m_KeywordIdentifier;
  StatusEffectType m_Effect = StatusEffectType::UNDEFINED;
  // A new record carries an amount until its factory says otherwise.
  bool m_HasAmount = true;
  ScalingStat m_ScalingStat = ScalingStat::NONE;
  Expiration m_Expiration = Expiration::NEVER;
  bool m_IsBuff = false;
  bool m_IsConsideredDamage = false;
  bool m_IsConsideredHeal = false;
  bool m_IsConsideredShield = false;
  bool m_IsInvisible = false;
  bool m_PersistsThroughDeath = false;
  // PASSIVE kind only: the skill that acts as a passive while attached.
  std::optional<std::string> m_PassiveBehaviourId;
};

class StatusEffectData {
 public:
  StatusEffectData Clone() const { return *this; }

  friend bool operator==(const StatusEffectData&, const StatusEffectData&) = default;

  bool m_IsGuaranteed = false;
  Decimal m_ChancePerHit;
  TargetType m_Target = TargetType::UNDEFINED;
  int32_t m_HitsAmount = 0;
  bool m_IsFast = false;
  bool m_ResolveAfterExpirations = false;
  // On an attached instance: the current total of the stack.
  Decimal m_Amount;
  MultiplierType m_Multiplier = MultiplierType::NONE;
  Decimal m_MultiplierValue;
  std::optional<std::string> m_Id;
  // Null until attached.
  std::optional<std::string> m_CasterId;
  Element m_Element = Element::UNDEFINED;
  bool m_FirstRound = true;
  // Null only while a factory is still filling the instance.
  SharedValue<StatusEffectRecord> m_StatusEffect;
};

}  // namespace Raid
