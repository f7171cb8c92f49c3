// Models of an online match: the round input the client posts, the round
// actions it receives with their seeds, the current match, the queue entry,
// emotes sent, and the outcome with its rewards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/player/player_data.h"
#include "model/player/player_records.h"
#include "sim/json/json_declare.h"
#include "sim/match/replay.h"
#include "sim/records/asset_id.h"
#include "sim/records/enums.h"
#include "sim/records/match_data.h"
#include "sim/records/owned_items.h"

namespace Model {

// The player's actions of a round, the scores in the match's player order.
class AddRoundInputRequest {
 public:
  int32_t m_Round = -1;
  int32_t m_Score1 = 0;
  int32_t m_Score2 = 0;
  std::optional<Raid::ServerActions> m_Actions;
};

class RoundActionResponse {
 public:
  int32_t m_Round = 0;
  std::optional<std::vector<int32_t>> m_RandomSeeds;
  std::optional<Raid::ServerRoundActions> m_RoundActions;
};

class MatchResponse {
 public:
  std::optional<Raid::MatchData> m_MatchData;
  std::optional<Raid::Replay> m_Replay;
};

class QueueResponse {
 public:
  std::optional<std::string> id;
};

class EmoteRequest {
 public:
  std::optional<Raid::AssetId> emoteId;
};

// Changes to the account after a match; m_PlayerData may be null.
class PlayerOutcome {
 public:
  int32_t m_DeltaGold = 0;
  int32_t m_DeltaScore = 0;
  int32_t m_DeltaELO = 0;
  int32_t m_ELO = 0;
  int32_t m_StageProgress = 0;
  int32_t m_ExperienceGained = 0;
  std::optional<PlayerData> m_PlayerData;
};

// The rewards of a match.
class MatchReward {
 public:
  std::optional<std::vector<PlayerChest>> m_Chests;
  int32_t m_SoftCurrency = 0;
};

// The match outcome; the expected checksum and scores are informational.
class ValidateResponse {
 public:
  int32_t m_ChecksumExpected = 0;
  int32_t m_ScorePlayer1Expected = 0;
  int32_t m_ScorePlayer2Expected = 0;
  Raid::SimulationType m_MatchType = Raid::SimulationType::UNDEFINED;
  Raid::MatchResult m_MatchResult = Raid::MatchResult::VICTORY;
  std::optional<PlayerOutcome> m_PlayerOutcome;
  std::optional<MatchReward> m_Reward;
  std::optional<std::vector<Raid::SkinInstanceData>> m_Heroes;
  std::optional<std::vector<Raid::SkillInstanceData>> m_Skills;
};

RAID_JSON_DECLARE(AddRoundInputRequest)
RAID_JSON_DECLARE(RoundActionResponse)
RAID_JSON_DECLARE(MatchResponse)
RAID_JSON_DECLARE(QueueResponse)
RAID_JSON_DECLARE(EmoteRequest)
RAID_JSON_DECLARE(PlayerOutcome)
RAID_JSON_DECLARE(MatchReward)
RAID_JSON_DECLARE(ValidateResponse)

}  // namespace Model
