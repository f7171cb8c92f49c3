// Documents of the rankings: a PvE ranking batch with its players, the
// global ranking table and a player's match history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/documents/instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"

namespace Model {

// A new batch has a null player list, unlike the two documents below, whose lists exist from
// construction.
class BatchInstanceData : public InstanceData {
 public:
  struct BatchPlayerEntry {
    BatchPlayerEntry() = default;
    BatchPlayerEntry(std::optional<std::string> id, std::optional<std::string> username, int32_t score,
                     int32_t raidTickets)
        : m_Id(std::move(id)), m_Username(std::move(username)), m_Score(score), m_RaidTickets(raidTickets) {}
    friend bool operator==(const BatchPlayerEntry&, const BatchPlayerEntry&) = default;

    std::optional<std::string> m_Id;
    std::optional<std::string> m_Username;
    int32_t m_Score = 0;
    int32_t m_RaidTickets = 0;
  };

  // The defaulted comparison covers the InstanceData base as well as the members here, and
  // compares the two percentages exactly.
  friend bool operator==(const BatchInstanceData&, const BatchInstanceData&) = default;

  Raid::League m_League = Raid::League::BRONZE;
  Raid::Division m_Division = Raid::Division::IV;
  float m_PromotePercentage = 0;
  float m_DemotePercentage = 0;
  // Stored separately from m_Players and not derived from it, so changing the list does not update
  // this number.
  int32_t m_NumPlayers = 0;
  std::optional<std::vector<BatchPlayerEntry>> m_Players;
};

// Places are positions in a vector, and an unfilled place is a null element instead of a missing
// one.
class RankingInstanceData : public InstanceData {
 public:
  struct PlayerRankingData {
    PlayerRankingData() = default;
    PlayerRankingData(std::optional<std::string> id, std::optional<std::string> username, int32_t elo)
        : m_Id(std::move(id)), m_Username(std::move(username)), m_ELO(elo) {}
    friend bool operator==(const PlayerRankingData&, const PlayerRankingData&) = default;

    std::optional<std::string> m_Id;
    std::optional<std::string> m_Username;
    int32_t m_ELO = 0;
  };

  // Sets the size at construction only; the vector can be resized or replaced afterwards, so loops
  // should use its actual size.
  static constexpr std::size_t kSlots = 100;

  // A new table has its hundred places, all empty.
  RankingInstanceData() : m_Ranking(kSlots) {}
  friend bool operator==(const RankingInstanceData&, const RankingInstanceData&) = default;

  // Test each element before reading it: a new table has size 100 but holds no players, so size()
  // does not tell how many are ranked.
  std::vector<std::optional<PlayerRankingData>> m_Ranking;
};

class HistoryInstanceData : public InstanceData {
 public:
  struct MatchHistory {
    // The document's own defaulted comparison needs this one, because comparing two vectors
    // compares their elements.
    friend bool operator==(const MatchHistory&, const MatchHistory&) = default;
    int64_t m_Timestamp = 0;
    std::optional<std::string> m_MatchId;
  };

  friend bool operator==(const HistoryInstanceData&, const HistoryInstanceData&) = default;

  // Starts empty and is never null, so it can be walked without a test. Nothing in this type keeps
  // the matches sorted by time.
  std::vector<MatchHistory> m_Matches;
};

RAID_JSON_DECLARE(BatchInstanceData::BatchPlayerEntry)
RAID_JSON_DECLARE(BatchInstanceData)
RAID_JSON_DECLARE(RankingInstanceData::PlayerRankingData)
RAID_JSON_DECLARE(RankingInstanceData)
RAID_JSON_DECLARE(HistoryInstanceData::MatchHistory)
RAID_JSON_DECLARE(HistoryInstanceData)

}  // namespace Model
