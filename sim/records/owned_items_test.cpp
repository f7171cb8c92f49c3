/*
 * Pins the behaviour of the owned-item records: how asset ids and instances compare, which id an
 * instance reports, what a new record holds, and how a hero finds the rune for a skill. A value
 * that is absent and one that is present but empty or zero are different states here, and several
 * tests exist to keep them apart. Most tests build records in memory; the supply test also goes
 * through the JSON reader declared in owned_items_json.h.
 */
#include "sim/records/owned_items.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "sim/json/json.h"
#include "sim/records/owned_items_json.h"
#include "sim/records/perk.h"

namespace Raid {
namespace {

// Built through a mutable pointer and returned as pointer to const, so the id has to be set before
// the return.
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
  // A null pointer compares like an id with both parts absent, while an empty collectible id
  // differs from an absent one even under the same definition.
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
  // An empty collectible id makes two ids differ, yet does not make the asset a collectible.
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
  // The collectible's id takes precedence; the definition id is reported only when there is no
  // collectible.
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
  // An explicit null reads as absent, whereas the 0 above stays a real supply of 0.
  EXPECT_FALSE(Json::Parse<CollectibleData>(R"({"m_Supply": null})").m_Supply.has_value());
}

TEST(HeroRecordsTest, SkinDefaultsAndEquality) {
  const SkinInstanceData fresh;
  EXPECT_EQ(fresh.m_Level, 1);
  EXPECT_TRUE(fresh.m_Perks.has_value());
  EXPECT_FALSE(fresh.m_Equipment.has_value());
  const SkinInstanceData made("hero_variant_0001", 5);
  EXPECT_FALSE(made.m_Id.has_value()) << "the two-value constructor sets the definition id only";
  EXPECT_EQ(made.m_DefId, "hero_variant_0001");
  SkinInstanceData a("hero_variant_0001", 2);
  SkinInstanceData b("hero_variant_0001", 7);
  a.m_Id = b.m_Id = "owned_1";
  EXPECT_TRUE(a.Equals(b)) << "the level does not take part";
  // A default collectible against none is enough to break equality.
  b.m_Collectible = std::make_shared<const CollectibleData>();
  EXPECT_FALSE(a.Equals(b));
}

TEST(HeroRecordsTest, RuneForSkillFromEquippedPerks) {
  std::map<std::string, Perk> perks;
  const auto add = [&perks](const char* id, PerkType type, const char* skill, const char* rune) {
    Perk perk;
    perk.m_Id = id;
    perk.m_Type = type;
    perk.m_SkillDefId = skill;
    perk.m_RuneDefId = rune;
    perks[id] = perk;
  };
  add("perk_item", PerkType::ITEM, "skill_0001", "rune_item");
  add("perk_rune", PerkType::RUNE, "skill_0001", "rune_0001");
  add("perk_other", PerkType::RUNE, "skill_0002", "rune_0002");
  const auto find = [&perks](const std::string& id) -> const Perk* {
    const auto it = perks.find(id);
    return it == perks.end() ? nullptr : &it->second;
  };
  SkinInstanceData hero;
  // The empty id, the unknown id and the perks that do not fit must each be passed over without
  // ending the search. perk_item names skill_0001 as well and stands before perk_rune, so the
  // expected rune_0001 also proves that the type is checked.
  hero.m_Perks->m_Equipment = {"", "perk_missing", "perk_item", "perk_other", "perk_rune"};
  EXPECT_EQ(hero.GetRuneForSkill("skill_0001", find), "rune_0001");
  EXPECT_EQ(hero.GetRuneForSkill("skill_0002", find), "rune_0002");
  EXPECT_FALSE(hero.GetRuneForSkill("skill_0003", find).has_value());
  hero.m_Perks->m_Equipment = {"perk_item"};
  EXPECT_FALSE(hero.GetRuneForSkill("skill_0001", find).has_value()) << "an item perk puts no rune";
  hero.m_Perks.reset();
  EXPECT_FALSE(hero.GetRuneForSkill("skill_0001", find).has_value());
}

}  // namespace
}  // namespace Raid
