// Bodies and replies of the tournament calls: the definition an
// administrator creates (camel case), the list reply (m_ prefixed), a
// player's standing and the end-of-tournament rewards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/json/enum_keyed_map.h"
#include "model/json/tolk_date_json.h"
#include "model/player/player_records.h"
#include "sim/json/json_declare.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

// Keys the texts of a TournamentRequest. The numbers are written out, so a new language can be
// added without shifting the existing ones.
enum class LanguageCode : int32_t { ES = 0, EN = 1, PT = 2, FR = 3 };

// The texts in one language. Its members carry the m_ prefix, unlike those of the request that
// contains it.
class TournamentInformationRequest {
 public:
  std::optional<std::string> m_Name;
  std::optional<std::string> m_Summary;
  std::optional<std::string> m_Description;
};

// One span of ranking positions and the chest items it earns. The reply counterpart holds the same
// data in m_ prefixed members.
class RankingSegmentRewardRequest {
 public:
  int32_t start = 0;
  int32_t end = 0;
  // A null list and an empty one are different values here, as for the other optional lists in
  // these classes.
  std::optional<std::vector<PlayerChest::Item>> rewards;
};

class ParticipationRewardsRequest {
 public:
  std::optional<std::string> chestId;
};

// Each member has a counterpart in TournamentResponse, but not always of the same type, so a
// change to one class should be checked against the other.
class TournamentRequest {
 public:
  int64_t startDate = 0;
  int64_t endDate = 0;
  int32_t level = 0;
  std::optional<std::string> raidId;
  bool tolkIdRequired = false;
  bool elixirIdRequired = false;
  bool validateOwnership = false;
  bool isWeb3 = false;
  // Holds the texts for several languages at once, one entry per LanguageCode, whereas a reply
  // carries a single set.
  std::optional<EnumKeyedMap<LanguageCode, TournamentInformationRequest>> information;
  int32_t rankingSize = 0;
  int32_t displayRankingSize = 0;
  std::optional<ParticipationRewardsRequest> participationRewards;
  std::optional<std::vector<RankingSegmentRewardRequest>> rankingRewards;
};

class TournamentInformationResponse {
 public:
  std::optional<std::string> m_Name;
  std::optional<std::string> m_Summary;
  std::optional<std::string> m_Description;
};

class RankingSegmentRewardResponse {
 public:
  int32_t m_Start = 0;
  int32_t m_End = 0;
  std::optional<std::vector<PlayerChest::Item>> m_Rewards;
};

class ParticipationRewardsResponse {
 public:
  std::optional<std::string> m_ChestId;
};

// The list form of a tournament. Unlike the request, it gives each date twice: as a 64-bit number
// and as an optional TolkDate that may be null.
class TournamentResponse {
 public:
  int64_t m_StartDate = 0;
  int64_t m_EndDate = 0;
  std::optional<TolkDate> m_Start;
  std::optional<TolkDate> m_End;
  int32_t m_Level = 0;
  std::optional<std::string> m_RaidId;
  bool m_TolkIdRequired = false;
  bool m_ElixirIdRequired = false;
  bool m_ValidateOwnership = false;
  bool m_IsWeb3 = false;
  // A single set of texts with no language key, so the reader cannot tell from this class which
  // language it received.
  std::optional<TournamentInformationResponse> m_Information;
  int32_t m_RankingSize = 0;
  int32_t m_DisplayRankingSize = 0;
  std::optional<ParticipationRewardsResponse> m_ParticipationRewards;
  std::optional<std::vector<RankingSegmentRewardResponse>> m_RankingRewards;
};

// A player's standing in one tournament: rating, matches and level, with the selected heroes and
// their equipment.
class TournamentPlayerResponse {
 public:
  int32_t m_ELO = 0;
  int32_t m_MatchesPlayed = 0;
  int32_t m_Level = 0;
  std::optional<std::vector<std::string>> m_SelectedHeroes;
  // Maps one string key to a list of strings, and the dictionary type keeps the entries in order.
  std::optional<Raid::OrderedDictionary<std::string, std::vector<std::string>>> m_HeroEquipments;
};

// rankingPosition is null when unranked.
class TournamentRewardsResponse {
 public:
  std::optional<TournamentInformationResponse> information;
  std::optional<int32_t> rankingPosition;
  std::optional<std::vector<PlayerChest>> chests;
};

RAID_JSON_DECLARE(TournamentInformationRequest)
RAID_JSON_DECLARE(RankingSegmentRewardRequest)
RAID_JSON_DECLARE(ParticipationRewardsRequest)
RAID_JSON_DECLARE(TournamentRequest)
RAID_JSON_DECLARE(TournamentInformationResponse)
RAID_JSON_DECLARE(RankingSegmentRewardResponse)
RAID_JSON_DECLARE(ParticipationRewardsResponse)
RAID_JSON_DECLARE(TournamentResponse)
RAID_JSON_DECLARE(TournamentPlayerResponse)
RAID_JSON_DECLARE(TournamentRewardsResponse)

}  // namespace Model
