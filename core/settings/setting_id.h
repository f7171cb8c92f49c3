// The ids of the player's settings and their values. The numbers are data:
// widgets and scene components store them, so none is ever renumbered
// (FTEXTS_SHOW_COMBAT_EFFECTS_LOST came late and has 25, after QUICK_COMBAT).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

enum class SettingId : std::int32_t {
  NONE = 0,
  LANGUAGE = 1,
  NOTIFICATIONS = 2,
  SHOW_NEWS_ON_LOGIN = 3,
  SHOW_CINEMATICS = 4,
  CAMERA_SHAKE = 5,
  QUALITY = 6,
  RESOLUTION = 7,
  FULLSCREEN = 8,
  FPS_MAX = 9,
  V_SYNC = 10,
  MASTER_VOLUME = 11,
  MUSIC = 12,
  EFFECTS = 13,
  VOICES = 14,
  SHOW_GAMEPLAY_CUTSCENES = 15,
  SHOW_ITEM_VFX = 16,
  SHOW_STATUS_VFX = 17,
  SHOW_SKILL_LEVEL_IN_COMBAT = 18,
  FTEXTS_SHOW_COMBAT_NUMBERS = 19,
  FTEXTS_SHOW_COMBAT_EFFECTS_GAINED = 20,
  FTEXTS_SHOW_COMBAT_EFFECTS_LOST = 25,
  EMOTES = 21,
  SMALL_COMBAT_LOG = 22,
  SHOW_PREDICTION = 23,
  QUICK_COMBAT = 24,
  COUNT = 26,
};

// A setting's value: exactly one of a 32-bit integer, a float or a boolean;
// each setting has one fixed kind.
using SettingValue = std::variant<std::int32_t, float, bool>;

enum class SettingKind { None, Int, Float, Bool };

// The kind of a setting's value; None for NONE, COUNT and numbers outside
// 1 to 25.
SettingKind KindOf(SettingId id);

// The enumeration name ("QUALITY"), or the number for one outside the list.
std::string SettingIdName(SettingId id);

// The value as text: "3", "50", "true".
std::string SettingValueText(const SettingValue& value);
