// League, division and rarity names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/describe/description_text_builder.h"
#include "content/testing/describe_fixture.h"

namespace {

using Builder = DescriptionTextBuilder;
using RankTextsTest = content_testing::DescribeFixture;
using Raid::RarityType;

TEST_F(RankTextsTest, DivisionsAndLeagues) {
  EXPECT_EQ(Builder::GetDivisionText(Raid::Division::NONE), "I");
  EXPECT_EQ(Builder::GetDivisionText(Raid::Division::I), "I");
  EXPECT_EQ(Builder::GetDivisionText(Raid::Division::IV), "IV");
  EXPECT_EQ(Builder::GetLeagueName(Raid::League::GOLD), "Gold");
  // A number outside the enum must give an empty name without failing.
  EXPECT_EQ(Builder::GetLeagueName(static_cast<Raid::League>(9)), "");
  EXPECT_EQ(Builder::GetLeagueName(Raid::League::SILVER), "") << "a missing translation";
}

TEST_F(RankTextsTest, RarityTextsAreColouredAndTestTheValueFirst) {
  // COMMON separates the two functions: null for a skill, a plain text for a skin. Comparing with
  // nullopt also rules out an empty string.
  EXPECT_EQ(Builder::GetSkillRarityText(RarityType::COMMON), std::nullopt);
  EXPECT_EQ(Builder::GetSkinRarityText(RarityType::COMMON), std::optional<std::string>("Common skin"))
      << "no definition of COMMON: uncoloured";
  // One rarity goes through all three functions, so the same colour must wrap three different
  // texts.
  EXPECT_EQ(Builder::GetSkillRarityText(RarityType::MYTHIC), "<color=#FF00FF>Exotic</color>");
  EXPECT_EQ(Builder::GetSkinRarityText(RarityType::MYTHIC), "<color=#FF00FF>Exotic skin</color>");
  EXPECT_EQ(Builder::GetRarityName(RarityType::MYTHIC), "<color=#FF00FF>Exotic rarity</color>");
  // None of the switches has a case for these values, so each must give null. The number is
  // printed to show which one failed.
  for (const RarityType none : {RarityType::STARTER, RarityType::ULTIMATE, RarityType::COUNT}) {
    EXPECT_EQ(Builder::GetRarityName(none), std::nullopt) << static_cast<int>(none);
    EXPECT_EQ(Builder::GetSkinRarityText(none), std::nullopt) << static_cast<int>(none);
  }
  EXPECT_EQ(Errors(""), 0u);
}

}  // namespace
