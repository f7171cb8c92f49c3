/*
 * Sends a filled-in match through JSON text and back, then checks how absent members, table order
 * and wrong value types are handled. SampleMatch gives many nested members values unlike their
 * defaults, so that one missing from a field list shows up as a difference after the round trip. A
 * new member needs such a value there to be covered.
 */
#include "sim/records/match_data.h"

#include <gtest/gtest.h>

#include "sim/json/json.h"
#include "sim/records/match_data_json.h"

namespace Raid {
namespace {

MatchData SampleMatch() {
  SimConfig::RaidPVEConfig raid;
  raid.m_Stages = {{{"enemy_0001", "enemy_0002"}}, {{"enemy_0003"}}};
  raid.m_ProgressChests = std::vector<RaidChest>{{1, 0, 999, "chest_0001"}};
  raid.m_PlayerModifiers = {{League::SILVER, {"power_0001"}}};
  raid.m_ShopPerks = {"perk_0001", "perk_0002"};

  SkinInstanceData skin("hero_variant_0001", 4);
  skin.m_Id = "owned_hero_17";
  // The record read back is a different object, so the round trip relies on equality comparing the
  // collectibles behind the pointers.
  skin.m_Collectible = std::make_shared<const CollectibleData>(CollectibleData{"c-9", 12, std::nullopt});
  skin.m_Stats["KILLS"] = 3;
  skin.m_Stats["DAMAGE"] = 1200;
  // The empty text is an empty slot and has to survive, since a perk's position in the list is its
  // slot.
  skin.m_Perks->m_Equipment = {"perk_0003", ""};
  skin.m_Perks->m_Progress["perk_0004"] = 2;
  skin.m_Equipables = {{EquipableType::AURA, "aura_1"}};

  SkillInstanceData card(3, 1, "skill_0001");
  card.m_Stats["TIMES_PLAYED_SKILL"] = 8;

  HeroLineUp::HeroConfig hero;
  hero.m_HeroId = "hero_0001";
  hero.m_Skin = skin;
  // The null entry must come back as null and not shorten the list.
  hero.m_Skills = std::vector<std::optional<SkillInstanceData>>{card, std::nullopt};

  MatchData match;
  match.m_SimConfig = SimConfig(SimulationType::RAID_PVE, "raid_0008", 40, "map_0002", raid);
  match.m_HeroLineUp = HeroLineUp(std::vector<HeroLineUp::HeroConfig>{hero}, std::nullopt);
  match.m_InitialStage = 6;
  match.m_PlayerModifierPowerId = "power_0009";
  match.m_StarterPowerIds = std::vector<std::string>{"power_0010"};
  match.m_Gold = 25;
  match.m_Player1Info = PlayerInfo();
  match.m_Player1Info->m_Username = "Ada";
  // 12.75 is exact in binary, so the comparison after the round trip does not hang on rounding.
  match.m_Player1Info->m_MMTime = 12.75f;
  match.m_Player1Info->m_Division = Division::III;
  return match;
}

TEST(MatchDataTest, WrittenAndReadBackIsEqualFieldByField) {
  const MatchData match = SampleMatch();
  const std::string text = Json::Serialize(match);
  const MatchData read = Json::Parse<MatchData>(text);
  // The parts are compared before the whole, so a failure points to the record that differs.
  EXPECT_EQ(read.m_SimConfig, match.m_SimConfig);
  EXPECT_EQ(read.m_HeroLineUp, match.m_HeroLineUp);
  EXPECT_EQ(read.m_Player1Info, match.m_Player1Info);
  EXPECT_EQ(read, match);
  EXPECT_EQ(Json::Serialize(read), text);
}

TEST(MatchDataTest, AbsentPlayerTwoAndLineUpTwoReadAsNull) {
  // Player one's list is present but empty and player two's is absent: the first must read as an
  // empty list, the second as null.
  const MatchData match =
      Json::Parse<MatchData>(R"({"m_HeroLineUp": {"m_HeroesPlayer1": []}, "m_Player1Info": {"m_ELO": 1200}})");
  EXPECT_FALSE(match.m_Player2Info.has_value());
  EXPECT_FALSE(match.m_HeroLineUp->m_HeroesPlayer2.has_value());
  EXPECT_TRUE(match.m_HeroLineUp->m_HeroesPlayer1->empty());
  EXPECT_EQ(match.m_Player1Info->m_Level, 1) << "an absent member keeps the constructor's value";
  EXPECT_EQ(match.m_Player1Info->m_ELO, 1200);
  EXPECT_FALSE(match.m_StarterPowerIds.has_value());
}

TEST(MatchDataTest, StatsKeepDocumentOrder) {
  // The keys are in neither ascending nor descending order, so a table that sorts them would fail.
  const auto card = Json::Parse<SkillInstanceData>(R"({"m_Stats": {"ZETA": 1, "ALPHA": 2, "MID": 3}})");
  std::vector<std::string> keys;
  for (const auto& [key, value] : card.m_Stats) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ZETA", "ALPHA", "MID"}));
  // Pins the exact text: base members first, null and zero members written out.
  EXPECT_EQ(Json::Serialize(card), R"({"m_Collectible":null,"m_DefId":null,"m_Level":0,"m_CosmeticLevel":0,)"
                                   R"("m_Stats":{"ZETA":1,"ALPHA":2,"MID":3}})");
  // The error has to name the path down to the offending key, not just the member.
  const auto wrong = Json::TryParse<SkillInstanceData>(R"({"m_Stats": {"KILLS": "many"}})");
  EXPECT_NE(wrong.error.find("m_Stats.KILLS"), std::string::npos) << wrong.error;
}

}  // namespace
}  // namespace Raid
