/*
 * Translates popup kinds and scenes to and from their names by searching two constant tables from
 * the front. The kind table serves both directions as well as the list of all kinds, so one row
 * per kind keeps them in agreement. Unknown input is no error: a name without a row gives an
 * absent value, and a kind without a row gives its number as text.
 */
#include "ui/popups/popup_kind.h"

#include <array>
#include <utility>

namespace ui {

namespace {

// A new enumerator needs a row here too: without one it has no name, cannot be found by name and
// is missing from `AllPopupKinds`. Rows stay in number order, because that list is not sorted
// afterwards.
constexpr std::pair<PopupKind, std::string_view> kKinds[] = {
    {PopupKind::UNDEFINED, "UNDEFINED"},
    {PopupKind::RAID_ATTACK, "RAID_ATTACK"},
    {PopupKind::CLAIM_REWARDS, "CLAIM_REWARDS"},
    {PopupKind::PURCHASE_NFT, "PURCHASE_NFT"},
    {PopupKind::CONFIRMATION, "CONFIRMATION"},
    {PopupKind::SETTINGS, "SETTINGS"},
    {PopupKind::LOADING, "LOADING"},
    {PopupKind::SETTINGS_BASE, "SETTINGS_BASE"},
    {PopupKind::PURCHASE_SHOP_ITEM, "PURCHASE_SHOP_ITEM"},
    {PopupKind::END_OF_SEASON, "END_OF_SEASON"},
    {PopupKind::LOOT_ITEM_DETAILS, "LOOT_ITEM_DETAILS"},
    {PopupKind::NEWS, "NEWS"},
    {PopupKind::CHARACTER_SELECTION, "CHARACTER_SELECTION"},
    {PopupKind::CHARACTER_DETAILS, "CHARACTER_DETAILS"},
    {PopupKind::CHOOSE_PLAY_MODE, "CHOOSE_PLAY_MODE"},
    {PopupKind::BLOCKER, "BLOCKER"},
    {PopupKind::RANKING, "RANKING"},
    {PopupKind::RANKING_PVE, "RANKING_PVE"},
    {PopupKind::RANKING_PVP, "RANKING_PVP"},
    {PopupKind::EMOTE_DETAILS, "EMOTE_DETAILS"},
    {PopupKind::MASTERY_SLOT, "MASTERY_SLOT"},
    {PopupKind::SEARCHING_MATCH, "SEARCHING_MATCH"},
    {PopupKind::DAILY_REWARDS, "DAILY_REWARDS"},
    {PopupKind::INFO, "INFO"},
    {PopupKind::RAID_ENTRY, "RAID_ENTRY"},
    {PopupKind::RAID_INFO, "RAID_INFO"},
    {PopupKind::INPUT_ASKER, "INPUT_ASKER"},
    {PopupKind::HERO_UNLOCKED, "HERO_UNLOCKED"},
    {PopupKind::SHOP_SKIN_PREVIEW, "SHOP_SKIN_PREVIEW"},
    {PopupKind::ITEM_DETAILS, "ITEM_DETAILS"},
    {PopupKind::PROFILE, "PROFILE"},
    {PopupKind::RANKING_INFO, "RANKING_INFO"},
    {PopupKind::CREATE_GUILD, "CREATE_GUILD"},
    {PopupKind::PROGRESSION_REWARDS, "PROGRESSION_REWARDS"},
    {PopupKind::BATTLEPASS, "BATTLEPASS"},
    {PopupKind::ARENA_UNLOCKED, "ARENA_UNLOCKED"},
    {PopupKind::PENALIZED, "PENALIZED"},
    {PopupKind::EVENT_INFO, "EVENT_INFO"},
    {PopupKind::RANKING_TOURNAMENT, "RANKING_TOURNAMENT"},
    {PopupKind::SKILL_DETAILS, "SKILL_DETAILS"},
    {PopupKind::GAMEPLAY_SERVER_ERROR, "GAMEPLAY_SERVER_ERROR"},
    {PopupKind::RECONNECTING, "RECONNECTING"},
    {PopupKind::REWARDS, "REWARDS"},
    {PopupKind::CHANGE_NICKNAME, "CHANGE_NICKNAME"},
    {PopupKind::PATCH_NOTES, "PATCH_NOTES"},
    {PopupKind::RATE_US, "RATE_US"},
    {PopupKind::ACCOUNT, "ACCOUNT"},
    {PopupKind::ASK_CODE, "ASK_CODE"},
    {PopupKind::WALLET, "WALLET"},
    {PopupKind::QUESTS, "QUESTS"},
    {PopupKind::END_SEASON, "END_SEASON"},
    {PopupKind::QUILLMAR_ROAD, "QUILLMAR_ROAD"},
    {PopupKind::PERK_DETAILS, "PERK_DETAILS"},
    {PopupKind::MARKET_NOTIFICATION, "MARKET_NOTIFICATION"},
    {PopupKind::GENERIC_INFO, "GENERIC_INFO"},
    {PopupKind::END_MATCH_PVP, "END_MATCH_PVP"},
    {PopupKind::END_MATCH_PVE, "END_MATCH_PVE"},
    {PopupKind::TOLKID_REWARD, "TOLKID_REWARD"},
    {PopupKind::PURCHASE_BATTLEPASS, "PURCHASE_BATTLEPASS"},
};

// Read in one direction only, from name to scene.
constexpr std::pair<PopupScene, std::string_view> kScenes[] = {
    {PopupScene::UNDEFINED, "UNDEFINED"},
    {PopupScene::MENUS, "MENUS"},
    {PopupScene::GAMEPLAY, "GAMEPLAY"},
    {PopupScene::TREASURE_ROOM, "TREASURE_ROOM"},
    {PopupScene::PERSISTENT_SCENE, "PERSISTENT_SCENE"},
    {PopupScene::CHARACTER_VIEWER, "CHARACTER_VIEWER"},
    {PopupScene::LOGIN_SCENE, "LOGIN_SCENE"},
};

}  // namespace

std::string PopupKindName(PopupKind kind) {
  for (const auto& [k, name] : kKinds)
    if (k == kind) return std::string(name);
  // Reached for the gaps in the numbering: a value of 3 gives "3". `PopupKindFromName` does not
  // read such a number back.
  return std::to_string(static_cast<std::int32_t>(kind));
}

// The match is exact, case included: "confirmation" finds nothing. "UNDEFINED" has a row and so
// gives `UNDEFINED`, not an absent value.
std::optional<PopupKind> PopupKindFromName(std::string_view name) {
  for (const auto& [k, n] : kKinds)
    if (n == name) return k;
  return std::nullopt;
}

std::vector<PopupKind> AllPopupKinds() {
  std::vector<PopupKind> kinds;
  // Copies the table's order and leaves out only the placeholder.
  for (const auto& [k, name] : kKinds)
    if (k != PopupKind::UNDEFINED) kinds.push_back(k);
  return kinds;
}

// As with the kinds, "UNDEFINED" is a known name here and an absent result means an unknown one.
std::optional<PopupScene> PopupSceneFromName(std::string_view name) {
  for (const auto& [s, n] : kScenes)
    if (n == name) return s;
  return std::nullopt;
}

}  // namespace ui
