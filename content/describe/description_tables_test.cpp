// The description tables as the definition database loads and translates
// them: keyword texts by list position, look-ups by exact identifier, and
// the miscellaneous sentences by their own text ids.
#include "content/describe/description_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/miscellaneous_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "content/testing/describe_fixture.h"

namespace {

using DescriptionTablesTest = content_testing::DescribeFixture;
using MiscKeywordType = MiscellaneousDescriptions::MiscKeywordType;

// The holder is asserted rather than expected, since the lines after it dereference the pointer.
TEST_F(DescriptionTablesTest, TheHolderComesWithTheTablesItNames) {
  const DescriptionsHolder* holder = GameUtils::GameData().GetDescriptionsHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder->m_KeywordDescriptions, nullptr);
  EXPECT_NE(holder->m_MiscellaneousDescriptions, nullptr);
  EXPECT_NE(holder->m_SkillDescriptions, nullptr);
  // Comparing addresses proves that the accessor hands out the holder's own table and not the
  // empty fallback.
  EXPECT_EQ(&DescriptionTables::Keywords(), holder->m_KeywordDescriptions.get());
}

// Guards the rule that a text id is built from an entry's place in the list, so reordering the
// list changes which texts the entries get.
TEST_F(DescriptionTablesTest, KeywordTextsFollowTheListPositionNotTheEntrysOwnIds) {
  const KeywordDescriptions& keywords = DescriptionTables::Keywords();
  // Stops the test here if the list is short, as the loop below indexes up to entry 2.
  ASSERT_GE(keywords.m_Descriptions.size(), 3u);
  // Entry 0 reads ..._KDK0 and ..._KDD0, entry 1 ..._KDK1 and ..._KDD1, entry
  // 2 only has its explanation in the table.
  const struct {
    std::size_t index;
    const char* parsed;
    const char* description;
  } cases[] = {{0, "Stun", "Cannot act."}, {1, "Poison", "Loses health each round."}, {2, "", "A bold percentage."}};
  for (const auto& c : cases) {
    const KeywordConfigurationClass& entry = *keywords.m_Descriptions[c.index];
    EXPECT_EQ(entry.m_ParsedKeyword, c.parsed) << c.index;
    EXPECT_EQ(entry.m_Description, c.description) << c.index;
    // The entry's own id must differ from the one built from its position, otherwise the text
    // checks above could not tell which of the two was used. For entry 1 the position gives
    // "SKILLDESC/TID_KDK1".
    EXPECT_NE(entry.m_KeywordTID, "SKILLDESC/TID_KDK" + std::to_string(c.index));
  }
  EXPECT_EQ(Errors(""), 0u) << "a missing text id is quiet";
}

// Covers both kinds of look-up: the two text getters answer a miss with an empty string, while the
// configuration getter answers with a blank entry and logs.
TEST_F(DescriptionTablesTest, KeywordLookUpsMatchExactlyAndAMissingOneIsABlankEntry) {
  const KeywordDescriptions& keywords = DescriptionTables::Keywords();
  EXPECT_EQ(keywords.GetKeywordConfiguration("stun").get(), keywords.m_Descriptions[0].get())
      << "the stored entry itself";
  EXPECT_EQ(keywords.GetParsedKeyword("stun"), "Stun");
  EXPECT_EQ(keywords.GetKeywordDescription("poison"), "Loses health each round.");

  // Differing case, a leading space and a leftover tag letter all miss, so a tag's "K" has to be
  // taken off before the look-up.
  for (const char* missing : {"Stun", " stun", "stunK"}) {
    EXPECT_EQ(keywords.GetParsedKeyword(missing), "") << missing;
    EXPECT_EQ(keywords.GetKeywordDescription(missing), "") << missing;
  }
  // This check has to stay ahead of the configuration look-ups below, which do log errors.
  EXPECT_EQ(Errors(""), 0u) << "the text look-ups log nothing";

  // Both results are held at once, so the second entry cannot reuse the first one's memory and the
  // address comparison means something.
  const auto first = keywords.GetKeywordConfiguration("Stun");
  const auto second = keywords.GetKeywordConfiguration("Stun");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first.get(), second.get()) << "each a new blank entry";
  EXPECT_EQ(first->m_Identifier, "");
  EXPECT_EQ(first->m_ParsedKeyword, "");
  EXPECT_FALSE(first->m_Bold || first->m_HasAtlasIcon || first->m_AddPercentage);
  EXPECT_EQ(first->m_Color, TolkColorId::NO_COLOR);
  EXPECT_EQ(Errors("Trying to get the keyword configuration for Stun, which doesn't exist"), 2u) << "each look-up logs";
}

// Four cases: a kind with several entries, a text with no-break marks, an entry whose id has no
// translation and a kind that has no entry. The last two both read as empty.
TEST_F(DescriptionTablesTest, MiscellaneousSentencesComeFromTheirOwnTextIds) {
  const MiscellaneousDescriptions& misc = DescriptionTables::Miscellaneous();
  EXPECT_EQ(misc.GetDescription(MiscKeywordType::FOCUS), "Focus.") << "the first entry of a kind wins";
  EXPECT_EQ(misc.GetDescription(MiscKeywordType::PIERCE), "Pierce<nobr>!</nobr>")
      << "through the shared translation, no-break marks resolved";
  EXPECT_EQ(misc.GetDescription(MiscKeywordType::EXECUTE), "") << "an untranslated id";
  EXPECT_EQ(misc.GetDescription(MiscKeywordType::MELEE), "") << "a kind without entry";
}

// Uses a plain test with just the harness instead of the fixture, so there is no holder. The three
// reference accessors must then still be usable, and the two pointer accessors must be null.
TEST(DescriptionTablesWithoutHolderTest, EveryTableReadsAsEmpty) {
  engine::Harness h;
  EXPECT_TRUE(DescriptionTables::Skills().m_Descriptions.empty());
  EXPECT_TRUE(DescriptionTables::Keywords().m_Descriptions.empty());
  EXPECT_EQ(DescriptionTables::Miscellaneous().GetDescription(MiscKeywordType::FOCUS), "");
  EXPECT_EQ(DescriptionTables::Conditions(), nullptr);
  EXPECT_EQ(DescriptionTables::Masteries(), nullptr);
}

}  // namespace
