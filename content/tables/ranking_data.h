// `RankingDataSDef`: the ladder that turns a player's ELO into a league and
// a division, and tells at which ELO each league begins. The rows ascend by
// `m_ELO`; the top league begins at the last row's threshold.
#pragma once

#include <cstdint>
#include <vector>

#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class RankingData {
 public:
  friend bool operator==(const RankingData&, const RankingData&) = default;

  // Lowest ELO of the band.
  int32_t m_ELO = 0;
  // Carried with the row; no look-up reads these three.
  int32_t m_Arena = 0;
  Raid::League m_League = Raid::League::BRONZE;
  Raid::Division m_Division = Raid::Division::NONE;
  int32_t m_HardCurrencyReward = 0;
  int32_t m_SoftCurrencyReward = 0;
};
CONTENT_JSON_DECLARE(RankingData)

class RankingDataSDef {
 public:
  std::vector<RankingData> m_RankingData;

  // The band that starts at or below the ELO and ends above it; at or above
  // the last row's threshold (and for a table of fewer than two rows) the
  // top league without a division. An ELO below row 0 still gives row 0.
  void GetLeagueAndDivision(int32_t elo, Raid::League& league, Raid::Division& division) const;
  // `m_ELO` of the first row of the league; -1 when no row has it.
  int32_t GetLeagueStartingElo(Raid::League league) const;
};
CONTENT_JSON_DECLARE(RankingDataSDef)
