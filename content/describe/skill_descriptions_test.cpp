// Skill description templates: keys, matching and the keyworded
// description with its filled parts.
#include "content/describe/skill_descriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/describe/description_tables.h"
#include "content/describe/keyword_descriptions.h"
#include "content/testing/describe_fixture.h"
#include "sim/combat/skill.h"

namespace {

using SkillDescriptionsTest = content_testing::DescribeFixture;
using Raid::Decimal;

// Builds a guaranteed, single-hit effect with a full chance, so the template key has neither the
// chance nor the multiple-hits flag set. hasAmount decides whether the text gets an amount
// placeholder beside the keyword.
Raid::StatusEffectData Status(const char* keyword, bool hasAmount) {
  Raid::StatusEffectData status;
  status.m_IsGuaranteed = true;
  status.m_ChancePerHit = Decimal(100);
  status.m_Target = Raid::TargetType::ENEMY;
  status.m_HitsAmount = 1;
  Raid::StatusEffectRecord record;
  record.m_KeywordIdentifier = keyword;
  record.m_HasAmount = hasAmount;
  status.m_StatusEffect = record;
  return status;
}

// The id matters to the texts as well as to the error messages: it leads to the definition that
// decides which character word replaces [characterK].
Raid::Skill SkillOf(const char* id) {
  Raid::Skill skill;
  skill.m_Name = "Test";
  skill.m_SkillDefId = id;
  return skill;
}

// With the pools of 1 to 3 entries used here the key always has a small pool and one applied
// status, so the cases differ only in what is listed.
Raid::Skill RandomPoolSkill(std::vector<Raid::StatusEffectData> pool) {
  Raid::Skill skill = SkillOf("skill_0001");
  skill.m_HasSpecial = true;
  skill.m_SpecialEffect = Raid::SpecialEffectType::RANDOM_STATUS_EFFECTS;
  skill.m_TargetSpecial = Raid::TargetType::ENEMY;
  skill.m_NumberOfRandomStatusApplied = 1;
  skill.m_PoolOfRandomStatus = std::move(pool);
  return skill;
}

std::vector<std::string> KeywordTags(const KeywordList& list) {
  std::vector<std::string> tags;
  for (const KeywordPair& pair : list) tags.push_back(pair.first);
  return tags;
}

TEST_F(SkillDescriptionsTest, RandomPoolsListTheirEntriesWithTheTranslatedOr) {
  const SkillDescriptions& table = DescriptionTables::Skills();
  // Commas join the earlier entries and the translated word stands before the last one: three
  // names use both, two names only the word, one name neither. The number in [randomStatusAmount2]
  // is the place in the pool counted from 1, so poison as second entry gets 2 although the first
  // entry has no amount.
  const struct {
    std::vector<Raid::StatusEffectData> pool;
    const char* text;
  } cases[] = {
      {{Status("a", false), Status("b", false), Status("c", false)}, "Apply [aK], [bK] or [cK] to the enemy."},
      {{Status("a", false), Status("b", false)}, "Apply [aK] or [bK] to the enemy."},
      {{Status("a", false)}, "Apply [aK] to the enemy."},
      {{Status("a", false), Status("poison", true)},
       "Apply [aK] or <nobr>[poisonK] [randomStatusAmount2]</nobr> to the enemy."},
  };
  for (const auto& c : cases) {
    const Raid::Skill skill = RandomPoolSkill(c.pool);
    EXPECT_EQ(table.GetKeywordedDescription(&skill, false).first, c.text);
  }
  // The pool names the same status first and last. Its keyword is still listed once, at the place
  // of its first use.
  const Raid::Skill three = RandomPoolSkill({Status("a", false), Status("b", false), Status("a", false)});
  EXPECT_EQ(KeywordTags(table.GetKeywordedDescription(&three, false).second),
            (std::vector<std::string>{"[aK]", "[bK]"}))
      << "each tag once";
}

TEST_F(SkillDescriptionsTest, TheFirstEqualTemplateWinsAndCharactersFollowTheDefinition) {
  const SkillDescriptions& table = DescriptionTables::Skills();
  Raid::Skill skill = SkillOf("skill_0001");
  skill.m_HasDamage = true;
  skill.m_HitsAmountDamage1 = 1;
  skill.m_TargetDamage1 = Raid::TargetType::ENEMY;
  EXPECT_EQ(table.GetTemplateIndex(skill), 1);
  const KeywordedDescription hero = table.GetKeywordedDescription(&skill, false);
  EXPECT_EQ(hero.first, "Deal [damage1] damage to [heroK].");
  EXPECT_EQ(KeywordTags(hero.second), (std::vector<std::string>{"[damage1]", "[heroK]"}));
  // Only the definition id changes, so the key and the matched template stay the same. The
  // different word comes from looking up the definition.
  skill.m_SkillDefId = "skill_0003";
  EXPECT_EQ(table.GetKeywordedDescription(&skill, false).first, "Deal [damage1] damage to [creatureK].");

  // No template has this target. The result is an error text in place of a description, and its
  // bracketed text must not be taken for a keyword, hence the empty list.
  skill.m_TargetDamage1 = Raid::TargetType::ALL_ENEMIES;
  const KeywordedDescription none = table.GetKeywordedDescription(&skill, false);
  EXPECT_EQ(none.first, "[#error MATCHING TEMPLATE SKILL_BASE NOT FOUND]");
  EXPECT_TRUE(none.second.empty());
}

TEST_F(SkillDescriptionsTest, PropertySentencesComeFirstAndNothingIsSaidOfAnEmptySkill) {
  const SkillDescriptions& table = DescriptionTables::Skills();
  Raid::Skill skill = SkillOf("skill_0003");
  EXPECT_EQ(table.GetKeywordedDescription(&skill, false), (KeywordedDescription{"Doesn't do anything", {}}));
  skill.m_HasHeal = true;
  skill.m_HitsAmountHeal1 = 1;
  skill.m_TargetHeal1 = Raid::TargetType::SELF;
  // Focus and pierce are not read by CreateSkillTemplate, so they do not influence the match.
  // Their sentences are put in front of the matched text, pierce before focus whatever the order
  // of assignment.
  skill.m_HasFocus = true;
  skill.m_IgnoresShield = true;
  EXPECT_EQ(table.GetKeywordedDescription(&skill, false).first,
            "Pierce<nobr>!</nobr> Focus. Heal yourself for [heal1]{nb}!{/nb}");
  EXPECT_EQ(table.GetKeywordedDescription(nullptr, false).first, "null skill");
  skill.m_SkillDefId = "";
  EXPECT_EQ(table.GetKeywordedDescription(&skill, false).first, "null skill");
  EXPECT_EQ(Errors(""), 0u);
}

TEST_F(SkillDescriptionsTest, AStatusPlaceholderWithoutItsStatusIsOneErrorAndANullSkill) {
  const SkillDescriptions& table = DescriptionTables::Skills();
  Raid::Skill skill = SkillOf("skill_0002");
  skill.m_RaidStatusEffects = Raid::StatusEffectSlots{Status("poison", true)};
  EXPECT_EQ(table.GetKeywordedDescription(&skill, false), (KeywordedDescription{"null skill", {}}));
  // One missing status spoils the whole description: the caller gets no half-filled sentence, and
  // the message is logged a single time.
  EXPECT_EQ(Errors("Trying to parse [statusEffect2] for the skill skill_0002, but the status is null"), 1u);

  // With the second slot present both tags resolve. Poison has an amount and gets
  // [statusEffectAmount1] next to its keyword; stun has none and stands alone.
  skill.m_RaidStatusEffects->push_back(Status("stun", false));
  EXPECT_EQ(table.GetKeywordedDescription(&skill, false).first,
            "Apply <nobr>[poisonK] [statusEffectAmount1]</nobr> and [stunK].");
}

TEST_F(SkillDescriptionsTest, ModifierTextsUseTheThirdPlaceholders) {
  const SkillDescriptions& table = DescriptionTables::Skills();
  Raid::Skill skill = SkillOf("skill_0003");
  Raid::SkillCondition condition(Raid::ConditionType::ON_KILL, Raid::TypeOfSkill::ANY, Raid::ConditionalFlag::TRUE, 0,
                                 Raid::ConditionCharacter::SELF, Raid::StatusEffectFilter::ANY,
                                 Raid::StatusEffectType::UNDEFINED, Raid::Element::FIRE, false, false);
  condition.m_Modifier = Raid::ConditionModifier::ADDITIONAL_EFFECT;
  condition.m_ModifierAdditionalEffects = Raid::AdditionalEffect::DAMAGE;
  condition.m_ModifierTarget = Raid::TargetType::ENEMY;
  skill.m_SkillCondition = condition;
  // The modifier's damage sits in the first damage group of its key, yet its text carries the
  // number 3, which keeps it apart from the skill's own [damage1]. This call leaves [characterK]
  // unresolved, while the appending one replaces it through the definition.
  EXPECT_EQ(table.GetConditionModifierText(skill), "Deal [damage3] damage to [characterK].");
  EXPECT_EQ(table.AppendConditionModifierText(skill, "If it kills,"),
            "If it kills, deal [damage3] damage to [creatureK].");
  // After a comma the first letter of the modifier text is lowered; after a colon it stays a
  // capital.
  EXPECT_EQ(table.AppendConditionModifierText(skill, "On a kill:"), "On a kill: Deal [damage3] damage to [creatureK].");
  // UNDEFINED leaves the key with no effect switched on, and no template here equals that. The
  // error names CONDITION_MODIFIER rather than SKILL_BASE, which tells the two searches apart.
  skill.m_SkillCondition->m_Modifier = Raid::ConditionModifier::UNDEFINED;
  EXPECT_EQ(table.GetConditionModifierText(skill), "[#error MATCHING TEMPLATE CONDITION_MODIFIER NOT FOUND]");
}

TEST_F(SkillDescriptionsTest, AnActiveConditionAddsItsSentenceWithItsPlaceholdersFilled) {
  const SkillDescriptions& table = DescriptionTables::Skills();
  Raid::Skill skill = SkillOf("skill_0003");
  skill.m_HasDamage = true;
  skill.m_HitsAmountDamage1 = 1;
  skill.m_TargetDamage1 = Raid::TargetType::ENEMY;
  // Replaces the condition on the captured skill at each call and leaves it there for the lines
  // that follow. The skill's own damage is untouched, which is why each result starts with the
  // same base sentence and a line break.
  const auto conditioned = [&](Raid::ConditionType kind, Raid::ConditionalFlag flag, int amount) {
    Raid::SkillCondition condition(kind, Raid::TypeOfSkill::ANY, flag, amount, Raid::ConditionCharacter::OTHER,
                                   Raid::StatusEffectFilter::SPECIFIC, Raid::StatusEffectType::POISON,
                                   Raid::Element::FIRE, false, false);
    condition.m_Modifier = Raid::ConditionModifier::ADDITIONAL_EFFECT;
    condition.m_ModifierAdditionalEffects = Raid::AdditionalEffect::DAMAGE;
    condition.m_ModifierTarget = Raid::TargetType::ENEMY;
    skill.m_SkillCondition = condition;
    return table.GetKeywordedDescription(&skill, false).first;
  };
  const std::string base = "Deal [damage1] damage to [creatureK].\n";
  EXPECT_EQ(conditioned(Raid::ConditionType::ON_KILL, Raid::ConditionalFlag::FALSE, 0),
            base + "If this kills, deal [damage3] damage to [creatureK].")
      << "a kill is always the TRUE sentence";
  EXPECT_EQ(conditioned(Raid::ConditionType::HAS_STATUS_EFFECT, Raid::ConditionalFlag::TRUE, 0),
            base + "If the target has [poisonK]: Deal [damage3] damage to [creatureK].");
  EXPECT_EQ(conditioned(Raid::ConditionType::ROUND_REACHED, Raid::ConditionalFlag::TRUE, 3),
            base + "From round <b>(3)</font>: Deal [damage3] damage to [creatureK].")
      << "the amount's closer is kept as the texts expect it";
  // The round condition from the last call is still set. Being passive is enough for no condition
  // description to be returned.
  skill.m_IsPassive = true;
  EXPECT_FALSE(table.GetConditionDescription(skill).has_value());
}

TEST_F(SkillDescriptionsTest, APassiveSaysItsTriggerUnlessAskedNotTo) {
  const SkillDescriptions& table = DescriptionTables::Skills();
  Raid::Skill skill = SkillOf("skill_0003");
  skill.m_IsPassive = true;
  skill.m_HasHeal = true;
  skill.m_HitsAmountHeal1 = 1;
  skill.m_TargetHeal1 = Raid::TargetType::SELF;
  Raid::PassiveData passive;
  passive.m_Trigger = Raid::PassiveTrigger::START_OF_ROUND;
  passive.m_ConditionData = Raid::ConditionData();
  skill.m_PassiveData = passive;
  EXPECT_EQ(table.GetKeywordedDescription(&skill, false).first,
            "At the start of each round:\nHeal yourself for [heal1]{nb}!{/nb}");
  EXPECT_EQ(table.GetKeywordedDescription(&skill, true).first, "Heal yourself for [heal1]{nb}!{/nb}")
      << "no trigger sentence and no line break";
}

TEST(SkillTemplateKeyTest, KeysFollowTheShapeOfTheEffects) {
  Raid::Skill skill;
  skill.m_HasSpecial = true;
  skill.m_SpecialEffect = Raid::SpecialEffectType::DISPEL;
  // Tries both sides of the limit: 9 is still a number of effects, 10 means all of them.
  for (const auto& [amount, all] : {std::pair{9, false}, std::pair{10, true}}) {
    skill.m_AmountSpecial = amount;
    EXPECT_EQ(SkillDescriptions::CreateSkillTemplate(skill).m_SpecialAll, all) << amount;
  }
  skill.m_SpecialEffect = Raid::SpecialEffectType::RANDOM_STATUS_EFFECTS;
  // An empty pool is not small, 3 is the largest small size and 4 the first that is too big. The
  // assign call drops the entries of the previous pass, so sizes do not add up.
  for (const auto& [size, small] : {std::pair{0, false}, std::pair{3, true}, std::pair{4, false}}) {
    skill.m_PoolOfRandomStatus.assign(static_cast<std::size_t>(size), Raid::StatusEffectData());
    EXPECT_EQ(SkillDescriptions::CreateSkillTemplate(skill).m_RandomPoolIsSmall, small) << size;
  }

  // Health +5 gives UP, and attack -3 gives DOWN in the key's damage field. The list has a single
  // slot, so the second group stays off.
  Raid::Skill stats;
  stats.m_StatChanges = Raid::StatChangeSlots{Raid::SkillStatChanges()};
  (*stats.m_StatChanges)[0]->m_BuffsAndDebuffs = Raid::CharacterStats(5, -3, 0, 0, 0);
  const auto key = SkillDescriptions::CreateSkillTemplate(stats);
  EXPECT_TRUE(key.m_Stats1Enabled);
  EXPECT_EQ(key.m_Stats1Health, StatChangeDirection::UP);
  EXPECT_EQ(key.m_Stats1Damage, StatChangeDirection::DOWN);
  EXPECT_EQ(key.m_Stats1Speed, StatChangeDirection::NONE);
  EXPECT_EQ(key.m_Stats1Defense, StatChangeDirection::NONE);
  EXPECT_FALSE(key.m_Stats2Enabled);
  auto other = key;
  other.m_Description = "another text";
  other.m_IgnoreMissingKeywords = true;
  EXPECT_TRUE(SkillDescriptions::AreTemplatesEqual(key, other)) << "text and editor flag are not key";
  other.m_Stats1Crit = StatChangeDirection::UP;
  EXPECT_FALSE(SkillDescriptions::AreTemplatesEqual(key, other));
}

TEST(SkillKeywordScanTest, TagsAreListedOnceAndTheirNamesLoseOneDigit) {
  engine::Harness h;
  // Five bracketed pieces give three entries: the repeated [damage1] is dropped, and [] is
  // reported but not listed. The plain x is ignored. A repeat is not looked up again either, which
  // is why damage is counted twice and not three times.
  const KeywordList list = SkillDescriptions::ParseKeywords("[damage1] [damage2] [damage1] [heal9P] [] x");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].first, "[damage1]");
  EXPECT_EQ(list[1].first, "[damage2]");
  EXPECT_EQ(list[2].first, "[heal9P]");
  EXPECT_EQ(h.GetJournal().Count("game", "Trying to get the keyword configuration for damage, which"), 2u);
  EXPECT_EQ(h.GetJournal().Count("game", "Trying to get the keyword configuration for heal, which"), 1u)
      << "P comes off first, then one digit";
  EXPECT_EQ(h.GetJournal().Count("game", "The following raw descriptions contain an empty keyword: "), 1u);
  // A text with the error marker in front yields no keywords at all, even though a good tag
  // follows it.
  EXPECT_TRUE(SkillDescriptions::ParseKeywords("[#error x] [damage1]").empty());
}

}  // namespace
