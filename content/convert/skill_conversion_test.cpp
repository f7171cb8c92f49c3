// A skill definition as a simulator skill: costs, timing, specials,
// passives, status effects and their records, over the conversion set.
#include <functional>
#include <string>
#include <vector>

#include "content/convert/loaded_definitions.h"
#include "content/convert/sim_data_converter.h"
#include "content/defs/skill_def.h"
#include "content/testing/converted_catalogue_fixture.h"
#include "sim/combat/skill.h"

namespace {

using Raid::Decimal;
using Raid::SpecialEffectType;
using Raid::TargetType;

class SkillConversionTest : public content_testing::ConvertedCatalogueFixture {
 protected:
  // Looks the definition up by id in the fixture's manager, so each id in the cases has to exist
  // in the conversion set.
  Raid::SkillPtr Convert(const std::string& id) { return SimDataConverter::CreateSkill(manager.GetSkillById(id)); }
};

// One row of the table: `what` labels a failure, `skill` is the id to convert and `check` holds
// the expectations for the result.
struct SkillCase {
  const char* what;
  const char* skill;
  std::function<void(const Raid::Skill&)> check;
};

// An ASSERT that fails inside a row's lambda returns from that lambda only, so the remaining rows
// still run. Each row converts its skill anew and can't disturb another.
TEST_F(SkillConversionTest, FieldsFollowTheDefinitionByTheConversionRules) {
  const std::vector<SkillCase> cases = {
      {"a passive skill also marked ultimate stays ultimate but costs nothing", "skill_0007",
       [](const Raid::Skill& s) {
         EXPECT_TRUE(s.m_IsUltimate);
         EXPECT_TRUE(s.m_IsPassive);
         // Both costs are 0 because the passive branch is taken before the ultimate one; in the
         // reverse order the ultimate cost would be the charges.
         EXPECT_EQ(s.m_ManaCost, 0);
         EXPECT_EQ(s.m_UltimateCost, 0);
       }},
      {"a non-passive ultimate costs its charges", "skill_0016",
       [](const Raid::Skill& s) {
         EXPECT_EQ(s.m_ManaCost, 0);
         EXPECT_EQ(s.m_UltimateCost, 6);
       }},
      {"any skill has 1000 uses and its cooldown counter starts at the cast time", "skill_0001",
       [](const Raid::Skill& s) {
         EXPECT_EQ(s.m_UsesPerRaid, 1000);
         // The total of 4 checked below differs from the cast time of 1, so a counter started from
         // the full cooldown would fail here.
         EXPECT_EQ(s.m_CooldownTurns, s.m_CastTurns);
         EXPECT_EQ(s.m_CastTurns, 1);
         EXPECT_EQ(s.m_TotalCooldownTurns, 4);
         EXPECT_EQ(s.m_ManaCost, 2);
         EXPECT_EQ(s.m_OwnerId, std::optional<std::string>("hero_0001"));
         EXPECT_EQ(s.m_Level, 1) << "the rarity's initial level";
         EXPECT_TRUE(s.m_Drawable);
         EXPECT_TRUE(s.m_IsPrimary);
         // 10.5 has an exact binary form, so this shows only that the value is carried. Rounding
         // is covered by the 0.1 heal further down.
         EXPECT_EQ(s.m_Damage1, Decimal::Parse("10.5"));
       }},
      {"a second special without a first is none", "skill_0010",
       [](const Raid::Skill& s) {
         EXPECT_FALSE(s.m_HasSpecial);
         EXPECT_FALSE(s.m_HasSecondSpecial);
         // The amount is checked as well as the flag, since the second block must not be filled at
         // all.
         EXPECT_EQ(s.m_AmountSpecial2, 0);
       }},
      {"dispel all is 100 whatever the amount; mana next turn loses its target", "skill_0011",
       [](const Raid::Skill& s) {
         EXPECT_EQ(s.m_SpecialEffect, SpecialEffectType::DISPEL);
         EXPECT_EQ(s.m_AmountSpecial, 100);
         // DISPEL keeps its target, unlike the second special of the same skill, which loses it
         // but still carries its amount of 2.
         EXPECT_EQ(s.m_TargetSpecial, TargetType::ALL_ENEMIES);
         EXPECT_EQ(s.m_SpecialEffect2, SpecialEffectType::GAIN_MANA_NEXT_TURN);
         EXPECT_EQ(s.m_TargetSpecial2, TargetType::UNDEFINED);
         EXPECT_EQ(s.m_AmountSpecial2, 2);
       }},
      {"next skill cost reduction loses its target, the permanent one keeps it", "skill_0012",
       [](const Raid::Skill& s) {
         EXPECT_EQ(s.m_TargetSpecial, TargetType::UNDEFINED);
         // The two cost reductions sit side by side in one skill, so moving the permanent one into
         // the case that clears the target would show here.
         EXPECT_EQ(s.m_TargetSpecial2, TargetType::ALLY);
         EXPECT_EQ(s.m_AmountSpecial2, 1);
       }},
      {"an ON_KILL passive carries no condition", "skill_0007",
       [](const Raid::Skill& s) {
         // Guards the dereferences below: both the passive data and its condition data may be
         // absent.
         ASSERT_TRUE(s.m_PassiveData && s.m_PassiveData->m_ConditionData);
         EXPECT_EQ(s.m_PassiveData->m_Trigger, Raid::PassiveTrigger::ON_KILL);
         // The condition data itself is still there; only its kind is NONE.
         EXPECT_EQ(s.m_PassiveData->m_ConditionData->m_Condition, Raid::ConditionType::NONE);
       }},
      {"a COMBO condition on PLAY_SKILL keeps its element", "skill_0008",
       [](const Raid::Skill& s) {
         ASSERT_TRUE(s.m_PassiveData && s.m_PassiveData->m_ConditionData);
         EXPECT_EQ(s.m_PassiveData->m_ConditionData->m_Condition, Raid::ConditionType::COMBO);
         EXPECT_EQ(s.m_PassiveData->m_ConditionData->m_ConditionalElement, Raid::Element::WATER);
       }},
      {"any other condition carries no element", "skill_0009",
       [](const Raid::Skill& s) {
         ASSERT_TRUE(s.m_PassiveData && s.m_PassiveData->m_ConditionData);
         EXPECT_EQ(s.m_PassiveData->m_ConditionData->m_Condition, Raid::ConditionType::HAS_SHIELD);
         // The element is dropped by the kind of condition alone, here HAS_SHIELD in place of
         // COMBO.
         EXPECT_EQ(s.m_PassiveData->m_ConditionData->m_ConditionalElement, Raid::Element::UNDEFINED);
       }},
      {"a guaranteed status effect has chance 100; one without amount has none", "skill_0013",
       [](const Raid::Skill& s) {
         ASSERT_TRUE(s.m_RaidStatusEffects);
         ASSERT_EQ(s.m_RaidStatusEffects->size(), 2u);
         const auto& first = (*s.m_RaidStatusEffects)[0];
         const auto& second = (*s.m_RaidStatusEffects)[1];
         // Slots are optionals, so a size of 2 does not yet mean that both effects were found.
         ASSERT_TRUE(first && second);
         EXPECT_EQ(first->m_ChancePerHit, Decimal(100));
         EXPECT_EQ(first->m_Amount, Decimal(4));
         EXPECT_EQ(first->m_MultiplierValue, Decimal::Parse("0.5"));
         EXPECT_EQ(first->m_Id, std::optional<std::string>("status_effect_0001"));
         // The second effect is not guaranteed, so its own chance of 30 comes through, while the
         // first gets 100.
         EXPECT_EQ(second->m_ChancePerHit, Decimal(30));
         EXPECT_EQ(second->m_Amount, Decimal(0));
         EXPECT_EQ(second->m_Multiplier, Raid::MultiplierType::NONE);
         EXPECT_EQ(second->m_MultiplierValue, Decimal(0));
       }},
      {"a float crosses with seven digits; a second heal without its flag is not copied", "skill_0005",
       [](const Raid::Skill& s) {
         // The float nearest to 0.1 is about 0.1000000015. Equality with the parsed 0.1 therefore
         // holds only if the conversion rounds to the short decimal form and does not expand the
         // binary value.
         EXPECT_EQ(s.m_Heal1, Decimal::Parse("0.1"));
         EXPECT_FALSE(s.m_HasSecondHeal);
         EXPECT_EQ(s.m_Heal2, Decimal(0));
       }},
      {"a skill without status effects or stat changes has empty arrays", "skill_0002",
       [](const Raid::Skill& s) {
         // Lists are present but empty, whereas the condition and the passive data checked below
         // are absent. Readers of a skill have to tell the two forms apart.
         ASSERT_TRUE(s.m_RaidStatusEffects && s.m_StatChanges);
         EXPECT_TRUE(s.m_RaidStatusEffects->empty());
         EXPECT_TRUE(s.m_StatChanges->empty());
         EXPECT_FALSE(s.m_SkillCondition);
         EXPECT_FALSE(s.m_PassiveData);
       }},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The temporary pointer returned by Convert lives until the end of this statement, so the
    // reference passed to the check stays valid while it runs.
    c.check(*Convert(c.skill));
  }
}

TEST_F(SkillConversionTest, OnlyAPassiveKindNamingItsBehaviourCarriesABehaviourId) {
  // An empty `behaviour` means that the record must carry no id at all, which is not the same as
  // an empty string.
  struct Case {
    const char* effect;
    std::optional<std::string> behaviour;
    Raid::StatusEffectScalingStat scaling;
  };
  const std::vector<Case> cases = {
      {"status_effect_0001", std::nullopt, Raid::StatusEffectScalingStat::ATTACK},
      {"status_effect_0002", std::nullopt, Raid::StatusEffectScalingStat::NONE},
      {"status_effect_0003", std::nullopt, Raid::StatusEffectScalingStat::NONE},
      {"status_effect_0004", std::string("skill_0009"), Raid::StatusEffectScalingStat::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    // Passes the definition straight to the record function, so neither the lookup by id nor an
    // application takes part in this test.
    const std::optional<Raid::StatusEffectRecord> record =
        SimDataConverter::CreateStatusEffectRecord(&manager.GetStatusEffectById(c.effect));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_PassiveBehaviourId, c.behaviour);
    EXPECT_EQ(record->m_ScalingStat, c.scaling);
  }
  // A null definition gives an empty optional and not a record with default values.
  EXPECT_FALSE(SimDataConverter::CreateStatusEffectRecord(nullptr));
}

TEST_F(SkillConversionTest, RandomPoolsTakeTheirTargetAndLeaveOutEntriesNamingNothing) {
  // The middle entry names an id that is not in the set, and it stands between two valid ones so
  // that a gap or an early stop would be noticed.
  const std::vector<RandomStatusEffectData> pool = {
      {"status_effect_0001", false, 2.5f}, {"status_effect_9999", true, 1.0f}, {"status_effect_0002", true, 3.0f}};
  const std::vector<Raid::StatusEffectData> converted =
      SimDataConverter::CreateRandomStatusPool(&pool, TargetType::ALL_ENEMIES);
  // Three entries go in and two come out, so converted[1] below is the third entry of the pool.
  ASSERT_EQ(converted.size(), 2u);
  EXPECT_EQ(converted[0].m_Amount, Decimal::Parse("2.5"));
  // This entry is not guaranteed and still has chance 100, since a pool entry brings no chance of
  // its own.
  EXPECT_EQ(converted[0].m_ChancePerHit, Decimal(100));
  EXPECT_EQ(converted[0].m_HitsAmount, 1);
  EXPECT_EQ(converted[0].m_Target, TargetType::ALL_ENEMIES);
  EXPECT_TRUE(converted[1].m_IsGuaranteed);
  // The entry asks for a base amount of 3, which is dropped because the status effect's definition
  // has no amount.
  EXPECT_EQ(converted[1].m_Amount, Decimal(0)) << "Stun has no amount";
  EXPECT_TRUE(SimDataConverter::CreateRandomStatusPool(nullptr, TargetType::ENEMY).empty());
}

TEST_F(SkillConversionTest, ASpecialEffectRecordHasNoGoldAndKeepsItsStatusFilter) {
  SpecialEffectData gold;
  gold.m_SpecialEffect = SpecialEffectType::GAIN_GOLD;
  // Set to something other than UNDEFINED so that the check below can see the target being
  // cleared.
  gold.m_TargetSpecial = TargetType::SELF;
  const Raid::SpecialEffect goldEffect = SimDataConverter::CreateSpecialEffect(gold);
  EXPECT_EQ(goldEffect.m_TargetSpecial, TargetType::UNDEFINED);
  EXPECT_EQ(goldEffect.m_AmountSpecial, 0);

  SpecialEffectData increase;
  increase.m_SpecialEffect = SpecialEffectType::INCREASE_STATUS_AMOUNT;
  // BUFF together with a named status shows that the status is carried without regard to the
  // filter.
  increase.m_StatusEffectTypeSpecial = Raid::StatusEffectFilter::BUFF;
  increase.m_StatusEffectSpecial = Raid::StatusEffectType::STUN;
  increase.m_StatusEffectAmountSpecial = 4;
  const Raid::SpecialEffect increased = SimDataConverter::CreateSpecialEffect(increase);
  EXPECT_EQ(increased.m_StatusEffectTypeSpecial, Raid::StatusEffectFilter::BUFF);
  EXPECT_EQ(increased.m_StatusEffectSpecial, Raid::StatusEffectType::STUN) << "copied whatever the filter";
  EXPECT_EQ(increased.m_AmountSpecial, 4);
}

TEST_F(SkillConversionTest, AConditionOfKindNoneIsNoConditionAndTargetMeansOther) {
  // Left as constructed: the default kind of condition is NONE, so this must convert to nothing,
  // just as null does.
  SkillConditionData none;
  EXPECT_FALSE(SimDataConverter::CreateSkillCondition(&none));
  EXPECT_FALSE(SimDataConverter::CreateSkillCondition(nullptr));

  SkillConditionData kill;
  kill.m_Condition = Raid::ConditionType::ON_KILL;
  kill.m_ConditionCharacterSelfTarget = Raid::ConditionCharacterSelfTarget::TARGET;
  // DRAW does not increase a status amount, so the filter and status set next are leftovers that
  // must not come through.
  kill.m_SpecialEffect = SpecialEffectType::DRAW;
  kill.m_StatusEffectTypeSpecial = Raid::StatusEffectFilter::SPECIFIC;
  kill.m_StatusEffectSpecial = Raid::StatusEffectType::STUN;
  kill.m_ModifierCombatExtraValue = 0.1f;
  const std::optional<Raid::SkillCondition> converted = SimDataConverter::CreateSkillCondition(&kill);
  // Checks the nested condition data too, because the character is read from it on the next line.
  ASSERT_TRUE(converted && converted->m_ConditionData);
  EXPECT_EQ(converted->m_ConditionData->m_ConditionCharacter, Raid::ConditionCharacter::OTHER);
  EXPECT_EQ(converted->m_StatusEffectTypeSpecial, Raid::StatusEffectFilter::ANY) << "only for status increases";
  EXPECT_EQ(converted->m_StatusEffectSpecial, Raid::StatusEffectType::UNDEFINED);
  EXPECT_EQ(converted->m_ModifierCombatExtraValue, Decimal::Parse("0.1"));
  // The definition's pool was never filled, yet the converted one is present and empty.
  ASSERT_TRUE(converted->m_PoolOfRandomStatus);
  EXPECT_TRUE(converted->m_PoolOfRandomStatus->empty());
}

}  // namespace
