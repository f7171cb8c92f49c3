// Season, ranking and progression models: the season bodies of
// administration, the season reply (spelled differently: eloSegmentsReset,
// pveRewards), the progression road and the leaderboards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/json/tolk_date_json.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

// One entry of SeasonRequest::information; either text may be absent.
class SeasonInformationRequest {
 public:
  std::optional<std::string> name;
  std::optional<std::string> description;
};

// One row of the reset list: a range and the newELO that goes with it. The type does not enforce
// that start lies at or below end.
class SeasonELOSegmentResetRequest {
 public:
  int32_t start = 0;
  int32_t end = 0;
  int32_t newELO = 0;
};

// Used for both the ELO and the ranking rewards of SeasonRequest, so what start and end count
// depends on the list that holds the row. Chest and avatar are independent: a row may carry both,
// one or neither.
class SeasonSegmentRewardRequest {
 public:
  int32_t start = 0;
  int32_t end = 0;
  std::optional<std::string> chestId;
  std::optional<std::string> avatarId;
};

// Selected by league instead of a numeric range. A default-built row already says BRONZE, so a
// league left unset looks the same as BRONZE chosen on purpose.
class SeasonPVESegmentRewardRequest {
 public:
  Raid::League league = Raid::League::BRONZE;
  std::optional<std::string> chestId;
  std::optional<std::string> avatarId;
};

// Has the same fields as QuillmarChestResponse but is a type of its own, so a change to one has to
// be repeated in the other by hand.
class QuillmarChestRequest {
 public:
  std::optional<std::string> id;
  int32_t startELO = 0;
  int32_t intervalELO = 0;
  std::optional<std::vector<std::string>> chestUpgrades;
};

class ProgressionRewardRequest {
 public:
  int32_t elo = 0;
  // UNDEFINED marks a row whose type has not been set.
  Raid::ItemType itemType = Raid::ItemType::UNDEFINED;
  int32_t amount = 0;
  std::optional<std::string> id;
};

class SeasonRequest {
 public:
  int64_t startDate = 0;
  int64_t endDate = 0;
  int32_t number = 0;
  std::optional<std::string> rewardTitle;
  std::optional<std::string> rewardDescription;
  std::optional<std::string> rewardImage;
  // Several entries under string keys here, while SeasonResponse holds a single one.
  std::optional<Raid::OrderedDictionary<std::string, SeasonInformationRequest>> information;
  // The upper-case ELO and PVE spellings are also the JSON keys of this body; the reply's members
  // begin in lower case.
  std::optional<std::vector<SeasonELOSegmentResetRequest>> ELOSegmentsReset;
  std::optional<std::vector<SeasonSegmentRewardRequest>> ELOSegmentRewards;
  std::optional<std::vector<SeasonSegmentRewardRequest>> rankingSegmentRewards;
  std::optional<std::vector<SeasonPVESegmentRewardRequest>> PVERewards;
  std::optional<QuillmarChestRequest> quillmarChest;
  std::optional<std::vector<ProgressionRewardRequest>> progressionRewards;
};

class SeasonInformationResponse {
 public:
  std::optional<std::string> name;
  std::optional<std::string> description;
};

class SeasonELOSegmentResetResponse {
 public:
  int32_t start = 0;
  int32_t end = 0;
  int32_t newELO = 0;
};

class SeasonSegmentRewardResponse {
 public:
  int32_t start = 0;
  int32_t end = 0;
  std::optional<std::string> chestId;
  std::optional<std::string> avatarId;
};

class SeasonPVESegmentRewardResponse {
 public:
  Raid::League league = Raid::League::BRONZE;
  std::optional<std::string> chestId;
  std::optional<std::string> avatarId;
};

// Input of GetQuillmarChestIds, which reads all four fields.
class QuillmarChestResponse {
 public:
  std::optional<std::string> id;
  int32_t startELO = 0;
  // The default 0 means that no upgrade is ever added.
  int32_t intervalELO = 0;
  // Order matters: upgrades are taken from the front and start again after the last, so two
  // entries over three intervals give first, second, first.
  std::optional<std::vector<std::string>> chestUpgrades;
};

class ProgressionRewardResponse {
 public:
  int32_t elo = 0;
  Raid::ItemType itemType = Raid::ItemType::UNDEFINED;
  int32_t amount = 0;
  std::optional<std::string> id;
};

// Differs from SeasonRequest by more than spelling: it adds an id and the start and end dates, and
// its information is one record instead of a dictionary.
class SeasonResponse {
 public:
  int64_t startDate = 0;
  int64_t endDate = 0;
  std::optional<std::string> id;
  // A second form of the season bounds beside the integer startDate and endDate; nothing in this
  // type keeps the two pairs in step.
  std::optional<TolkDate> start;
  std::optional<TolkDate> end;
  int32_t number = 0;
  std::optional<std::string> rewardTitle;
  std::optional<std::string> rewardDescription;
  std::optional<std::string> rewardImage;
  std::optional<SeasonInformationResponse> information;
  std::optional<std::vector<SeasonELOSegmentResetResponse>> eloSegmentsReset;
  std::optional<std::vector<SeasonSegmentRewardResponse>> eloSegmentRewards;
  std::optional<std::vector<SeasonSegmentRewardResponse>> rankingSegmentRewards;
  std::optional<std::vector<SeasonPVESegmentRewardResponse>> pveRewards;
  std::optional<QuillmarChestResponse> quillmarChest;
  std::optional<std::vector<ProgressionRewardResponse>> progressionRewards;
};

// Unlike the season records, the ranking records carry the m_ prefix into their JSON keys.
class RankingPlayerResponse {
 public:
  std::optional<std::string> m_Id;
  std::optional<std::string> m_Username;
  int32_t m_ELO = 0;
};

// A leaderboard, best first; m_UpdatedTime in epoch milliseconds.
class RankingResponse {
 public:
  int64_t m_UpdatedTime = 0;
  // An entry may be null: it takes its place number and shows no row.
  std::optional<std::vector<std::optional<RankingPlayerResponse>>> m_Ranking;
};

// Each record above is declared here and bound to its field list by a RAID_JSON_RECORD in
// season_models_json.cpp. A new record needs both lines, and a new member needs its own visit
// there.
RAID_JSON_DECLARE(SeasonInformationRequest)
RAID_JSON_DECLARE(SeasonELOSegmentResetRequest)
RAID_JSON_DECLARE(SeasonSegmentRewardRequest)
RAID_JSON_DECLARE(SeasonPVESegmentRewardRequest)
RAID_JSON_DECLARE(QuillmarChestRequest)
RAID_JSON_DECLARE(ProgressionRewardRequest)
RAID_JSON_DECLARE(SeasonRequest)
RAID_JSON_DECLARE(SeasonInformationResponse)
RAID_JSON_DECLARE(SeasonELOSegmentResetResponse)
RAID_JSON_DECLARE(SeasonSegmentRewardResponse)
RAID_JSON_DECLARE(SeasonPVESegmentRewardResponse)
RAID_JSON_DECLARE(QuillmarChestResponse)
RAID_JSON_DECLARE(ProgressionRewardResponse)
RAID_JSON_DECLARE(SeasonResponse)
RAID_JSON_DECLARE(RankingPlayerResponse)
RAID_JSON_DECLARE(RankingResponse)

}  // namespace Model
