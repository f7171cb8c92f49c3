// Copies of the records a match changes are deep; what nobody changes is
// shared.
#include <gtest/gtest.h>

#include <memory>

#include "sim/records/moveset.h"
#include "sim/records/passive_data.h"
#include "sim/records/perk.h"
#include "sim/records/power.h"
#include "sim/records/skill_condition.h"
#include "sim/records/skill_creation_data.h"
#include "sim/records/status_effect_data.h"

namespace Raid {
namespace {

// New data has no record, so an empty one is assigned first and only then edited. The outer data
// and the inner record get the same id.
StatusEffectData WithRecord(const char* id) {
  StatusEffectData data;
  data.m_Id = id;
  data.m_StatusEffect = StatusEffectRecord{};
  data.m_StatusEffect.Edit().m_Id = id;
  return data;
}

TEST(RecordsCopyTest, NewRecordsHaveTheirStatedDefaults) {
  const StatusEffectRecord record;
  EXPECT_TRUE(record.m_HasAmount);
  const StatusEffectData data;
  EXPECT_EQ(data.m_Element, Element::UNDEFINED);
  EXPECT_TRUE(data.m_FirstRound);
  EXPECT_EQ(data.m_Amount, Decimal(0));
  EXPECT_EQ(data.m_Target, TargetType::UNDEFINED);
  EXPECT_FALSE(data.m_StatusEffect.has_value());
  // The nine-value constructor fills the condition alone; trigger and effect keep their member
  // defaults, and the after-phase flag is fixed to false because no argument sets it.
  const PassiveData passive(ConditionType::HAS_SHIELD, TypeOfSkill::ANY, ConditionalFlag::TRUE, 0,
                            ConditionCharacter::SELF, StatusEffectFilter::ANY, StatusEffectType::UNDEFINED,
                            Element::FIRE, true);
  EXPECT_EQ(passive.m_Trigger, PassiveTrigger::NONE);
  EXPECT_EQ(passive.m_Effect, PassiveEffect::IMPROVE_SKILL_VALUE);
  EXPECT_FALSE(passive.m_StatusEffect.has_value());
  EXPECT_FALSE(passive.m_ConditionData->m_TriggerAfterPhase);
  EXPECT_TRUE(passive.m_ConditionData->m_IsFast);
}

TEST(RecordsCopyTest, StatusEffectCopyOwnsItsRecord) {
  StatusEffectData source = WithRecord("status_effect_0030");
  StatusEffectData copy = source.Clone();
  EXPECT_EQ(copy, source);
  // One change goes into the nested record and one into a plain member, so a copy that still
  // shared its record with the source would fail the first check below.
  copy.m_StatusEffect.Edit().m_IsBuff = true;
  copy.m_Amount = Decimal(7);
  EXPECT_FALSE(source.m_StatusEffect->m_IsBuff);
  EXPECT_EQ(source.m_Amount, Decimal(0));
  // Cloning data without a record must leave it absent and not create an empty one.
  EXPECT_FALSE(StatusEffectData().Clone().m_StatusEffect.has_value());
}

TEST(RecordsCopyTest, SkillConditionCopyIsDeepAndNeverWithoutPool) {
  SkillCondition source(ConditionType::COMBO, TypeOfSkill::ANY, ConditionalFlag::TRUE, 0, ConditionCharacter::SELF,
                        StatusEffectFilter::ANY, StatusEffectType::UNDEFINED, Element::WATER, false, true);
  // Set before copying, so that the copy can show whether the latch comes along.
  source.m_ConditionData->m_ConditionHasTriggered = true;
  EXPECT_FALSE(source.m_PoolOfRandomStatus.has_value());
  SkillCondition copy(source);
  // The source has no pool, yet its copy has an empty one. ASSERT leaves the test on failure, so
  // the next line never dereferences an absent pool.
  ASSERT_TRUE(copy.m_PoolOfRandomStatus.has_value());
  EXPECT_TRUE(copy.m_PoolOfRandomStatus->empty());
  EXPECT_TRUE(copy.m_ConditionData->m_ConditionHasTriggered) << "the latch is copied too";

  source.m_PoolOfRandomStatus = std::vector<StatusEffectData>{WithRecord("status_effect_0001")};
  source.m_ModifierStatChanges = SkillStatChanges(CharacterStats(1, 2, 3, 4, 5), Expiration::END_OF_ROUND,
                                                  TargetType::SELF, MultiplierType::NONE, Decimal(0));
  SkillCondition second = source.Clone();
  // Each of the three writes reaches a different nested part of the copy: an element of the pool,
  // the stats inside the modifier, and the condition's latch. The source must keep 0, 2 and true.
  second.m_PoolOfRandomStatus->front().m_Amount = Decimal(3);
  second.m_ModifierStatChanges->m_BuffsAndDebuffs->m_Attack = 99;
  second.m_ConditionData->m_ConditionHasTriggered = false;
  EXPECT_EQ(source.m_PoolOfRandomStatus->front().m_Amount, Decimal(0));
  // Attack is the second of the five constructor values, hence 2.
  EXPECT_EQ(source.m_ModifierStatChanges->m_BuffsAndDebuffs->m_Attack, 2);
  EXPECT_TRUE(source.m_ConditionData->m_ConditionHasTriggered);

  SkillCondition assigned;
  // The right side is a temporary, which selects move assignment; the const object further down
  // cannot be moved from and selects copy assignment. Only the copying forms turn an absent pool
  // into an empty one.
  assigned = SkillCondition();
  EXPECT_FALSE(assigned.m_PoolOfRandomStatus.has_value()) << "moves keep the source as it was";
  const SkillCondition empty;
  assigned = empty;
  EXPECT_TRUE(assigned.m_PoolOfRandomStatus.has_value()) << "copy assignment copies like the copy constructor";
}

TEST(RecordsCopyTest, PassiveDataCopySharesOnlyTheSpecialEffect) {
  auto special = std::make_shared<const SpecialEffect>();
  PassiveData source(PassiveTrigger::PLAY_SKILL, ConditionType::HAS_SHIELD, ConditionalFlag::TRUE, 0,
                     ConditionCharacter::SELF, TypeOfSkill::ANY, StatusEffectFilter::ANY, StatusEffectType::UNDEFINED,
                     Element::FIRE, false, PassiveEffect::SPECIAL, WithRecord("status_effect_0002"), SkillStatChanges(),
                     special, Decimal(1));
  PassiveData copy(source);
  // Compares addresses, not contents, since an equal but separate special effect would also break
  // the sharing.
  EXPECT_EQ(copy.m_SpecialEffect.get(), special.get());
  // The condition and the status effect are held by value in optionals, so changing them through
  // the copy must not reach the source.
  copy.m_ConditionData->m_ConditionHasTriggered = true;
  copy.m_StatusEffect->m_Amount = Decimal(4);
  EXPECT_FALSE(source.m_ConditionData->m_ConditionHasTriggered);
  EXPECT_EQ(source.m_StatusEffect->m_Amount, Decimal(0));
}

TEST(RecordsCopyTest, PowerCloneIsDeepExceptRaidIds) {
  Power source;
  // The list is const once it is shared, which is what lets every clone point at the same one.
  source.m_RaidIDs = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"raid_0008"});
  PowerEffect effect;
  effect.m_StatChangesPerLevel = {CharacterStats(1, 1, 1, 1, 1)};
  effect.m_StatusEffect = WithRecord("status_effect_0037");
  source.m_Effects = {effect};
  Power copy = source.Clone();
  EXPECT_EQ(copy.m_RaidIDs.get(), source.m_RaidIDs.get());
  // The stats lie two vectors deep, inside an effect inside the power, so this fails if the clone
  // is shallow at either level.
  copy.m_Effects[0].m_StatChangesPerLevel[0].m_Attack = 50;
  copy.m_Effects[0].m_StatusEffect->m_Amount = Decimal(9);
  EXPECT_EQ(source.m_Effects[0].m_StatChangesPerLevel[0].m_Attack, 1);
  EXPECT_EQ(source.m_Effects[0].m_StatusEffect->m_Amount, Decimal(0));
  const Power bare;
  EXPECT_TRUE(bare.Clone().m_Filters.empty() && bare.Clone().m_Tags.empty() && bare.Clone().m_Effects.empty());
}

TEST(RecordsCopyTest, MovesetAndPerkClonesAreDistinct) {
  Moveset source;
  source.m_SkillIds = {"skill_a", "skill_b"};
  Moveset copy = source.Clone();
  copy.m_SkillIds[0] = "skill_c";
  EXPECT_EQ(source.m_SkillIds[0], "skill_a");
  Perk perk;
  perk.m_Id = "perk_0001";
  perk.m_Type = PerkType::RUNE;
  perk.m_RuneDefId = "rune_0001";
  // Equality compares the members, so a clone equals its source although it is another object.
  EXPECT_EQ(perk.Clone(), perk);
}

TEST(RecordsCopyTest, SkillCreationDataStartsWithTenEmptyLevels) {
  const SkillCreationData data;
  // Both ASSERT checks on optionals guard the dereference that follows them; an EXPECT would carry
  // on into an absent value.
  ASSERT_TRUE(data.m_LevelProgress.has_value());
  ASSERT_EQ(data.m_LevelProgress->size(), 10u);
  for (const auto& level : *data.m_LevelProgress) {
    ASSERT_TRUE(level.m_MasteryProgressDataList.has_value());
    EXPECT_TRUE(level.m_MasteryProgressDataList->empty());
  }
  // A level made on its own has no list at all; the empty lists checked above are present only in
  // the levels that new creation data starts with.
  EXPECT_FALSE(SkillCreationData::LevelProgressData().m_MasteryProgressDataList.has_value());
}

TEST(ManaAlterationTest, AlterManaCost) {
  using Skill = ManaAlterationSkillType;
  using Effect = ManaAlterationEffectType;
  // baseCost decides whether the filter applies, and cost is the value that gets altered. A cost
  // of -1 stands for none passed, so the alteration starts from baseCost: SET 0 on base 5 gives 0,
  // while INCREASE 2 with a passed cost of 0 gives 2.
  struct Case {
    Skill filter;
    Effect effect;
    int32_t amount;
    int32_t baseCost;
    bool instant;
    int32_t cost;
    int32_t expected;
  };
  // The odd and even filters both turn down a base of -3 and return the passed 2 unchanged, while
  // a base of 0 counts as even. The two cost filters meet without overlap: 3 belongs to
  // COST_3_LESS and 4 to COST_4_PLUS. When the filter does not match, or the effect is NONE, the
  // cost comes back as it was.
  const Case cases[] = {
      {Skill::ANY, Effect::SET, 0, 5, false, -1, 0},
      {Skill::ANY, Effect::INCREASE, 2, 5, false, 0, 2},   // a passed 0 is altered from 0
      {Skill::ANY, Effect::DECREASE, 5, 3, false, -1, 0},  // never below 0
      {Skill::ODD, Effect::INCREASE, 1, 3, false, -1, 4},
      {Skill::ODD, Effect::INCREASE, 1, 4, false, -1, 4},
      {Skill::ODD, Effect::INCREASE, 1, -3, false, 2, 2},
      {Skill::EVEN, Effect::INCREASE, 1, 0, false, -1, 1},
      {Skill::EVEN, Effect::INCREASE, 1, -3, false, 2, 2},
      {Skill::COST_4_PLUS, Effect::SET, 1, 3, false, -1, 3},
      {Skill::COST_4_PLUS, Effect::SET, 1, 4, false, -1, 1},
      {Skill::COST_4_PLUS, Effect::DECREASE, 1, 5, false, 2, 1},  // decided on the base cost
      {Skill::COST_3_LESS, Effect::SET, 1, 3, false, -1, 1},
      {Skill::COST_3_LESS, Effect::SET, 1, 4, false, -1, 4},
      {Skill::INSTANT, Effect::INCREASE, 1, 2, true, -1, 3},
      {Skill::INSTANT, Effect::INCREASE, 1, 2, false, -1, 2},
      {Skill::NON_INSTANT, Effect::INCREASE, 1, 2, false, -1, 3},
      {Skill::NONE, Effect::SET, 9, 2, false, -1, 2},
      {Skill::ANY, Effect::NONE, 9, 2, false, -1, 2},
  };
  for (const Case& c : cases) {
    const ManaAlterationEnchantment enchantment(c.filter, c.effect, c.amount);
    EXPECT_EQ(enchantment.AlterManaCost(c.baseCost, c.instant, c.cost), c.expected)
        << ToNumber(c.filter) << "/" << ToNumber(c.effect) << " base " << c.baseCost << " cost " << c.cost;
  }
  // Applied in order: SET then DECREASE lowers the set value.
  const ManaAlterationEnchantment set(Skill::ANY, Effect::SET, 3);
  const ManaAlterationEnchantment decrease(Skill::ANY, Effect::DECREASE, 1);
  // The result of one enchantment is the cost passed to the next, while the base stays 5. SET
  // gives 3 and DECREASE then 2; the other way round DECREASE gives 4, which SET replaces with 3.
  EXPECT_EQ(decrease.AlterManaCost(5, false, set.AlterManaCost(5, false, 5)), 2);
  EXPECT_EQ(set.AlterManaCost(5, false, decrease.AlterManaCost(5, false, 5)), 3);
}

}  // namespace
}  // namespace Raid
