// The tag scan, keyword styling and the formatters of raw, skill and power
// texts over the description catalogue.
#include "content/describe/description_text_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/power_def.h"
#include "content/describe/description_tables.h"
#include "content/describe/keyword_descriptions.h"
#include "content/testing/describe_fixture.h"
#include "sim/combat/skill.h"

namespace {

using Builder = DescriptionTextBuilder;
using DescriptionTextBuilderTest = content_testing::DescribeFixture;

// Flattens each pair to "tag=identifier", so one comparison checks the order, the repeats and the
// configuration found for each tag. It dereferences the configuration pointer, so the list must
// hold no null one.
std::vector<std::string> Tags(const KeywordList& list) {
  std::vector<std::string> tags;
  for (const KeywordPair& pair : list) tags.push_back(pair.first + "=" + pair.second->m_Identifier);
  return tags;
}

// The brackets go first, then a trailing "P", then a digit or "K": "[damage1P]" becomes
// "damage1P", "damage1", "damage". Words such as "Improve" and "Condition" belong to the name and
// stay, as does the "5" of "[damage5]". "[KP]" consists of suffixes alone and leaves an empty
// name.
TEST(DescriptionTagNameTest, SuffixesComeOffOneAtATime) {
  const struct {
    const char* tag;
    const char* name;
  } cases[] = {
      {"[damage1P]", "damage"},
      {"[healImprove3]", "healImprove"},
      {"[skillCritChance4]", "skillCritChance"},
      {"[specialAmount3]", "specialAmount"},
      {"[damage5]", "damage5"},
      {"[randomBuffK]", "randomBuff"},
      {"[damageImprove]", "damageImprove"},
      {"[randomStatusAmountCondition2]", "randomStatusAmountCondition"},
      {"[KP]", ""},
      {"[]", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Builder::GetTagName(c.tag), c.name) << c.tag;
}

TEST_F(DescriptionTextBuilderTest, ParsingListsEveryTagInOrderAndSkipsStrayClosers) {
  // A repeated tag is listed once per occurrence; the list is not a set.
  EXPECT_EQ(Tags(Builder::ParseKeywords("[stunK] then [damage1], [damage1]")),
            (std::vector<std::string>{"[stunK]=stun", "[damage1]=damage", "[damage1]=damage"}));
  // As written, a "]" before the next "[" would cut a tag of negative length.
  EXPECT_EQ(Tags(Builder::ParseKeywords("odd] text [stunK] and ] more [poisonK]")),
            (std::vector<std::string>{"[stunK]=stun", "[poisonK]=poison"}));
  // A text holding "#error" or "template" gives an empty list, even though its "[stunK]" would
  // otherwise be found.
  EXPECT_TRUE(Builder::ParseKeywords("[stunK] #error").empty());
  EXPECT_TRUE(Builder::ParseKeywords("a template [stunK]").empty());
  // An opening bracket without a closer ends the scan, but the tags found before it are kept.
  EXPECT_EQ(Tags(Builder::ParseKeywords("[stunK] unclosed [poisonK")), std::vector<std::string>{"[stunK]=stun"});

  // "[]" has an empty name, so it adds no pair and is reported once with the whole text.
  EXPECT_TRUE(Builder::ParseKeywords("a [] tag").empty());
  EXPECT_EQ(Errors("The following raw descriptions contains an empty keyword: a [] tag"), 1u);
}

TEST_F(DescriptionTextBuilderTest, StylesWrapEachOtherInTheirOrder) {
  const KeywordDescriptions& keywords = DescriptionTables::Keywords();
  // The percent sign is added first, so it sits inside the bold tag, and the colour goes round
  // both.
  EXPECT_EQ(Builder::ApplyKeywordStyle(*keywords.FindKeywordConfiguration("boldPercent"), "25"),
            "<color=#FFFFFF><b>25%</b></color>");
  // Bold and extra bold are independent and each adds its own <b>, hence the two nested pairs;
  // italics go outside them.
  KeywordConfigurationClass all;
  all.m_AddPercentage = all.m_Bold = all.m_ExtraBold = all.m_Italics = true;
  EXPECT_EQ(Builder::ApplyKeywordStyle(all, "7"), "<i><b><b>7%</b></b></i>") << "no colour: no colour tag";
  EXPECT_EQ(Builder::ApplyKeywordStyle(KeywordConfigurationClass(), "plain"), "plain");
}

TEST_F(DescriptionTextBuilderTest, KeywordTagsBecomeTheirStyledNames) {
  EXPECT_EQ(Builder::FormatKeywords("[stunK]"), "<color=#FFFFFF><b><sprite tint=1 name=\"icon_stun\">Stun</b></color>")
      << "the style encloses the sprite";
  // Only tags ending in "K" are resolved here. "[damage1]" needs a skill's numbers, so it must
  // survive this pass unchanged.
  EXPECT_EQ(Builder::FormatKeywords("{nb}[poisonK]{/nb} for [damage1]"), "<nobr>Poison</nobr> for [damage1]");
  EXPECT_EQ(Builder::FormatKeywords("A template {nb}[stunK]{/nb}"), "A template <nobr>[stunK]</nobr>")
      << "only the no-break marks";
  // The unknown tag is cut out and reported, but the space after it remains.
  EXPECT_EQ(Builder::FormatKeywords("[unknownK] stays out"), " stays out");
  EXPECT_EQ(Errors("Trying to get the keyword configuration for unknown, which doesn't exist"), 1u);
  EXPECT_EQ(Builder::FormatKeywords(""), "ERROR: Null description");
}

TEST_F(DescriptionTextBuilderTest, SkillDescriptionsReplaceEveryTagAndFailAsText) {
  Raid::Skill skill;
  skill.m_HasDamage = true;
  // With the caster's attack of 10, a factor of 2 gives the 20 expected for both "[damage1]" tags
  // below.
  skill.m_Damage1 = Raid::Decimal(2);
  skill.m_HitsAmountDamage1 = 1;
  const Raid::CharacterStats caster(100, 10, 5, 0, 0);
  const Raid::CharacterStats changes;
  const std::string raw = "{nb}[stunK]{/nb} [damage1] [damage1] [mystery1]!";
  // The tags are looked up while parsing, so the error for "mystery" is counted before anything is
  // formatted.
  const KeywordedDescription description{raw, Builder::ParseKeywords(raw)};
  EXPECT_EQ(Errors("Trying to get the keyword configuration for mystery, which doesn't exist"), 1u);
  const std::string stunned = "<color=#FFFFFF><b><sprite tint=1 name=\"icon_stun\">Stun</b></color>";
  EXPECT_EQ(Builder::FormatSkillDescription(description, &skill, caster, changes, true, false),
            "<nobr>" + stunned + "</nobr> 20 20 !")
      << "a placeholder without keyword entry shows nothing";
  EXPECT_EQ(Builder::FormatSkillDescription(description, &skill, caster, changes, false, false),
            "<nobr><sprite tint=1 name=\"icon_stun\">Stun</nobr> 20 20 !")
      << "unstyled: the sprite stays, the style goes";

  // The last argument puts the "Instant" line, and the cooldown line when there is one, ahead of
  // the text.
  skill.m_Instant = true;
  EXPECT_EQ(Builder::FormatSkillDescription({"x", {}}, &skill, caster, changes, true, true), "Instant: True\nx");
  skill.m_Instant = false;
  skill.m_TotalCooldownTurns = 2;
  EXPECT_EQ(Builder::FormatSkillDescription({"x", {}}, &skill, caster, changes, true, true),
            "Instant: False\nCooldown: 2\nx");

  // The largest decimal times attack 10 overflows. The formatter must turn that into an empty
  // value and a logged error, leaving the rest of the text intact.
  Raid::Skill huge = skill;
  huge.m_Damage1 = Raid::Decimal::MaxValue;
  const KeywordedDescription damage{"[damage1]!", Builder::ParseKeywords("[damage1]!")};
  EXPECT_EQ(Builder::FormatSkillDescription(damage, &huge, caster, changes, false, false), "!")
      << "an amount past the decimal range shows nothing";
  EXPECT_EQ(Errors("The value of [damage1] cannot be shown"), 1u);

  EXPECT_EQ(Builder::FormatSkillDescription({"{nb}x", {}}, nullptr, caster, changes, true, false),
            "#error: Null description");
  // A hand-built pair can carry a null configuration, which the formatter has to answer with an
  // error text instead of dereferencing it.
  EXPECT_EQ(
      Builder::FormatSkillDescription({"[damage1]", {{"[damage1]", nullptr}}}, &skill, caster, changes, true, false),
      "#error: null keyword");
}

TEST_F(DescriptionTextBuilderTest, PowerAmountsComeFromTheLevelOfTheCountedEffect) {
  // Effects are numbered per kind, not by their place in the list: "[statusAmount1]" means `first`
  // and "[statusAmount2]" means `second`, though they stand at indices 1 and 3. If `stats` were
  // counted, 99 would appear in the results.
  PowerDef power;
  PowerEffectData stats;  // an instant effect that applies no status: not counted
  stats.m_InstantEffect = Raid::InstantEffectType::STAT_CHANGES;
  stats.m_StatusEffectAmountPerLevel = {99.0f};
  PowerEffectData first;
  first.m_InstantEffect = Raid::InstantEffectType::APPLY_STATUS_EFFECT;
  first.m_StatusEffectAmountPerLevel = {5.0f, 6.0f};
  PowerEffectData passive;
  passive.m_Type = Raid::PowerEffectType::PASSIVE;
  passive.m_PassiveSkillAmountPerLevel = {1.5f, 2.25f};
  // The copy keeps the APPLY_STATUS_EFFECT kind, so only the amounts need replacing.
  PowerEffectData second = first;
  second.m_StatusEffectAmountPerLevel = {2.5f, 3.0f};
  power.m_Effects = {stats, first, passive, second};

  const struct {
    int level;
    const char* text;
    const char* expected;
  } cases[] = {
      {1, "[statusAmount1] [statusAmount2] [passiveAmount1]", "<b>5</b> <b>2.5</b> 1.5"},
      {2, "[statusAmount1] [statusAmount2] [passiveAmount1]", "<b>6</b> <b>3</b> 2.25"},
      // No third such effect; "0" stays in the name, which has no entry.
      {1, "[statusAmount3]|[statusAmount0]|[passiveAmount2]", "<b></b>||"},
      {3, "{nb}[statusAmount1]{/nb} [stunK]",
       "<nobr><b></b></nobr> <color=#FFFFFF><b><sprite tint=1 name=\"icon_stun\">Stun</b></color>"},
  };
  // Levels start at 1: level 2 reads the second entry, 6 for `first` and 2.25 for `passive`. Level
  // 3 lies past both entries, so the value is empty while its bold tags remain.
  for (const auto& c : cases) EXPECT_EQ(Builder::FormatPowerDescription(power, c.level, c.text), c.expected) << c.text;
  EXPECT_EQ(Builder::FormatPowerDescription(power, 1, ""), "ERROR: Null description");
}

}  // namespace
