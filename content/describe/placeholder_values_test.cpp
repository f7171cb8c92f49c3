// The numbers of placeholders, computed as a fight computes them.
#include <gtest/gtest.h>

#include <string>

#include "content/describe/description_text_builder.h"
#include "content/testing/describe_fixture.h"
#include "sim/combat/skill.h"

namespace {

using Builder = DescriptionTextBuilder;
using PlaceholderValuesTest = content_testing::DescribeFixture;
using Raid::CharacterStats;
using Raid::Decimal;
using Raid::MultiplierType;

// The arguments run health, attack, support, crit chance, crit damage. Attack 10 and support 4
// differ so that an expected number shows which of the two stats scaled it.
const CharacterStats kCaster(100, 10, 4, 0, 0);
const CharacterStats kNoChanges;

// The ATTACK scaling makes an amount of 0.5 come out as 5 for kCaster. Chance and hits are fixed
// here, so the tests vary only the amount.
Raid::StatusEffectData Poison(Decimal amount) {
  Raid::StatusEffectData status;
  status.m_Id = "status_effect_0002";
  status.m_Amount = amount;
  status.m_ChancePerHit = Decimal::Parse("62.5");
  status.m_HitsAmount = 3;
  Raid::StatusEffectRecord record;
  record.m_KeywordIdentifier = "poison";
  record.m_ScalingStat = Raid::StatusEffectScalingStat::ATTACK;
  status.m_StatusEffect = record;
  return status;
}

// Each kind of value scales with its own stat: damage1 is 1.5 x attack 10 = 15, shield1 is 1 x
// support 4 = 4. A placeholder with nothing behind it, such as [shield7], yields an empty string.
TEST_F(PlaceholderValuesTest, DamageHealAndShieldUseTheirBlocksAndTheSimulatorsScaling) {
  Raid::Skill skill;
  skill.m_HasDamage = true;
  skill.m_Damage1 = Decimal::Parse("1.5");
  skill.m_HitsAmountDamage1 = 1;
  skill.m_Damage2 = Decimal(3);
  skill.m_HitsAmountDamage2 = 4;
  // The 0.25 set with this kind is shown as 25%, while the ATTACK multiplier of the heal below is
  // shown as a plain 10.
  skill.m_MultiplierDamage2 = MultiplierType::TARGET_MISSING_HEALTH_PERCENTAGE;
  skill.m_MultiplierValueDamage2 = Decimal::Parse("0.25");
  skill.m_Heal1 = Decimal(2);
  skill.m_MultiplierHeal1 = MultiplierType::ATTACK;
  skill.m_MultiplierValueHeal1 = Decimal(10);
  skill.m_Shield1 = Decimal(1);
  const struct {
    const char* tag;
    const char* value;
  } cases[] = {
      {"[damage1]", "15"},         {"[hitsDamage1]", ""},  // a single hit shows nothing
      {"[hitsDamage2]", "4"},      {"[multiplierDamage2]", "25%"},
      {"[damage3]", ""},   // no condition
      {"[heal1]", "108"},  // 2 x support 4, plus the ATTACK bonus 10 x attack 10
      {"[multiplierHeal1]", "10"}, {"[shield1]", "4"},
      {"[shield7]", ""},
  };
  for (const auto& c : cases) {
    // The tag's own text picks the formatter. Leaving off the first letter lets "eal" match both
    // [heal1] and [multiplierHeal1]; a tag with neither fragment falls through to the damage
    // formatter, so new rows must fit this split.
    const std::string tag = c.tag;
    const std::string value =
        tag.find("eal") != std::string::npos     ? Builder::FormatHealValue(tag, skill, kCaster, kNoChanges)
        : tag.find("hield") != std::string::npos ? Builder::FormatShieldValue(tag, skill, kCaster, kNoChanges)
                                                 : Builder::FormatDamageValue(tag, skill, kCaster, kNoChanges);
    EXPECT_EQ(value, c.value) << c.tag;
  }
  // With stats ignored, m_Damage2 appears as its bare 3 and is not multiplied by attack 10. This
  // comes after the loop because the rows above need the scaling.
  skill.m_IgnoreStats = true;
  EXPECT_EQ(Builder::FormatDamageValue("[damage2]", skill, kCaster, kNoChanges), "3") << "the plain amount";
}

TEST_F(PlaceholderValuesTest, StatIncreasesAreSignedAndImprovementsFollowTheCondition) {
  Raid::Skill skill;
  // The number at the end of a placeholder counts slots from 1, so [critDamageIncrease2] reads
  // index 1 and gives -10%, while [critDamageIncrease1] reads index 0 and gives +15%.
  skill.m_StatChanges = Raid::StatChangeSlots{Raid::SkillStatChanges(), Raid::SkillStatChanges()};
  (*skill.m_StatChanges)[0]->m_BuffsAndDebuffs = CharacterStats(5, 0, 0, 0, 15);
  (*skill.m_StatChanges)[1]->m_BuffsAndDebuffs = CharacterStats(0, 0, 0, 0, -10);
  (*skill.m_StatChanges)[1]->m_MultiplierValue = Decimal::Parse("0.50");
  EXPECT_EQ(Builder::FormatStatIncreaseValue("[critDamageIncrease2]", skill, kCaster, kNoChanges), "-10%");
  EXPECT_EQ(Builder::FormatStatIncreaseValue("[critDamageIncrease1]", skill, kCaster, kNoChanges), "+15%");
  // Health is printed without a percent sign, unlike crit damage.
  EXPECT_EQ(Builder::FormatStatIncreaseValue("[healthIncrease1]", skill, kCaster, kNoChanges), "+5");
  // The multiplier keeps the two decimals it was parsed with: 0.50 does not shorten to 0.5.
  EXPECT_EQ(Builder::FormatStatIncreaseValue("[multiplierStats2]", skill, kCaster, kNoChanges), "+0.50");
  // An unknown stat name leaves just the sign, not an empty string.
  EXPECT_EQ(Builder::FormatStatIncreaseValue("[somethingIncrease1]", skill, kCaster, kNoChanges), "+");

  skill.m_HasDamage = true;
  skill.m_Damage1 = Decimal(2);
  // The type of condition decides what the improved number contains. FULL_MANA_MELT shows 3 x
  // attack 10 = 30 alone; MANA_MELT adds the base 2 x attack 10 = 20 and shows 50.
  Raid::SkillCondition condition(Raid::ConditionType::FULL_MANA_MELT, Raid::TypeOfSkill::ANY,
                                 Raid::ConditionalFlag::TRUE, 0, Raid::ConditionCharacter::SELF,
                                 Raid::StatusEffectFilter::ANY, Raid::StatusEffectType::UNDEFINED, Raid::Element::FIRE,
                                 false, false);
  condition.m_ModifierCombatExtraValue = Decimal(3);
  skill.m_SkillCondition = condition;
  EXPECT_EQ(Builder::FormatImproveValue("[damageImprove3]", skill, kCaster, kNoChanges), "30")
      << "the extra value alone";
  skill.m_SkillCondition->m_ConditionData->m_Condition = Raid::ConditionType::MANA_MELT;
  EXPECT_EQ(Builder::FormatImproveValue("[damageImprove3]", skill, kCaster, kNoChanges), "50") << "added to the base";
  EXPECT_EQ(Builder::FormatImproveValue("[damageImprove]", skill, kCaster, kNoChanges), "") << "no passive";
}

// The amount is scaled and coloured, whereas hits and chance print as stored in Poison: 3 and
// 62.5%.
TEST_F(PlaceholderValuesTest, StatusAmountsAreHighlightedAndNothingAtZeroOrBelow) {
  Raid::Skill skill;
  skill.m_RaidStatusEffects = Raid::StatusEffectSlots{Poison(Decimal::Parse("0.5"))};
  // 0.5 x attack 10 gives 5. The percent sign belongs to the status definition, so the id set in
  // Poison has to be one the fixture's data knows.
  const std::string shown = Builder::FormatStatusEffectValue("[statusEffectAmount1]", skill, kCaster, kNoChanges);
  EXPECT_EQ(shown, "<color=#FFFFFF>5%</color>") << "attack-scaled, the definition's percent, the debuff colour";
  EXPECT_EQ(Builder::FormatStatusEffectValue("[statusEffectHits1]", skill, kCaster, kNoChanges), "3");
  EXPECT_EQ(Builder::FormatStatusEffectValue("[statusEffectChance1]", skill, kCaster, kNoChanges), "62.5%");
  EXPECT_EQ(Builder::FormatStatusEffectValue("[statusEffectAmount2]", skill, kCaster, kNoChanges), "")
      << "no second status";
  // Zero and negative amounts must give an empty string, without even an empty colour tag around
  // it.
  for (const char* amount : {"0", "-2"}) {
    skill.m_RaidStatusEffects = Raid::StatusEffectSlots{Poison(Decimal::Parse(amount))};
    EXPECT_EQ(Builder::FormatStatusEffectValue("[statusEffectAmount1]", skill, kCaster, kNoChanges), "") << amount;
  }
  // The number in the placeholder picks the pool entry, counted from 1: entry 2 has amount 2, so 2
  // x attack 10 x special amount 3 = 60.
  skill.m_PoolOfRandomStatus = {Poison(Decimal(1)), Poison(Decimal(2))};
  skill.m_AmountSpecial = 3;
  EXPECT_EQ(Builder::FormatStatusEffectValue("[randomStatusAmount2]", skill, kCaster, kNoChanges), "60%")
      << "the second entry times the special amount, uncoloured";
}

TEST_F(PlaceholderValuesTest, SpecialAndSkillCritValues) {
  Raid::Skill skill;
  skill.m_SpecialEffect = Raid::SpecialEffectType::INCREASE_STATUS_AMOUNT;
  skill.m_AmountSpecial = 20;
  skill.m_AmountSpecial2 = 2;
  skill.m_AdditionalCritChance = 7;
  skill.m_AdditionalCritDamage = -5;
  EXPECT_EQ(Builder::FormatSpecialValue("[specialAmount]", skill), "20%");
  EXPECT_EQ(Builder::FormatSpecialValue("[specialAmount2]", skill), "2");
  // An unknown special placeholder comes back unchanged, where the damage and shield formatters
  // return an empty string for a number they have no value for.
  EXPECT_EQ(Builder::FormatSpecialValue("[specialAmount7]", skill), "[specialAmount7]");
  // Crit values carry an explicit sign but no percent sign, and a keyword without a number, such
  // as FOCUS, gives an empty string.
  EXPECT_EQ(Builder::FormatMiscValue("[skillCritChance1]", Builder::MiscKeywordType::SKILL_CRIT_CHANCE, skill), "+7");
  EXPECT_EQ(Builder::FormatMiscValue("[skillCritDamage1]", Builder::MiscKeywordType::SKILL_CRIT_DAMAGE, skill), "-5");
  EXPECT_EQ(Builder::FormatMiscValue("[focus]", Builder::MiscKeywordType::FOCUS, skill), "");
}

// The second argument is the base value. Poison count is a percentage even with base 5, ATTACK
// only when the base is 0, and GROWING not even then.
TEST(PercentMultiplierTest, SomeKindsAreAlwaysPercentOthersOnlyWithoutABase) {
  EXPECT_TRUE(Builder::IsPercentMultiplier(MultiplierType::AMOUNT_OF_POISON_TARGET, 5.0f));
  EXPECT_TRUE(Builder::IsPercentMultiplier(MultiplierType::ATTACK, 0.0f));
  EXPECT_FALSE(Builder::IsPercentMultiplier(MultiplierType::ATTACK, 10.0f));
  EXPECT_FALSE(Builder::IsPercentMultiplier(MultiplierType::GROWING, 0.0f));
  EXPECT_FALSE(Builder::IsPercentMultiplier(static_cast<MultiplierType>(24), 0.0f));
}

}  // namespace
