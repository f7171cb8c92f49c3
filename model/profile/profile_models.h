// Models of the calls that fetch the whole account and change single parts
// of it: account flags and tutorial steps, avatar, equipped emotes, hero
// level-ups, chest claims, mints, communities and logged events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/json/enum_keyed_map.h"
#include "model/player/hero_id.h"
#include "model/player/player_data.h"
#include "model/player/player_records.h"
#include "sim/json/json_declare.h"
#include "sim/records/asset_id.h"
#include "sim/records/owned_items.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

// The whole account; m_Ban is the unban time in epoch seconds, 0 when the
// account is not banned.
class GetPlayerDataResponse {
 public:
  int64_t m_Ban = 0;
  bool m_NewDay = false;
  bool m_NewWeek = false;
  bool m_NewSeason = false;
  bool m_SeasonReward = false;
  bool m_MissingData = false;
  std::optional<PlayerData> m_Playerdata;
};

// An account flag mask, with the device's battery level from 0 to 1 (-1 when
// unknown).
class PlayerFlagRequest {
 public:
  int32_t flag = 0;
  float batteryLevel = -1;
};

class TutorialPlayerFlagRequest : public PlayerFlagRequest {
 public:
  int32_t skulls = 0;
  std::optional<int32_t> elo;
  bool tutorialCompleted = false;
};

class TutorialPlayerFlagResponse {
 public:
  int32_t deltaSkulls = 0;
  int32_t deltaElo = 0;
  std::optional<std::vector<PlayerChest>> chests;
  std::optional<PlayerData> player;
};

class AvatarRequest {
 public:
  std::optional<std::string> avatarId;
};

class UpdateAvatarRequest {
 public:
  std::optional<std::string> avatarId;
};

class AvatarResponse {
 public:
  std::optional<std::string> avatarId;
};

class EmotesSetupRequest {
 public:
  std::optional<std::vector<Raid::AssetId>> emotesIds;
};

// The level asked for is the hero's current level + 1.
class LevelUpHeroRequest {
 public:
  std::optional<HeroId> heroId;
  int32_t lvl = 0;
};

class HeroUpdateResponse {
 public:
  std::optional<Raid::SkinInstanceData> hero;
  int32_t fragments = 0;
  int32_t softCurrency = 0;
  int32_t experience = 0;
};

class ClaimPlayerChestRequest {
 public:
  std::optional<PlayerChest> m_PlayerChest;
};

class MintResponse {
 public:
  std::optional<std::string> mintId;
  std::optional<std::string> inGameId;
};

class MintPriceResponse {
 public:
  std::optional<Raid::OrderedDictionary<std::string, int32_t>> kruPrices;
};

class FlagNFTsRequest {
 public:
  std::optional<EnumKeyedMap<Raid::CollectibleKind, std::vector<std::string>>> tokenFlags;
};

class TokensSeenRequest {
 public:
  std::optional<EnumKeyedMap<Raid::CollectibleKind, std::vector<std::string>>> seenTokens;
};

class CommunityRequest {
 public:
  std::optional<std::string> name;
  std::optional<std::string> code;
  std::optional<std::string> avatarId;
};

class CommunityResponse {
 public:
  std::optional<std::string> name;
  std::optional<std::string> code;
  std::optional<std::string> avatarId;
};

// A logged event: its family, the event, its parameters and the time in
// epoch milliseconds.
class LogEventRequest {
 public:
  std::optional<std::string> type;
  std::optional<std::string> content;
  std::optional<Raid::OrderedDictionary<std::string, std::string>> parameters;
  int64_t time = 0;
};

RAID_JSON_DECLARE(GetPlayerDataResponse)
RAID_JSON_DECLARE(PlayerFlagRequest)
RAID_JSON_DECLARE(TutorialPlayerFlagRequest)
RAID_JSON_DECLARE(TutorialPlayerFlagResponse)
RAID_JSON_DECLARE(AvatarRequest)
RAID_JSON_DECLARE(UpdateAvatarRequest)
RAID_JSON_DECLARE(AvatarResponse)
RAID_JSON_DECLARE(EmotesSetupRequest)
RAID_JSON_DECLARE(LevelUpHeroRequest)
RAID_JSON_DECLARE(HeroUpdateResponse)
RAID_JSON_DECLARE(ClaimPlayerChestRequest)
RAID_JSON_DECLARE(MintResponse)
RAID_JSON_DECLARE(MintPriceResponse)
RAID_JSON_DECLARE(FlagNFTsRequest)
RAID_JSON_DECLARE(TokensSeenRequest)
RAID_JSON_DECLARE(CommunityRequest)
RAID_JSON_DECLARE(CommunityResponse)
RAID_JSON_DECLARE(LogEventRequest)

}  // namespace Model
