// The data assets whose classes live in content, read from the catalogue
// entry the set-up has just loaded. One that does not read is logged and
// stays absent, like a failed load.
#include <string>

#include "content/database/addressable_manager.h"
#include "content/defs/def_reader.h"
#include "content/tables/exp_data.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"
#include "content/tables/tips_system.h"
#include "core/log/game_log.h"

namespace {

template <class T>
std::shared_ptr<const T> ReadTable(const engine::CatalogueEntry& entry) {
  std::string error;
  std::shared_ptr<const T> table = DefReading::ReadRecord<T>(entry, error);
  if (table == nullptr) GameUtils::GameLog::LogError("Error when reading asset " + entry.address + ": " + error, true);
  return table;
}

}  // namespace

void AddressableManager::ReadDataTable(DataAsset asset, const std::string& address) {
  const engine::CatalogueEntry* entry = GetEngine().Facility<engine::Assets>().GetCatalogue().Find(address);
  if (entry == nullptr) return;
  switch (asset) {
    case DataAsset::ExpData:
      m_ExpData = ReadTable<ExpDataSDef>(*entry);
      break;
    case DataAsset::RankingData:
      m_RankingData = ReadTable<RankingDataSDef>(*entry);
      break;
    case DataAsset::RankingRewardsData:
      m_ProgressionRewardsData = ReadTable<ProgressionRewardsDataSDef>(*entry);
      break;
    case DataAsset::GameTips:
      m_TipsSystem = ReadTable<TipsSystem>(*entry);
      break;
    default:
      break;
  }
}
