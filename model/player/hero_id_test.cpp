/*
 * Checks the equality rules of hero ids, their hash, and the round trip from an owned skin
 * instance to an id and back to a match.
 */
#include "model/player/hero_id.h"

#include <gtest/gtest.h>

#include <memory>

namespace Model {
namespace {

TEST(HeroIdTest, EqualityTellsNullFromEmptyAndComparesIdFlagAndDefinition) {
  const HeroId empty;
  const HeroId base("variant_a", "instance_1", false);
  const HeroId minted("variant_a", "instance_1", true);
  const HeroId otherVariant("variant_b", "instance_1", false);
  struct Case {
    const char* what;
    const HeroId* a;
    const HeroId* b;
    bool equal;
  };
  // Each row differs from equality in one respect, so a failing row names the rule that broke.
  // AreDifferent is checked as the exact opposite on the same rows.
  const Case cases[] = {
      {"null and null", nullptr, nullptr, true},
      {"null and an all-empty id", nullptr, &empty, false},
      {"same ids, another collectible flag", &base, &minted, false},
      {"same id and flag, another definition", &base, &otherVariant, false},
      {"the same values", &base, &base, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeroId::AreEqual(c.a, c.b), c.equal) << c.what;
    EXPECT_EQ(HeroId::AreDifferent(c.a, c.b), !c.equal) << c.what;
  }
  // These two ids are unequal yet share a hash, which a hash container allows; the reverse, equal
  // ids with different hashes, would break look-ups.
  EXPECT_EQ(base.GetHashCode(), otherVariant.GetHashCode()) << "the hash reads m_Id alone";
  EXPECT_EQ(std::hash<HeroId>()(base), base.GetHashCode());
}

TEST(HeroIdTest, EqualsWithAnotherTypeIsFalse) {
  const HeroId id("variant_a", "instance_1", false);
  // The text equals the id's own m_Id, yet a value of another type is compared as null.
  EXPECT_FALSE(id.Equals(std::string("instance_1")));
  EXPECT_TRUE(id.Equals(HeroId("variant_a", "instance_1", false)));
}

TEST(HeroIdTest, APlainInstanceGivesAPlainIdThatMatchesIt) {
  Raid::SkinInstanceData instance("variant_a", 3);
  instance.m_Id = "instance_1";
  const HeroId id = HeroId::FromSkinInstance(instance);
  EXPECT_FALSE(id.m_Collectible);
  EXPECT_TRUE(id.MatchesSkinInstance(instance));
  auto minted = instance;
  // Only the collectible data is added, so the old id stops matching through its flag alone, while
  // an id made from the changed instance carries the flag.
  minted.m_Collectible = std::make_shared<Raid::CollectibleData>();
  EXPECT_FALSE(id.MatchesSkinInstance(minted));
  EXPECT_TRUE(HeroId::FromSkinInstance(minted).m_Collectible);
}

}  // namespace
}  // namespace Model
