// `MatchInstanceData`: the backend's document of one online match: its
// configuration and replay, the round reached, the result, each player's
// state towards the rewards, a disconnection deadline and the simulator
// board as bytes. Its result record is the client's summary of how an online
// match ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/documents/instance_data.h"
#include "model/json/byte_array.h"
#include "sim/json/json_declare.h"
#include "sim/match/replay.h"
#include "sim/records/enums.h"
#include "sim/records/match_data.h"

namespace Model {

// How a match ended; the simulator's end state by another name.
using MatchEndState = Raid::EndState;

class MatchInstanceData : public InstanceData {
 public:
  enum class PlayerMatchState : int32_t { UNDEFINED = 0, READY = 1, CLAIMED = 2, EXTRA_CHEST = 3 };

  // The grace a new match gives before a disconnection counts.
  static constexpr int64_t kDisconnectionGraceMs = 100'000;

  struct SimReplay {
    SimReplay() = default;
    SimReplay(std::optional<Raid::MatchData> matchData, std::optional<Raid::Replay> replay)
        : m_MatchData(std::move(matchData)), m_Replay(std::move(replay)) {}
    std::optional<Raid::MatchData> m_MatchData;
    std::optional<Raid::Replay> m_Replay;
  };

  class MatchResult {
   public:
    struct PlayerResult {
      int32_t m_Score = 0;
      int32_t m_Skulls = 0;
    };

    MatchEndState m_EndState = MatchEndState::UNDEFINED;
    bool m_Player1 = true;
    int32_t m_Checksum = 0;
    int32_t m_EndStage = 0;
    // Null, not empty, when the board had no loot chests.
    std::optional<std::vector<std::string>> m_LootChestIds;
    std::optional<std::vector<PlayerResult>> m_PlayersResult;
  };

  // Disconnection deadline 100 seconds after now on the device's UTC clock.
  MatchInstanceData();

  int64_t m_InitialDisconnectTime = 0;
  std::optional<std::string> m_Date;
  int64_t m_CloseTime = 0;
  std::optional<Raid::MatchData> m_MatchData = Raid::MatchData();
  std::optional<Raid::Replay> m_Replay;
  int32_t m_Round = 0;
  bool m_Complete = false;
  std::optional<MatchResult> m_MatchResult;
  PlayerMatchState m_Player1State = PlayerMatchState::UNDEFINED;
  PlayerMatchState m_Player2State = PlayerMatchState::UNDEFINED;
  int64_t m_DisconnectionTime = 0;
  std::optional<ByteArray> m_SimBoard;
};

RAID_JSON_DECLARE(MatchInstanceData::SimReplay)
RAID_JSON_DECLARE(MatchInstanceData::MatchResult::PlayerResult)
RAID_JSON_DECLARE(MatchInstanceData::MatchResult)
RAID_JSON_DECLARE(MatchInstanceData)

}  // namespace Model
