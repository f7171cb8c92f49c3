// What the road screens read of the content and the season: definitions by
// id without throwing (absent, after one error line, for an unknown id),
// the road's arenas with the season's rewards, the top-league threshold,
// and the small text helpers the road's captions share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/progression_rewards.h"

class ChestDef;
class HeroDef;
class HeroVariantDef;

namespace Model {
class QuillmarChestResponse;
}

namespace net {
class ServerDataManager;
}

namespace menus::road {

const ChestDef* FindChest(const std::string& id);
const HeroDef* FindHero(const std::string& id);
const HeroVariantDef* FindVariant(const std::string& id);

// The error line of a road reward whose id names no loaded definition.
void ReportMissingDefinition(const std::string& id);

// The skin's road picture, else its own picture.
std::string RewardTrackPicture(const HeroVariantDef& skin);

// The road table's arenas; empty without a loaded table.
const std::vector<Arena>& Arenas();
// The season's road rewards in `server`'s data; absent until the season
// data is in.
std::optional<std::vector<ProgressionReward>> SeasonRewards(const net::ServerDataManager* server);
// The season's Quillmar chest record; null when the season has none.
const Model::QuillmarChestResponse* QuillmarChest(const net::ServerDataManager* server);

std::string Upper(std::string text);
// The trophy count with its icon.
std::string Trophies(std::int32_t value);

inline constexpr const char* kTrophyIcon = "<sprite name=trophy_icon>";

}  // namespace menus::road
