// Mastery texts with their quality values, status effect placeholders, the
// finished skill text and the keyword sprite tags.
#include "content/describe/description_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "content/defs/mastery_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/testing/describe_fixture.h"
#include "sim/combat/skill.h"

namespace {

using DescriptionTextsTest = content_testing::DescribeFixture;

TEST_F(DescriptionTextsTest, MasteryPlaceholdersTakeTheQualitysEntries) {
  MasteryDef mastery;
  MasteryDef::MasteryEffect damage;
  damage.m_TypeOfEffect = Raid::MasteryEffectType::INCREASE_STAT;
  damage.m_StatModified = Raid::SkillValueType::DAMAGE;
  damage.m_QualityValues = {1.5f, 2.0f};
  MasteryDef::MasteryEffect stats;
  // The stat changes are found by their list alone; the text function does not check for this
  // effect type. The record holds health 4 and crit chance 2, and its attack of 0 is why
  // "[1_qualityAttack]" stays in every expected text.
  stats.m_TypeOfEffect = Raid::MasteryEffectType::ADD_STAT_CHANGES;
  stats.m_QualityStatChangesValues = {Raid::CharacterStats(4, 0, 0, 2, 0)};
  MasteryDef::MasteryEffect poison;
  poison.m_TypeOfEffect = Raid::MasteryEffectType::APPLY_STATUS_EFFECT;
  StatusEffectDataDef entry;
  entry.m_StatusEffectDef = "status_effect_0002";
  entry.m_Amount = 1.5f;
  entry.m_ChancePerHit = 40.0f;
  // The effect is guaranteed, and the expected sentence names no chance although 40 is set.
  entry.m_IsGuaranteed = true;
  entry.m_Target = Raid::TargetType::ENEMY;
  poison.m_QualityStatusEffectValues = {entry};
  // The position in this list is the number in the placeholder: 0 for damage, 1 for the stat
  // changes, 2 for poison.
  mastery.m_MasteryEffects = {damage, stats, poison};
  mastery.m_RawMasteryDescription =
      "+[0_qualityValue] damage, [1_qualityHealth] health, [1_qualityCrit] crit, [1_qualityAttack] attack; "
      "[2_qualityStatusEffect]";
  const Raid::CharacterStats caster(0, 3, 0, 0, 0);
  const struct {
    int quality;
    const Raid::CharacterStats* stats;
    const char* text;
  } cases[] = {
      // 1.5 x attack 3: truncated for the value, rounded to even for the amount.
      {0, &caster, "+4 damage, 4 health, 2 crit, [1_qualityAttack] attack; Apply Poison 4."},
      {1, &caster, "+4 damage, 4 health, 2 crit, [1_qualityAttack] attack; Apply Poison 4."},
      {2, nullptr,
       "+2 damage, [1_qualityHealth] health, [1_qualityCrit] crit, [1_qualityAttack] attack; "
       "[2_qualityStatusEffect]"},
      {1, nullptr, "+1 damage, 4 health, 2 crit, [1_qualityAttack] attack; Apply Poison 2."},
  };
  // At quality 2 only the damage effect has a second entry, so the tokens of the other two remain.
  // Without stats nothing is scaled: the value 1.5 is cut to 1, while the poison amount 1.5 is
  // rounded to 2.
  for (const auto& c : cases) {
    EXPECT_EQ(GameUtils::GetMasteryDescription(mastery, c.stats, c.quality, false), c.text) << c.quality;
  }
}

TEST_F(DescriptionTextsTest, StatusPlaceholdersShowTheKeywordAndTheAmountWhenThereIsOne) {
  const StatusEffectDef& poison = GameUtils::GameData().GetStatusEffectById("status_effect_0002");
  const StatusEffectDef& stun = GameUtils::GameData().GetStatusEffectById("status_effect_0001");
  const std::string text = "[statusEffect2] at [statusEffectChance2]%";
  // The amount 2.5 is rounded to the even 2, but the chance keeps its fraction. The percent sign
  // comes from the template, not from the formatter.
  EXPECT_EQ(GameUtils::FormatStatusEffectPlaceholder(text, poison, 2.5f, 12.5f, 2, nullptr, false),
            "Poison 2 at 12.5%");
  EXPECT_EQ(GameUtils::FormatStatusEffectPlaceholder(text, poison, 0.0f, 30.0f, 2, nullptr, false), "Poison at 30%")
      << "amount 0: the keyword alone";
  // Stun has no amount of its own, so the 4 passed in is dropped.
  EXPECT_EQ(GameUtils::FormatStatusEffectPlaceholder(text, stun, 4.0f, 100.0f, 2, nullptr, true),
            "<color=#FFFFFF><b>Stun</b></color> at 100%");
  // The valid "[statusEffect1]" must stay unreplaced, because "#error" anywhere stops the
  // formatting.
  EXPECT_EQ(GameUtils::FormatStatusEffectPlaceholder("#error [statusEffect1]", stun, 1.0f, 1.0f, 1, nullptr, true),
            "#error [statusEffect1]");
}

TEST_F(DescriptionTextsTest, SkillTextsAndKeywordSprites) {
  Raid::Skill skill;
  skill.m_SkillDefId.emplace("skill_0003");
  skill.m_HasDamage = true;
  skill.m_Damage1 = Raid::Decimal(2);
  skill.m_HitsAmountDamage1 = 1;
  skill.m_TargetDamage1 = Raid::TargetType::ENEMY;
  const Raid::CharacterStats caster(0, 5, 0, 0, 0);
  // The empty raw text is no custom text, so the sentence is generated from the skill's fields:
  // factor 2 times attack 5 gives 10.
  EXPECT_EQ(GameUtils::GetSkillDescription("", skill, false, false, false, &caster), "Deal 10 damage to creature.");
  // Styling is requested here, yet the custom text comes back unchanged, prefix included.
  EXPECT_EQ(GameUtils::GetSkillDescription("##Hand written", skill, true, false, false), "##Hand written");
  EXPECT_EQ(GameUtils::GetKeywordSpriteTag(Raid::StatusEffectType::STUN, false), "<sprite name=\"icon_stun\">");
  EXPECT_EQ(GameUtils::GetKeywordSpriteTag(Raid::StatusEffectType::STUN, true),
            "<color=#FFFFFF><sprite tint=1 name=\"icon_stun\"></color>");
  EXPECT_EQ(GameUtils::GetKeywordSpriteTag(Raid::StatusEffectType::TAUNT, true), "") << "no definition";
}

}  // namespace
