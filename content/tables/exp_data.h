// `ExpDataSDef`: how much cumulative account experience finishes each
// account level. Row r of the level table belongs to level r + 1; the
// highest level (one more than the rows) has no threshold. The per-league
// raid rows and the level rewards travel with the table as plain data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class ExpInfoByLevel {
 public:
  // Cumulative experience at which this row's level is finished.
  int32_t m_Experience = 0;
  std::string m_RewardChestId;
  int32_t m_SoftCurrencyAmount = 0;
  int32_t m_HardCurrencyAmount = 0;
  std::string m_SkinID;
};
CONTENT_JSON_DECLARE(ExpInfoByLevel)

class ExpInfoByLeague {
 public:
  Raid::League m_League = Raid::League::BRONZE;
  int32_t m_Experience = 0;
};
CONTENT_JSON_DECLARE(ExpInfoByLeague)

class ExpData {
 public:
  std::vector<ExpInfoByLevel> m_AccountLevelExpTable;
  std::vector<ExpInfoByLeague> m_RaidExpTable;

  // The threshold that finishes `level`: 0 below level 1. A level past the
  // table (callers compare with GetMaxAccountLevel first) gives the last
  // threshold, or 0 for an empty table, with one journal warning.
  int32_t GetAccountLevelExperience(int32_t level) const;
  // The number of level rows plus one.
  int32_t GetMaxAccountLevel() const;
};
CONTENT_JSON_DECLARE(ExpData)

class ExpDataSDef {
 public:
  ExpData m_ExpData;
};
CONTENT_JSON_DECLARE(ExpDataSDef)
