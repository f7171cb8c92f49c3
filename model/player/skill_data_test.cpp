/*
 * Checks the order in which GetInstance falls back and how collectibles are replaced, refused and
 * removed. The comparisons are on shared pointers, so they pass only for the very same instance,
 * not for an equal copy.
 */
#include "model/player/skill_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Model {
namespace {

// Builds a new instance on each call, so two calls with one id give different pointers and a test
// can tell which one was kept.
SkillData::Instance Collectible(const std::string& collectibleId, int32_t level = 1) {
  auto instance = std::make_shared<Raid::SkillInstanceData>(level, 0, "skill_0001");
  auto data = std::make_shared<Raid::CollectibleData>();
  data->m_Id = collectibleId;
  instance->m_Collectible = data;
  return instance;
}

TEST(SkillDataTest, GetInstancePrefersTheNamedCollectibleThenTheBaseThenTheFirstCollectible) {
  const auto base = std::make_shared<Raid::SkillInstanceData>(1, 0, "skill_0001");
  SkillData withBase(base);
  withBase.AddCollectible(Collectible("c1"));
  EXPECT_EQ(withBase.GetInstance(Raid::AssetId("skill_0001", "not_held")), nullptr)
      << "a collectible not held is null even with a base";
  EXPECT_EQ(withBase.GetInstance(Raid::AssetId("skill_0001", std::nullopt)), base);

  // Without a base the fallback is the collectible added first, so c1 must win over c2.
  SkillData collectiblesOnly;
  const auto first = Collectible("c1");
  collectiblesOnly.AddCollectible(first);
  collectiblesOnly.AddCollectible(Collectible("c2"));
  EXPECT_EQ(collectiblesOnly.GetInstance(Raid::AssetId("skill_0001", std::nullopt)), first);
  EXPECT_EQ(collectiblesOnly.GetInstance(Raid::AssetId("skill_0001", "")), first) << "an empty id names none";

  // With neither a base nor a collectible the result is the null base.
  EXPECT_EQ(SkillData().GetInstance(Raid::AssetId("skill_0001", std::nullopt)), nullptr);
}

TEST(SkillDataTest, AddingUnderOneCollectibleIdKeepsTheSecond) {
  SkillData data;
  data.AddCollectible(Collectible("c1", 1));
  const auto second = Collectible("c1", 4);
  data.AddCollectible(second);
  EXPECT_EQ(data.m_Collectibles.Count(), 1u);
  EXPECT_EQ(data.GetCollectible("c1"), second);
  data.AddCollectible(std::make_shared<Raid::SkillInstanceData>(1, 0, "skill_0001"));
  EXPECT_EQ(data.m_Collectibles.Count(), 1u) << "a plain instance is no collectible";
  data.RemoveCollectible("c1");
  // Removing an id that was never stored must pass without failing.
  data.RemoveCollectible("absent");
  EXPECT_EQ(data.GetCollectible("c1"), nullptr);
}

}  // namespace
}  // namespace Model
