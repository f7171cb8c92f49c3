// Battle pass reward authoring records: which definition names the reward
// of each kind, and the conversion of a leaderboard band.
#include "model/battle_pass/battle_pass_reward_def.h"

#include <gtest/gtest.h>

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"

namespace {

using Model::BattlePassRankingRewardDef;
using Model::BattlePassRewardDef;
using Raid::ItemType;

// The definitions live in the fixture and the rewards only point at them, so a reward must not
// outlive its test.
class BattlePassRewardDefTest : public ::testing::Test {
 protected:
  // Each id is different, so a reward named by the wrong definition shows up as a wrong text.
  BattlePassRewardDefTest() {
    chest.m_Id = "chest";
    variant.m_Id = "variant";
    avatar.m_Id = "avatar";
    skill.m_Id = "skill";
    emote.m_Id = "emote";
    image.m_Id = "image";
  }

  // A reward of that kind with every definition set.
  BattlePassRewardDef Reward(ItemType type, int32_t amount = 1) const {
    // Setting all five pointers makes the item type the only thing that can select the id. With
    // just the matching pointer set, a mixed-up case in the switch would return an empty id and
    // not show which definition it read.
    BattlePassRewardDef reward;
    reward.m_ItemType = type;
    reward.m_ChestDef = &chest;
    reward.m_HeroVariantDef = &variant;
    reward.m_AvatarId = &avatar;
    reward.m_SkillDef = &skill;
    reward.m_EmoteDef = &emote;
    reward.m_Amount = amount;
    return reward;
  }

  ChestDef chest;
  HeroVariantDef variant;
  AvatarDef avatar;
  SkillDef skill;
  EmoteDef emote;
  CustomImageDef image;
};

TEST_F(BattlePassRewardDefTest, EachKindIsNamedByItsOwnDefinition) {
  struct Case {
    ItemType type;
    const char* id;
  };
  // The last two kinds have no case in GetRewardId, so they must give an empty id even though
  // every definition pointer is set.
  const Case cases[] = {
      {ItemType::ASPECT, "variant"}, {ItemType::CHEST, "chest"}, {ItemType::SKILL_COPY, "skill"},
      {ItemType::AVATAR, "avatar"},  {ItemType::EMOTE, "emote"}, {ItemType::UNDEFINED, ""},
      {ItemType::SOFT_CURRENCY, ""},
  };
  for (const Case& c : cases) {
    // The kind is printed as a number on failure, since the loop runs all cases from one source
    // line.
    EXPECT_EQ(Reward(c.type).GetRewardId(), c.id) << static_cast<int>(c.type);
  }
}

// A fresh record has null pointers, so CHEST reaches its own case and finds no chest definition.
TEST_F(BattlePassRewardDefTest, AMissingDefinitionGivesAnEmptyId) {
  BattlePassRewardDef reward;
  reward.m_ItemType = ItemType::CHEST;
  EXPECT_EQ(reward.GetRewardId(), "");
}

TEST_F(BattlePassRewardDefTest, RankingRewardConvertsEveryRewardInOrder) {
  BattlePassRankingRewardDef band;
  band.m_Start = 1;
  band.m_End = 10;
  // Two kinds with different amounts, so swapped order, a mixed-up id or a lost amount each break
  // the comparison below.
  band.m_Rewards = {Reward(ItemType::EMOTE, 2), Reward(ItemType::CHEST, 3)};
  band.m_CustomImage = &image;
  const Model::QXBattlePassRankingReward converted = band.ToRankingReward();
  EXPECT_EQ(converted.m_Start, 1);
  EXPECT_EQ(converted.m_End, 10);
  // ASSERT ends the test here if the list is absent; EXPECT would go on and dereference an empty
  // optional.
  ASSERT_TRUE(converted.m_Items.has_value());
  const std::vector<Model::QXBattlePassReward> expected = {{ItemType::EMOTE, "emote", 2},
                                                           {ItemType::CHEST, "chest", 3}};
  EXPECT_EQ(*converted.m_Items, expected);
  EXPECT_EQ(converted.m_CustomImage, "image");

  // The same band is converted again, so the missing image is the only difference from the first
  // conversion.
  band.m_CustomImage = nullptr;
  EXPECT_FALSE(band.ToRankingReward().m_CustomImage.has_value());
}

}  // namespace
