#include "sim/records/owned_items.h"

#include <gtest/gtest.h>

#include <memory>

#include "sim/json/json.h"
#include "sim/records/owned_items_json.h"
#include "sim/records/player_info.h"

namespace Raid {
namespace {

std::shared_ptr<const CollectibleData> Collectible(const char* id) {
  auto data = std::make_shared<CollectibleData>();
  data->m_Id = id;
  return data;
}

TEST(AssetIdTest, EqualityTellsAbsentFromEmpty) {
  const AssetId bothAbsent;
  const AssetId withDef("skill_0001", std::nullopt);
  const AssetId emptyCollectible("skill_0001", std::string());
  struct Case {
    const AssetId* a;
    const AssetId* b;
    bool equal;
  };
  const Case cases[] = {
      {nullptr, nullptr, true},
      {nullptr, &bothAbsent, true},
      {nullptr, &withDef, false},
      {&withDef, &emptyCollectible, false},
      {&emptyCollectible, &emptyCollectible, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AssetId::AreEqual(c.a, c.b), c.equal);
    EXPECT_EQ(AssetId::NotEqual(c.a, c.b), !c.equal);
  }
  EXPECT_FALSE(emptyCollectible.IsCollectible());
  EXPECT_TRUE(AssetId("skill_0001", "c-7").IsCollectible());
}

TEST(InstanceDataTest, MatchesByDefinitionAndCollectible) {
  InstanceData plain;
  plain.m_DefId = "skill_0001";
  InstanceData otherPlain = plain;
  InstanceData minted = plain;
  minted.m_Collectible = Collectible("c-1");
  InstanceData mintedOther = plain;
  mintedOther.m_Collectible = Collectible("c-2");
  EXPECT_TRUE(plain.Matches(otherPlain));
  EXPECT_FALSE(plain.Matches(minted));
  EXPECT_FALSE(minted.Matches(plain));
  EXPECT_FALSE(minted.Matches(mintedOther));
  EXPECT_TRUE(minted.Matches(minted));
  EXPECT_EQ(minted.GetId(), "c-1");
  EXPECT_EQ(plain.GetId(), "skill_0001");
  EXPECT_TRUE(minted.GetAssetId().Matches(minted));
  EXPECT_FALSE(plain.GetAssetId().Matches(minted));
  EXPECT_FALSE(AssetId("skill_0001", std::string()).Matches(plain)) << "an empty collectible id is not an absent one";
}

TEST(InstanceDataTest, CollectibleSupplyAbsentIsNotZero) {
  const CollectibleData fresh;
  EXPECT_FALSE(fresh.m_Supply.has_value());
  const auto read = Json::Parse<CollectibleData>(R"({"m_Id": "c-1", "m_Number": 12, "m_Supply": 0})");
  ASSERT_TRUE(read.m_Supply.has_value());
  EXPECT_EQ(*read.m_Supply, 0);
  EXPECT_FALSE(Json::Parse<CollectibleData>(R"({"m_Supply": null})").m_Supply.has_value());
}

TEST(PlayerInfoTest, Defaults) {
  const PlayerInfo info;
  EXPECT_EQ(info.m_Level, 1);
  EXPECT_EQ(info.m_ELO, 0);
  EXPECT_FALSE(info.m_Id.has_value());
  EXPECT_TRUE(PlayerDataAspect().m_Unlocked);
  EXPECT_EQ(PlayerDataAspect().m_Fragments, 0);
  EXPECT_FALSE(PlayerDataAspect(12).m_Unlocked);
  EXPECT_EQ(PlayerDataAspect(12).m_Fragments, 12);
}

}  // namespace
}  // namespace Raid
