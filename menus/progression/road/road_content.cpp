/*
 * Gives the road screens their content definitions and season data, turning anything absent into
 * null, an empty list or an empty optional that callers must test for. The three finders go
 * through one template, which reports an unknown id and still returns null. Season rewards are
 * copied out of the server's type into the road's own, while arenas and the chest record are
 * handed out by reference or pointer and stay owned elsewhere.
 */
#include "menus/progression/road/road_content.h"

#include <cctype>

#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "sim/values/ordered_dictionary.h"

namespace menus::road {

namespace {

// The lookup comes in as a pointer to member, so each definition type shares the same empty-id
// check and error line.
template <class D>
const D* Find(const D* (GameDataLookup::*find)(const std::string&) const, const std::string& id) {
  // An empty id means no definition was asked for: null comes back without an error line.
  if (id.empty()) return nullptr;
  const D* found = (GameUtils::GameData().*find)(id);
  if (found == nullptr) ReportMissingDefinition(id);
  return found;
}

}  // namespace

void ReportMissingDefinition(const std::string& id) {
  GameUtils::GameLog::LogError("The progression road names no definition '" + id + "'", false);
}

const ChestDef* FindChest(const std::string& id) { return Find(&GameDataLookup::FindChestById, id); }
const HeroDef* FindHero(const std::string& id) { return Find(&GameDataLookup::FindHeroById, id); }
const HeroVariantDef* FindVariant(const std::string& id) { return Find(&GameDataLookup::FindHeroVariantById, id); }

std::string RewardTrackPicture(const HeroVariantDef& skin) {
  return !skin.m_RewardTrackSpriteRef.empty() ? skin.m_RewardTrackSpriteRef : skin.m_ImageRef;
}

const std::vector<Arena>& Arenas() {
  // The function returns a reference, so the empty fallback has to outlive the call; a plain local
  // would dangle.
  static const std::vector<Arena> kNone;
  const ProgressionRewardsDataSDef* table = GameUtils::GameData().GetProgressionRewardsData();
  return table != nullptr ? table->m_Arenas : kNone;
}

std::optional<std::vector<ProgressionReward>> SeasonRewards(const net::ServerDataManager* server) {
  // Absent differs from empty: a season without rewards still gives a list, with nothing in it.
  if (server == nullptr || server->m_CurrentSeason == nullptr) return std::nullopt;
  std::vector<ProgressionReward> rewards;
  for (const net::ProgressionReward& reward : server->m_SeasonalRewards) {
    // A reward without an id gets "", which the finders above take as no definition and do not
    // report.
    rewards.push_back({reward.m_ELO, reward.m_ItemType, reward.m_Id.value_or(""), reward.m_Amount});
  }
  return rewards;
}

const Model::QuillmarChestResponse* QuillmarChest(const net::ServerDataManager* server) {
  return server != nullptr ? server->m_QuillmarChest.get() : nullptr;
}

std::string Upper(std::string text) {
  // std::toupper is undefined for negative values, hence the cast to unsigned char first. It works
  // byte by byte, so multi-byte characters are not converted as units.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// 1250 becomes "1250<sprite name=trophy_icon>", so the label showing it needs rich text switched
// on.
std::string Trophies(std::int32_t value) { return std::to_string(value) + kTrophyIcon; }

}  // namespace menus::road
