// The popup kinds with their fixed numbers (the gaps are no kinds), their
// names as configuration files and journal lines write them, the scenes a
// popup set belongs to and the forms a kind is shown in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class PopupKind : std::int32_t {
  UNDEFINED = 0,
  RAID_ATTACK = 1,
  CLAIM_REWARDS = 2,
  PURCHASE_NFT = 4,
  CONFIRMATION = 5,
  SETTINGS = 6,
  LOADING = 7,
  SETTINGS_BASE = 10,
  PURCHASE_SHOP_ITEM = 11,
  END_OF_SEASON = 12,
  LOOT_ITEM_DETAILS = 15,
  NEWS = 16,
  CHARACTER_SELECTION = 17,
  CHARACTER_DETAILS = 18,
  CHOOSE_PLAY_MODE = 19,
  BLOCKER = 20,
  RANKING = 21,
  RANKING_PVE = 22,
  RANKING_PVP = 23,
  EMOTE_DETAILS = 24,
  MASTERY_SLOT = 25,
  SEARCHING_MATCH = 27,
  DAILY_REWARDS = 29,
  INFO = 31,
  RAID_ENTRY = 32,
  RAID_INFO = 33,
  INPUT_ASKER = 34,
  HERO_UNLOCKED = 36,
  SHOP_SKIN_PREVIEW = 40,
  ITEM_DETAILS = 42,
  PROFILE = 43,
  RANKING_INFO = 44,
  CREATE_GUILD = 47,
  PROGRESSION_REWARDS = 48,
  BATTLEPASS = 49,
  ARENA_UNLOCKED = 50,
  PENALIZED = 51,
  EVENT_INFO = 52,
  RANKING_TOURNAMENT = 53,
  SKILL_DETAILS = 54,
  GAMEPLAY_SERVER_ERROR = 55,
  RECONNECTING = 56,
  REWARDS = 57,
  CHANGE_NICKNAME = 58,
  PATCH_NOTES = 59,
  RATE_US = 60,
  ACCOUNT = 61,
  ASK_CODE = 62,
  WALLET = 63,
  QUESTS = 64,
  END_SEASON = 65,
  QUILLMAR_ROAD = 66,
  PERK_DETAILS = 67,
  MARKET_NOTIFICATION = 68,
  GENERIC_INFO = 69,
  END_MATCH_PVP = 70,
  END_MATCH_PVE = 71,
  TOLKID_REWARD = 72,
  PURCHASE_BATTLEPASS = 73,
};

// "CONFIRMATION"; the number as text for a value that is no kind.
std::string PopupKindName(PopupKind kind);
// The kind of a name; absent for an unknown name.
std::optional<PopupKind> PopupKindFromName(std::string_view name);
// Every kind but `UNDEFINED`, in number order.
std::vector<PopupKind> AllPopupKinds();

// The scenes of the scene manager, by their numbers.
enum class PopupScene : std::int32_t {
  UNDEFINED = 0,
  MENUS = 1,
  GAMEPLAY = 2,
  TREASURE_ROOM = 3,
  PERSISTENT_SCENE = 4,
  CHARACTER_VIEWER = 5,
  LOGIN_SCENE = 6,
};

std::optional<PopupScene> PopupSceneFromName(std::string_view name);

// How a show shows its kind: the plain show step; the same with the popup
// deactivated around its set-up, so that its activation callbacks run once
// more after it; or in place (no 3D hero refresh, no persistent canvas or
// camera change).
enum class PopupShowForm { Plain, Reactivated, InPlace };

}  // namespace ui
