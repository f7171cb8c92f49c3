// The battle pass definition as the sample content authors it.
#include "content/defs/battlepass_def.h"

#include <gtest/gtest.h>

#include <string>

#include "content/testing/catalogue_fixture.h"

namespace {

class BattlepassDefTest : public content_testing::CatalogueFixture {
 protected:
  // The shipped content rather than a test folder.
  BattlepassDefTest() : CatalogueFixture("../../assets") {}
};

TEST_F(BattlepassDefTest, TheSamplePassReadsThreeRailsOfFiveRewards) {
  // The pass is loaded by its catalogue address, which differs from the m_Id checked below.
  const auto pass = Load<BattlepassDef>("Season One Pass");
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->m_Id, "battlepass_0001");
  EXPECT_EQ(pass->m_NameTID, "BATTLEPASS/TID_BATTLEPASS_0001_NAME");
  // This size and the slot count below are asserted rather than expected, because the later checks
  // index rails 0 to 2 and slot 3 directly.
  ASSERT_EQ(pass->m_Rails.size(), 3u);
  for (std::size_t rail = 0; rail < 3; ++rail) {
    SCOPED_TRACE(rail);
    const auto& slots = pass->m_Rails[rail].m_RailItems;
    ASSERT_EQ(slots.size(), 5u);
    // Stops the test before an absent reward is dereferenced by the checks that follow.
    for (const BattlepassDef::Slot& slot : slots) ASSERT_TRUE(slot.m_Reward.has_value());
    EXPECT_EQ(slots.front().m_Reward->m_ItemType, Raid::ItemType::CHEST);
    EXPECT_EQ(slots.front().m_Reward->GetRewardId(), "chest_0029");
    EXPECT_EQ(slots.front().m_Value, 100);
    EXPECT_EQ(slots.back().m_Value, 500);
  }
  struct Skin {
    std::size_t rail;
    const char* id;
  };
  // Rails 1 and 2 end in an ASPECT, so GetRewardId must answer from m_HeroVariantDef here, and not
  // from m_ChestDef as for the first slots.
  for (const Skin& skin : {Skin{1, "hero_0007_variant_02"}, Skin{2, "hero_0008_variant_02"}}) {
    const BattlepassDef::Reward& last = *pass->m_Rails[skin.rail].m_RailItems.back().m_Reward;
    EXPECT_EQ(last.m_ItemType, Raid::ItemType::ASPECT);
    EXPECT_EQ(last.GetRewardId(), skin.id);
  }
  const BattlepassDef::Reward& emote = *pass->m_Rails[2].m_RailItems[3].m_Reward;
  EXPECT_EQ(emote.GetRewardId(), "emote_0005");
  EXPECT_EQ(pass->m_Rails[0].m_RailItems[1].m_Reward->m_Amount, 200);
}

}  // namespace
