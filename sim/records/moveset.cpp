/*
 * Works out a skill's mana cost under one enchantment. Affects decides whether the enchantment
 * applies, and AlterManaCost then changes the running cost, so several can be chained by passing
 * each result on as the next `cost`.
 */
#include "sim/records/moveset.h"

#include "sim/values/int_math.h"

namespace Raid {
namespace {

bool Affects(ManaAlterationSkillType type, int32_t baseCost, bool instant) {
  switch (type) {
    case ManaAlterationSkillType::NONE:
      return false;
    case ManaAlterationSkillType::ANY:
      return true;
    case ManaAlterationSkillType::INSTANT:
      return instant;
    case ManaAlterationSkillType::NON_INSTANT:
      return !instant;
    case ManaAlterationSkillType::ODD:
      return baseCost % 2 == 1;
    case ManaAlterationSkillType::EVEN:
      return baseCost % 2 == 0;
    case ManaAlterationSkillType::COST_4_PLUS:
      return baseCost > 3;
    case ManaAlterationSkillType::COST_3_LESS:
      return baseCost <= 3;
  }
  // Reached only by a value that is none of the enumerators above, which then affects no skill.
  return false;
}

}  // namespace

int32_t ManaAlterationEnchantment::AlterManaCost(int32_t skillManaCost, bool skillIsInstant, int32_t cost) const {
  if (cost < 0) cost = skillManaCost;
  if (Affects(m_SkillType, skillManaCost, skillIsInstant)) {
    switch (m_EffectType) {
      case ManaAlterationEffectType::INCREASE:
        cost = WrapAdd(cost, m_Amount);
        break;
      case ManaAlterationEffectType::DECREASE:
        cost = WrapSub(cost, m_Amount);
        break;
      case ManaAlterationEffectType::SET:
        cost = m_Amount;
        break;
      case ManaAlterationEffectType::NONE:
        break;
    }
  }
  // With own cost 5, running cost 2 and a DECREASE of 3 on ODD skills, 5 is odd, 2 - 3 = -1, and
  // the result is 0.
  return cost < 0 ? 0 : cost;
}

}  // namespace Raid
