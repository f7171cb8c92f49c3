/*
 * Pairs each data table type with a type name and the function that builds it, so that an `Assets`
 * object can load these tables as typed records.
 */
#include "content/tables/table_readers.h"

#include "content/defs/def_reader.h"
#include "content/defs/shop_item_def.h"
#include "content/tables/exp_data.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"
#include "content/tables/tips_system.h"

void RegisterTableReaders(engine::Assets& assets) {
  using DefReading::ReadRecord;
  assets.RegisterReader<RankingDataSDef>("RankingDataSDef", &ReadRecord<RankingDataSDef>);
  assets.RegisterReader<ExpDataSDef>("ExpDataSDef", &ReadRecord<ExpDataSDef>);
  assets.RegisterReader<ProgressionRewardsDataSDef>("ProgressionRewardsDataSDef",
                                                    &ReadRecord<ProgressionRewardsDataSDef>);
  assets.RegisterReader<TipsSystem>("TipsSystem", &ReadRecord<TipsSystem>);
  assets.RegisterReader<DialogueData>("DialogueData", &ReadRecord<DialogueData>);
  // Shop items are definitions rather than plain records, so they go through the definition reader
  // instead of `ReadRecord`.
  DefReading::RegisterDefReader<ShopItemDef>(assets, "ShopItemDef");
}
