/*
 * Checks Pay and Grant against small documents built in the tests. Payments are judged by
 * comparing the whole document, so a stray field would show as well as a wrong balance, and grants
 * by a JSON pointer to the value each one should leave.
 */
#include "backend/player_grants.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace local_backend {
namespace {

using nlohmann::json;
using Raid::ItemType;

TEST(PlayerGrants, APaymentNeverTakesMoreThanTheBalanceOrACurrencyTheGameDoesNotSpend) {
  json player = {{"m_SoftCurrency", 40}, {"m_HeroFragments", 2}};
  EXPECT_FALSE(Pay(player, Raid::CurrencyType::SOFT, 41));
  EXPECT_FALSE(Pay(player, Raid::CurrencyType::HARD, 1)) << "no hard currency held";
  // Even a price of 0 is refused here, because the currency has no balance field at all.
  EXPECT_FALSE(Pay(player, Raid::CurrencyType::MONEY, 0));
  EXPECT_FALSE(Pay(player, Raid::CurrencyType::SOFT, -5));
  // The refused HARD payment must not have created an m_HardCurrency field either.
  EXPECT_EQ(player, json({{"m_SoftCurrency", 40}, {"m_HeroFragments", 2}}));
  EXPECT_TRUE(Pay(player, Raid::CurrencyType::SOFT, 40));
  EXPECT_TRUE(Pay(player, Raid::CurrencyType::HERO_FRAGMENT, 2));
  EXPECT_EQ(player, json({{"m_SoftCurrency", 0}, {"m_HeroFragments", 0}}));
}

TEST(PlayerGrants, EachKindLandsWhereThePlayersDocumentKeepsIt) {
  // One grant and its result: `where` points at the value to look at after the grant, and a null
  // `id` is passed on as no id.
  struct Case {
    const char* name;
    ItemType type;
    int amount;
    const char* id;
    json::json_pointer where;
    json value;
  };
  // The numbers build on the starting document below: 10 + 200 soft currency is 210, and 1 + 3
  // copies of the owned skill is 4. The new skill ends at 2, one less than granted, and index 1 of
  // the chests exists only when two were added.
  const Case cases[] = {
      {"soft currency", ItemType::SOFT_CURRENCY, 200, "SOFT", json::json_pointer("/m_SoftCurrency"), 210},
      {"hard currency", ItemType::HARD_CURRENCY, 20, "HARD", json::json_pointer("/m_HardCurrency"), 20},
      {"hero fragments", ItemType::HERO_FRAGMENTS, 7, nullptr, json::json_pointer("/m_HeroFragments"), 7},
      {"experience", ItemType::EXPERIENCE, 30, nullptr, json::json_pointer("/m_Experience"), 30},
      {"two chests", ItemType::CHEST, 2, "chest_0002", json::json_pointer("/m_Chests/1/m_ChestId"), "chest_0002"},
      {"copies of an owned skill", ItemType::SKILL_COPY, 3, "skill_0001",
       json::json_pointer("/m_SkillData/skill_0001/m_Copies"), 4},
      {"a new skill", ItemType::SKILL_COPY, 3, "skill_0002", json::json_pointer("/m_SkillData/skill_0002/m_Copies"), 2},
      {"an emote", ItemType::EMOTE, 1, "emote_0002", json::json_pointer("/m_Emotes/m_Collection/0/m_DefId"),
       "emote_0002"},
      {"an avatar", ItemType::AVATAR, 1, "avatar_0002", json::json_pointer("/m_UnlockedAvatars/0"), "avatar_0002"},
      {"a hero variant", ItemType::ASPECT, 1, "hero_0002_variant_02", json::json_pointer("/m_Heroes/0/m_DefId"),
       "hero_0002_variant_02"},
      {"premium", ItemType::BATTLEPASS_PREMIUM, 1, nullptr, json::json_pointer("/m_BattlepassStates/bp/m_Tier"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so that the list indexes in the pointers do not depend on earlier
    // grants.
    json player = {{"m_SoftCurrency", 10}, {"m_SkillData", {{"skill_0001", {{"m_Copies", 1}}}}}};
    ASSERT_TRUE(
        Grant(player, c.type, c.amount, c.id != nullptr ? std::optional<std::string>(c.id) : std::nullopt, "bp"));
    // Stops before the lookup below, which on a non-const document would create a missing value
    // instead of reporting it.
    ASSERT_TRUE(player.contains(c.where)) << player.dump();
    EXPECT_EQ(player[c.where], c.value);
  }
  json player = json::object();
  EXPECT_FALSE(Grant(player, ItemType::CHEST, 1, std::nullopt, "bp")) << "a chest needs its id";
  EXPECT_FALSE(Grant(player, ItemType::VANITY_ORBS, 1, std::nullopt, "bp"));
  EXPECT_EQ(player, json::object());
}

}  // namespace
}  // namespace local_backend
