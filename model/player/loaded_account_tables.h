// `LoadedAccountTables`: the account's progression tables answered from the
// definition database's loaded experience table, arena road and ladder.
// The start-up fills the account-tables slot with it once the definitions
// are in; the conversions are free functions so that they can be checked on
// tables built in place.
#pragma once

#include "model/player/account_tables.h"

class ExpData;
class ProgressionRewardsDataSDef;

namespace Model {

AccountLevelTable ToAccountLevelTable(const ExpData& experience);
std::vector<ProgressionRoadArena> ToRoadArenas(const ProgressionRewardsDataSDef& road);

class LoadedAccountTables : public AccountTables {
 public:
  std::optional<AccountLevelTable> GetAccountLevels() const override;
  std::vector<ProgressionRoadArena> GetArenas() const override;
  int32_t GetQuillmarLeagueElo() const override;
};

}  // namespace Model
