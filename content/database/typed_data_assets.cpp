// How each data asset of the definition database is read into its class.
#include <memory>
#include <string>
#include <string_view>

#include "content/database/addressable_manager.h"
#include "content/defs/def_reader.h"
#include "content/presentation/guild_icons_data.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/presentation/power_tiers_configuration.h"
#include "content/presentation/raid_scaling_configuration.h"
#include "content/presentation/tolk_colors.h"
#include "content/presentation/tracking_data_configuration.h"
#include "content/tables/exp_data.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"
#include "content/tables/tips_system.h"
#include "content/tutorial/tutorial_data.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"

namespace {

using DataAsset = AddressableManager::DataAsset;
using Reader = std::shared_ptr<const void> (*)(const engine::CatalogueEntry&, std::string&);

// Erases the record's class so that one table can hold every reader. The shared pointer still
// destroys the object as a T, but whoever takes it out must cast it back to exactly that class.
template <class T>
std::shared_ptr<const void> ReadAs(const engine::CatalogueEntry& entry, std::string& error) {
  return DefReading::ReadRecord<T>(entry, error);
}

// The record type a data asset is written as, and its reader.
struct TypedForm {
  // Compared with the catalogue entry's own type text, so it must match that spelling exactly; the
  // class ExpDataSDef, for instance, is written in full.
  std::string_view type;
  Reader read = nullptr;
};

// The assets without a class of their own yet have no form.
TypedForm FormOf(DataAsset asset) {
  // The type text and the class are paired by hand here. The reader yields an untyped pointer, so
  // the compiler does not notice when a changed class no longer fits the code that casts it back.
  switch (asset) {
    case DataAsset::LeagueAssets:
      return {"LeagueAssetsConfigurator", &ReadAs<LeagueAssetsConfigurator>};
    case DataAsset::PowerTiersConfiguration:
      return {"PowerTiersConfiguration", &ReadAs<PowerTiersConfiguration>};
    case DataAsset::TutorialData:
      return {"TutorialData", &ReadAs<TutorialData>};
    case DataAsset::RaidScalingConfiguration:
      return {"RaidScalingConfiguration", &ReadAs<RaidScalingConfiguration>};
    case DataAsset::TolkColors:
      return {"TolkColors", &ReadAs<TolkColors>};
    case DataAsset::TrackingDataConfiguration:
      return {"TrackingDataConfiguration", &ReadAs<TrackingDataConfiguration>};
    case DataAsset::GuildIconsData:
      return {"GuildIconsData", &ReadAs<GuildIconsData>};
    case DataAsset::ExpData:
      return {"ExpDataSDef", &ReadAs<ExpDataSDef>};
    case DataAsset::RankingData:
      return {"RankingDataSDef", &ReadAs<RankingDataSDef>};
    case DataAsset::RankingRewardsData:
      return {"ProgressionRewardsDataSDef", &ReadAs<ProgressionRewardsDataSDef>};
    case DataAsset::GameTips:
      return {"TipsSystem", &ReadAs<TipsSystem>};
    // A form with a null reader tells ReadTyped to leave the asset alone.
    default:
      return {};
  }
}

}  // namespace

// Fills the asset's place in m_TypedAssets from its catalogue entry. Failure leaves the set-up
// running: a wrong type or a failed read is only logged.
void AddressableManager::ReadTyped(DataAsset asset, const std::string& address) {
  const TypedForm form = FormOf(asset);
  if (form.read == nullptr) return;
  const engine::CatalogueEntry* entry = GetEngine().Facility<engine::Assets>().GetCatalogue().Find(address);
  // An address the catalogue does not know is passed over without an error line.
  if (entry == nullptr) return;
  // The enumerator's number is the index, so m_TypedAssets needs a place for each asset that has a
  // form.
  std::shared_ptr<const void>& typed = m_TypedAssets[static_cast<std::size_t>(asset)];
  // Checked before reading, so that a record of another type gets an error naming both types. This
  // return leaves the place as it was, whereas a failed read below stores null in it.
  if (entry->type != form.type) {
    GameUtils::GameLog::LogError("Error when reading asset " + address + ": it is a " + entry->type +
                                     " record, not a " + std::string(form.type) + " record",
                                 true);
    return;
  }
  std::string error;
  typed = form.read(*entry, error);
  if (typed == nullptr) GameUtils::GameLog::LogError("Error when reading asset " + address + ": " + error, true);
}
