/*
 * Builds a SampleContent from an assets folder and answers lookups in it. LoadSampleContent reads
 * the definitions into one catalogue, from which the helpers fill the shop, the road, the prices
 * and the quest rewards, and then adds the JSON documents of the backend folder. A definition or
 * document that is refused ends the load with an exception, while a missing folder or document
 * leaves its part empty. The lookup methods only read the filled tables.
 */
#include "backend/sample_content.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "content/defs/cost_def.h"
#include "content/defs/def_reader.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/shop_item_def.h"
#include "content/tables/progression_rewards.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/json_depth.h"
#include "model/json/backend_json.h"

namespace local_backend {

namespace {

namespace fs = std::filesystem;

// The entries of one type, read by `read`; a refused entry throws.
template <class T, class Read>
std::vector<std::shared_ptr<const T>> ReadAll(const engine::Catalogue& catalogue, const std::string& type, Read read) {
  std::vector<std::shared_ptr<const T>> found;
  for (const engine::CatalogueEntry& entry : catalogue.Entries()) {
    if (entry.type != type) continue;
    std::string error;
    std::shared_ptr<const T> value = read(entry, error);
    if (value == nullptr) throw std::runtime_error("the sample content does not read: " + error);
    found.push_back(std::move(value));
  }
  return found;
}

template <class T>
std::vector<std::shared_ptr<const T>> Defs(const engine::Catalogue& catalogue, const std::string& type) {
  return ReadAll<T>(catalogue, type, &DefReading::ReadDef<T>);
}

// The shop items as the backend sends them: each definition's record, its
// price table from its cost definition.
std::vector<Model::ShopItemInstanceData> ShopItems(const engine::Catalogue& catalogue) {
  std::map<std::string, std::shared_ptr<const CostDef>> costs;
  // Costs are indexed before the items are read, because an item finds its cost by id; of two
  // costs with one id the later one stays.
  for (auto& cost : Defs<CostDef>(catalogue, "CostDef")) costs[cost->m_Id] = cost;
  std::vector<Model::ShopItemInstanceData> items;
  for (const auto& def : Defs<ShopItemDef>(catalogue, "ShopItemDef")) {
    const auto cost = costs.find(def->m_Costs.m_Id);
    // The map holds the cost definitions for the whole loop, so the raw pointer stays valid while
    // ToInstanceData runs. An item whose cost id is not found is converted without this step.
    if (cost != costs.end()) def->m_Costs.Resolve(cost->second.get());
    ShopItemDef::InstanceResult converted = def->ToInstanceData();
    if (!converted.record) {
      // No record and no error leaves the item out of the shop; only a conversion that reports an
      // error stops the load.
      if (converted.error.empty()) continue;
      throw std::runtime_error("the shop item " + def->m_Id + " does not convert: " + converted.error);
    }
    items.push_back(std::move(*converted.record));
  }
  return items;
}

// Flattens tables, arenas and rewards into one list in that nesting order; nothing here sorts the
// rewards by ELO.
std::vector<RoadReward> Road(const engine::Catalogue& catalogue) {
  std::vector<RoadReward> road;
  const auto tables = ReadAll<ProgressionRewardsDataSDef>(catalogue, "ProgressionRewardsDataSDef",
                                                          &DefReading::ReadRecord<ProgressionRewardsDataSDef>);
  for (const auto& table : tables) {
    for (const Arena& arena : table->m_Arenas) {
      for (const ProgressionReward& reward : arena.m_Rewards) {
        road.push_back({reward.m_ELO, reward.m_ItemType, reward.m_Amount, reward.m_Id});
      }
    }
  }
  return road;
}

// Fills the hero level steps, the variants' rarities and the emote prices. The rarities come first
// because the emotes are priced through them.
void ReadPrices(const engine::Catalogue& catalogue, SampleContent& content) {
  std::map<Raid::RarityType, std::shared_ptr<const RarityDef>> rarities;
  for (auto& rarity : Defs<RarityDef>(catalogue, "RarityDef")) {
    std::vector<HeroLevelCost> steps;
    for (const CostPerLevel& step : rarity->m_HeroLevelProgression) {
      steps.push_back({step.m_AmountCopies, step.m_SoftCost, step.m_ExpGained});
    }
    // The initial level is stored beside the steps because step 0 belongs to that level, which
    // HeroLevel subtracts to get its index.
    content.heroLevels[rarity->m_Rarity] = {rarity->m_InitialLevel, std::move(steps)};
    rarities[rarity->m_Rarity] = rarity;
  }
  for (const auto& variant : Defs<HeroVariantDef>(catalogue, "HeroVariantDef")) {
    content.variantRarities[variant->m_Id] = variant->m_Rarity;
  }
  for (const auto& emote : Defs<EmoteDef>(catalogue, "EmoteDef")) {
    const auto rarity = rarities.find(emote->m_Rarity);
    // An emote whose rarity has no definition gets -1. Any negative price keeps the emote out of
    // the table, so Emote answers none for it, while a price of 0 is kept.
    const std::int32_t price = rarity != rarities.end() ? rarity->second->GetEmotePrice(emote->m_ValidCurrency) : -1;
    if (price >= 0) content.emotePrices[emote->m_Id] = {emote->m_ValidCurrency, price};
  }
}

void ReadQuestRewards(const engine::Catalogue& catalogue, SampleContent& content) {
  for (const auto& quest : Defs<QuestDef>(catalogue, "QuestDef")) {
    content.questExperience[quest->m_Id] = quest->m_XpGranted;
    auto& brackets = content.questRewards[quest->m_Id];
    for (const QuestDef::RewardPerELO& bracket : quest->m_RewardsPerElo) {
      std::vector<QuestReward> rewards;
      for (const QuestDef::Item& item : bracket.m_Items) {
        rewards.push_back({item.m_ItemType, item.m_ItemAmount, item.m_ItemId});
      }
      brackets.emplace_back(bracket.m_ELO, std::move(rewards));
    }
    // QuestRewards takes the last bracket it reaches, so it needs ascending ELO. The stable sort
    // keeps brackets of equal ELO in their definition order, and the later of them wins.
    std::stable_sort(brackets.begin(), brackets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
}

// The document of a file of the folder; null for a file that is not there.
nlohmann::json Document(const fs::path& file) {
  std::error_code missing;
  if (!fs::is_regular_file(file, missing)) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  engine::JsonRead read = engine::ReadJsonText(text.str());
  // Only an object passes, so a null result can only mean that the file is absent, which is what
  // the is_null checks in LoadSampleContent rely on.
  if (!in || !read.document || !read.document->is_object()) {
    throw std::runtime_error("the sample document " + file.string() + " is not a JSON object");
  }
  return std::move(*read.document);
}

}  // namespace

// The pointer leads into `items` and lasts until that vector is changed or destroyed; of items
// sharing an id the first is given.
const Model::ShopItemInstanceData* SampleShop::Find(const std::string& shopItemId) const {
  for (const Model::ShopItemInstanceData& item : items) {
    if (item.m_Id == shopItemId) return &item;
  }
  return nullptr;
}

std::optional<HeroLevelCost> SampleContent::HeroLevel(const std::string& variantId, std::int32_t level) const {
  const auto rarity = variantRarities.find(variantId);
  if (rarity == variantRarities.end()) return std::nullopt;
  const auto steps = heroLevels.find(rarity->second);
  if (steps == heroLevels.end()) return std::nullopt;
  // Levels count from the rarity's initial level: with an initial level of 3 and two steps, level
  // 3 gives index 0 and level 4 index 1, while levels 2 and 5 give none.
  const std::int32_t index = level - steps->second.first;
  if (index < 0 || index >= static_cast<std::int32_t>(steps->second.second.size())) return std::nullopt;
  return steps->second.second[static_cast<std::size_t>(index)];
}

std::vector<QuestReward> SampleContent::QuestRewards(const std::string& questId, std::int32_t elo) const {
  const auto quest = questRewards.find(questId);
  if (quest == questRewards.end()) return {};
  const std::vector<QuestReward>* reached = nullptr;
  for (const auto& [lowest, rewards] : quest->second) {
    // A later bracket replaces an earlier one: with brackets at 0, 100 and 300, an ELO of 250 ends
    // on the one at 100, and an ELO of -1 reaches none.
    if (lowest <= elo) reached = &rewards;
  }
  return reached != nullptr ? *reached : std::vector<QuestReward>();
}

std::int32_t SampleContent::QuestExperience(const std::string& questId) const {
  const auto quest = questExperience.find(questId);
  return quest != questExperience.end() ? quest->second : 0;
}

std::optional<EmotePrice> SampleContent::Emote(const std::string& emoteId) const {
  const auto price = emotePrices.find(emoteId);
  if (price == emotePrices.end()) return std::nullopt;
  return price->second;
}

SampleContent LoadSampleContent(const fs::path& assets) {
  SampleContent content;
  engine::Catalogue catalogue;
  std::error_code missing;
  // Without the folder the catalogue stays empty, and the tables built from it come out empty
  // instead of failing.
  if (fs::is_directory(assets / "content", missing)) catalogue.ReadFolder(assets / "content");
  if (!catalogue.Problems().empty()) {
    const engine::CatalogueProblem& problem = catalogue.Problems().front();
    throw std::runtime_error("the sample content does not read: " + problem.source + " " + problem.message);
  }
  content.shop.items = ShopItems(catalogue);
  content.road = Road(catalogue);
  ReadPrices(catalogue, content);
  ReadQuestRewards(catalogue, content);

  const fs::path documents = assets / "backend";
  if (const nlohmann::json offers = Document(documents / "sample_daily_offers.json"); !offers.is_null()) {
    Model::Json::ReadResult<Model::DailyOfferInstanceData> read =
        Model::Json::Read<Model::DailyOfferInstanceData>(offers.dump());
    if (!read.Ok() || !read.value) throw std::runtime_error("the sample daily offers do not read: " + read.error);
    content.shop.dailyOffers = std::move(read.value);
  }
  if (const nlohmann::json guilds = Document(documents / "sample_guilds.json"); !guilds.is_null()) {
    content.guilds = guilds.value("guilds", nlohmann::json::array());
  }
  if (const nlohmann::json communities = Document(documents / "sample_communities.json"); !communities.is_null()) {
    for (const nlohmann::json& community : communities.value("communities", nlohmann::json::array())) {
      // A row without a string id has no key to be stored under and is skipped; one without an
      // avatar is kept with an empty string.
      if (!community.is_object() || !community.contains("id") || !community["id"].is_string()) continue;
      content.communityAvatars[community["id"].get<std::string>()] = community.value("avatarId", std::string());
    }
  }
  return content;
}

fs::path BundledAssets() { return fs::path(SKARNHOLD_ASSETS_DIR); }

}  // namespace local_backend
