// A reward's picture, name and count by its kind, over the small catalogue
// of the memory fixture: the kinds named by a definition, the kinds named by
// their amount, and the ids that name nothing.
#include "content/lookup/reward_look.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/testing/memory_fixture.h"

namespace {

using Raid::ItemType;

class RewardLookTest : public content_testing::MemoryFixture {};

TEST_F(RewardLookTest, EachKindTakesItsPictureNameAndCount) {
  struct Case {
    ItemType type;
    std::string id;
    std::int32_t amount;
    std::string picture;
    std::string name;
    std::string count;
    bool missing;
  };
  const Case cases[] = {
      // A skin shows its road picture where it has one, else its own.
      {ItemType::ASPECT, "hero_0003_variant_02", 1, "track_3", "Stone", "", false},
      {ItemType::ASPECT, "hero_0003_variant_01", 3, "pic_variant_3", "Plain", "", false},
      {ItemType::CHEST, "chest_0001", 1, "pic_chest_1", "Iron chest", "", false},
      {ItemType::CHEST, "chest_0001", 2, "pic_chest_1", "Iron chest", "x2 ", false},
      {ItemType::SKILL_COPY, "skill_0002", 12, "pic_skill_2", "Slash", "x12 ", false},
      {ItemType::AVATAR, "avatar_0001", 2, "pic_avatar_1", "Avatar Crest", "", false},
      {ItemType::EMOTE, "emote_0001", 1, "pic_emote_1", "Wave", "", false},
      // The kinds a screen pictures by amount: no picture, the kind's name.
      {ItemType::HARD_CURRENCY, "", 1, "", "Crystals", "1 ", false},
      {ItemType::SOFT_CURRENCY, "", 250, "", "Rune stones", "250 ", false},
      {ItemType::HERO_FRAGMENTS, "", 0, "", "Hero orbs", "0 ", false},
      {ItemType::VANITY_ORBS, "", 1, "", "Vanity orbs", "", false},
      {ItemType::VANITY_ORBS, "", 4, "", "Vanity orbs", "x4 ", false},
      // An id naming nothing of its kind shows nothing, not even the count.
      {ItemType::CHEST, "no_such_chest", 3, "", "", "", true},
      {ItemType::CHEST, "skill_0002", 3, "", "", "", true},
      {ItemType::AVATAR, "no_such_avatar", 1, "", "", "", true},
      {ItemType::ASPECT, "hero_0003", 1, "", "", "", true},
      // No id is nothing to report.
      {ItemType::EMOTE, "", 1, "", "", "", false},
      // A kind no slot captions.
      {ItemType::EXPERIENCE, "", 30, "", "", "", false},
      {ItemType::UNDEFINED, "chest_0001", 1, "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " '" + c.id + "' x" + std::to_string(c.amount));
    const RewardLook look = RewardLook::Of(c.type, c.id, c.amount);
    EXPECT_EQ(look.picture, c.picture);
    EXPECT_EQ(look.name, c.name);
    EXPECT_EQ(look.amount, c.count);
    EXPECT_EQ(look.missing, c.missing);
  }
}

}  // namespace
