/*
 * Pure mapping that GetImprovementAmount consults once per latch, before it calls
 * GainUltimateCharge.
 */
#include "sim/combat/condition_evaluation.h"

namespace Raid {

std::optional<UltimateChargeEvent> ImprovementChargeEvent(ConditionType condition) {
  switch (condition) {
    case ConditionType::HAS_STATUS_EFFECT:
      return UltimateChargeEvent::TARGET_WITH_X;
    case ConditionType::COMBO:
      return UltimateChargeEvent::ELEMENTAL_COMBO;
    case ConditionType::TRIFORCE:
      return UltimateChargeEvent::TRIFORCE;
    case ConditionType::MANA_MELT:
      return UltimateChargeEvent::EMPOWER;
    // FULL_MANA_MELT and FULL_PREVIOUS_SKILL_COST also land here: they scale the improvement but
    // feed no charge, though the caller's latch is already set.
    default:
      return std::nullopt;
  }
}

}  // namespace Raid
