// The upgrade preview: differences of shown values and the level cap.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/convert/sim_data_converter.h"
#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "content/testing/describe_fixture.h"
#include "sim/combat/skill.h"

namespace {

using Builder = DescriptionTextBuilder;
using UpgradePreviewTest = content_testing::DescribeFixture;

// FormatDifference works on texts alone, so the test needs no fixture. In the "+5%" row the plus
// of the input is skipped, 8 - 5 gives 3, and a new sign is written with a space.
TEST(UpgradeDifferenceTest, TheOldTextDecidesWhatIsStrippedAndKept) {
  const struct {
    const char* before;
    const char* after;
    const char* difference;
  } cases[] = {
      {"12", "15", "+ 3"},
      {"15", "10", "- 5"},
      {"7", "7", "- 0"},
      {"<color=#FFD700>12%</color>", "<color=#FFD700>15%</color>", "+ 3%"},
      {"<b>20</b>", "<b>26</b>", "<b>+ 6</b>"},
      {"+5%", "+8%", "+ 3%"},
      {"", "3", ""},           // a single hit shows nothing: no number to compare
      {"+0.50", "+0.75", ""},  // decimal texts are left out
  };
  for (const auto& c : cases) EXPECT_EQ(Builder::FormatDifference(c.before, c.after), c.difference) << c.before;
}

// Level 9 plus 2 is 11, one past the maximum, so each of the four previews comes back empty.
TEST_F(UpgradePreviewTest, PastTheLastLevelThereIsNothingToPreview) {
  Raid::Skill skill;
  skill.m_SkillDefId = "skill_0001";
  skill.m_Level = 9;
  skill.m_HasDamage = true;
  skill.m_Damage1 = Raid::Decimal(2);
  skill.m_HitsAmountDamage1 = 1;
  skill.m_TargetDamage1 = Raid::TargetType::ENEMY;
  EXPECT_TRUE(Builder::GetChangedValueEntries(skill, 2).empty());
  EXPECT_TRUE(Builder::GetNewKeywordEntries(skill, 2).empty());
  EXPECT_FALSE(Builder::GetNewConditionText(skill, 2).has_value());
  EXPECT_FALSE(Builder::GetConditionHighlightTag(skill, 2).has_value());

  // The placeholder values look at the skill as it is, not at a level ahead, so they are still
  // given when there is no preview.
  const Builder::PlaceholderValues values = Builder::GetSkillPlaceholderValues(skill, false);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0], (std::pair<std::string, std::string>{"[damage1]", "0"})) << "a skill without hero: no stats";
  EXPECT_EQ(values[1], (std::pair<std::string, std::string>{"[heroK]", "hero"}));
}

// The card of skill_0004 as held now, with its crit chance as the current
// level gives it; its definition, at every level, gives 15.
Raid::Skill HeldCard(int32_t level, int32_t critChance) {
  // The card ahead is rebuilt from the definition with 15, so a held 12 gives a change of 3 and a
  // held 15 gives none.
  Raid::Skill skill;
  skill.m_SkillDefId = "skill_0004";
  skill.m_Level = level;
  skill.m_AdditionalCritChance = critChance;
  return skill;
}

TEST_F(UpgradePreviewTest, LevelsAheadUpToTheLastLevelAreComputedAndOnlyChangedValuesShow) {
  const struct {
    const char* what;
    int32_t level;
    int32_t levelsAhead;
    int32_t critChance;
    std::size_t lines;
  } cases[] = {
      {"reaching exactly the last level", 9, 1, 12, 1},
      {"one level past the last", 9, 2, 12, 0},
      {"an unchanged value", 9, 1, 15, 0},
      {"from the first level", 1, 3, 12, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<UpgradeInfoEntry> lines =
        Builder::GetChangedValueEntries(HeldCard(c.level, c.critChance), c.levelsAhead);
    // Ends the test on a mismatch, so lines[0] is read only when there is a line.
    ASSERT_EQ(lines.size(), c.lines);
    if (c.lines == 1) {
      // rfind from position 0 can match only at the start, which makes this a prefix test; what
      // follows the number is left open.
      EXPECT_EQ(lines[0].m_Text.rfind("+ 3", 0), 0u) << lines[0].m_Text;
      EXPECT_EQ(lines[0].m_KeywordKey, "[skillCritChance1]") << "the keyword tag beside it gives no line";
    }
  }
  // SkillAhead returns for a level past the last before it tries to build the card, so that case
  // has no failure to log.
  EXPECT_EQ(Errors(""), 0u);
}

TEST_F(UpgradePreviewTest, TheConditionSentenceIsNewOnlyToACardWithoutOne) {
  // skill_0005 carries its kill condition at every level.
  const Raid::SkillPtr card = SimDataConverter::CreateSkill(GameUtils::GameData().GetSkillById("skill_0005"));
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->m_SkillCondition.has_value());
  EXPECT_FALSE(Builder::GetNewConditionText(*card, 1).has_value()) << "the card has its condition already";
  Raid::Skill without = *card;
  // Only the copy loses its condition. The level ahead is built from the definition again and has
  // it, which makes the sentence new to this copy.
  without.m_SkillCondition.reset();
  const std::optional<std::string> text = Builder::GetNewConditionText(without, 1);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "If this kills, deal 0 damage to creature.") << "its values filled, without a hero's stats";
}

}  // namespace
