// `AccountTables`: the data tables the account's progression reads: the
// cumulative experience that finishes each account level, the arena road
// with its rewards by ELO, and the ELO at which the top league starts. The
// holder of the loaded tables fills the slot (see player_services.h); an
// empty slot gives no tables, so levels and road rewards do not move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/records/enums.h"

namespace Model {

// One reward of the progression road, reached at a trophy count.
struct ProgressionRoadReward {
  int32_t m_ELO = 0;
  Raid::ItemType m_ItemType = Raid::ItemType::UNDEFINED;
  std::optional<std::string> m_Id;
  int32_t m_Amount = 0;
};

// One arena of the road: where it starts and its rewards, ascending by ELO.
struct ProgressionRoadArena {
  int32_t m_StartingELO = 0;
  std::vector<ProgressionRoadReward> m_Rewards;
};

// Threshold r finishes level r + 1; the highest level has none.
struct AccountLevelTable {
  std::vector<int32_t> m_Thresholds;

  int32_t GetMaxAccountLevel() const { return static_cast<int32_t>(m_Thresholds.size()) + 1; }
  // 0 below level 1; past the table the last threshold, so that a level
  // the table does not reach never reads outside it.
  int32_t GetAccountLevelExperience(int32_t level) const {
    if (level < 1 || m_Thresholds.empty()) return 0;
    const std::size_t row = static_cast<std::size_t>(level - 1);
    return row < m_Thresholds.size() ? m_Thresholds[row] : m_Thresholds.back();
  }
};

class AccountTables {
 public:
  virtual ~AccountTables() = default;

  // Absent while the table is not loaded.
  virtual std::optional<AccountLevelTable> GetAccountLevels() const = 0;
  // The arenas in road order; empty while the table is not loaded.
  virtual std::vector<ProgressionRoadArena> GetArenas() const = 0;
  // -1 when the ranking table is not loaded.
  virtual int32_t GetQuillmarLeagueElo() const = 0;
};

}  // namespace Model
