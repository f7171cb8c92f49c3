// `SampleContent`: what the local backend answers from the sample
// content set (an assets folder), read once: the shop's offers, converted
// from the shop item definitions as the game backend sends them, the day's
// offers (assets/backend/sample_daily_offers.json), the guilds and the
// communities (assets/backend/sample_guilds.json, sample_communities.json),
// the rewards of the progression road and of the quests (their items and
// their battle pass experience), and the prices the backend takes for
// a hero's level and an emote. A folder without one of them answers without
// it (an empty shop, no guilds, an empty road). A stand-in: the
// tables are the content's, no rule is added to them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/shop/daily_offer_instance_data.h"
#include "model/shop/shop_item_instance_data.h"
#include "sim/records/enums.h"

namespace local_backend {

struct SampleShop {
  // The shop items, in the order of their definitions.
  std::vector<Model::ShopItemInstanceData> items;
  // The day's offers; their creation time is set by whoever serves them.
  std::optional<Model::DailyOfferInstanceData> dailyOffers;

  // The item of that id; null for none.
  const Model::ShopItemInstanceData* Find(const std::string& shopItemId) const;
};

// One reward of the road: {"elo", "itemType", "amount", "id"} as the claim
// answers it.
struct RoadReward {
  std::int32_t elo = 0;
  Raid::ItemType itemType = Raid::ItemType::UNDEFINED;
  std::int32_t amount = 0;
  std::string id;
};

// What a level of a hero costs and brings.
struct HeroLevelCost {
  std::int32_t fragments = 0;
  std::int32_t softCurrency = 0;
  std::int32_t experience = 0;
};

// One reward of a quest: `id` names a chest, skill, avatar or emote.
struct QuestReward {
  Raid::ItemType type = Raid::ItemType::UNDEFINED;
  std::int32_t amount = 0;
  std::string id;
};

struct EmotePrice {
  Raid::CurrencyType currency = Raid::CurrencyType::UNDEFINED;
  std::int32_t amount = 0;
};

struct SampleContent {
  SampleShop shop;
  // {"guild": a guild document, "members": its member rows} each.
  nlohmann::json guilds = nlohmann::json::array();
  // Community id -> the avatar joining it unlocks.
  std::map<std::string, std::string> communityAvatars;
  std::vector<RoadReward> road;
  // The step from `level` of a hero of the variant; none for a variant or a
  // level the tables lack.
  std::optional<HeroLevelCost> HeroLevel(const std::string& variantId, std::int32_t level) const;
  // The price of the emote in its currency; none for an emote the tables
  // lack or one not sold for soft or hard currency.
  std::optional<EmotePrice> Emote(const std::string& emoteId) const;
  // What the quest gives a player whose best ELO is `elo`: the bracket of
  // the highest lowest-ELO at or below it; nothing for a quest the tables
  // lack or an ELO below every bracket.
  std::vector<QuestReward> QuestRewards(const std::string& questId, std::int32_t elo) const;
  // The battle pass experience the quest's claim brings; 0 for a quest the
  // tables lack.
  std::int32_t QuestExperience(const std::string& questId) const;

  // Variant -> rarity, rarity -> its hero level steps, emote -> price.
  std::map<std::string, Raid::RarityType> variantRarities;
  std::map<Raid::RarityType, std::pair<std::int32_t, std::vector<HeroLevelCost>>> heroLevels;
  std::map<std::string, EmotePrice> emotePrices;
  // Quest -> its brackets (lowest ELO, rewards) in ascending ELO.
  std::map<std::string, std::vector<std::pair<std::int32_t, std::vector<QuestReward>>>> questRewards;
  // Quest -> the battle pass experience it grants.
  std::map<std::string, std::int32_t> questExperience;
};

// Throws std::runtime_error naming the file or definition that does not
// read.
SampleContent LoadSampleContent(const std::filesystem::path& assets);

// The assets folder of the source tree, the sample content set.
std::filesystem::path BundledAssets();

}  // namespace local_backend
