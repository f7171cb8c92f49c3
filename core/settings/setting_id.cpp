/*
 * Describes settings by number: their kind, their name and their value as text. KindOf and
 * SettingIdName both go through Find, the one place that checks the range, and each supplies its
 * own fallback when Find returns null. The table is constant, so the pointers handed out stay
 * valid.
 */
#include "core/settings/setting_id.h"

#include <array>

#include "engine/text/culture.h"

namespace {

struct SettingInfo {
  std::string_view name;
  SettingKind kind;
};

// Indexed by the setting's number.
constexpr std::array<SettingInfo, 27> kSettings{{
    {"NONE", SettingKind::None},
    {"LANGUAGE", SettingKind::Int},
    {"NOTIFICATIONS", SettingKind::Bool},
    {"SHOW_NEWS_ON_LOGIN", SettingKind::Bool},
    {"SHOW_CINEMATICS", SettingKind::Bool},
    {"CAMERA_SHAKE", SettingKind::Bool},
    {"QUALITY", SettingKind::Int},
    {"RESOLUTION", SettingKind::Int},
    {"FULLSCREEN", SettingKind::Bool},
    {"FPS_MAX", SettingKind::Int},
    {"V_SYNC", SettingKind::Bool},
    {"MASTER_VOLUME", SettingKind::Float},
    {"MUSIC", SettingKind::Float},
    {"EFFECTS", SettingKind::Float},
    {"VOICES", SettingKind::Float},
    {"SHOW_GAMEPLAY_CUTSCENES", SettingKind::Bool},
    {"SHOW_ITEM_VFX", SettingKind::Bool},
    {"SHOW_STATUS_VFX", SettingKind::Bool},
    {"SHOW_SKILL_LEVEL_IN_COMBAT", SettingKind::Bool},
    {"FTEXTS_SHOW_COMBAT_NUMBERS", SettingKind::Bool},
    {"FTEXTS_SHOW_COMBAT_EFFECTS_GAINED", SettingKind::Bool},
    {"EMOTES", SettingKind::Bool},
    {"SMALL_COMBAT_LOG", SettingKind::Bool},
    {"SHOW_PREDICTION", SettingKind::Bool},
    {"QUICK_COMBAT", SettingKind::Bool},
    {"FTEXTS_SHOW_COMBAT_EFFECTS_LOST", SettingKind::Bool},
    {"COUNT", SettingKind::None},
}};

const SettingInfo* Find(SettingId id) {
  const auto number = static_cast<std::int32_t>(id);
  if (number < 0 || number >= static_cast<std::int32_t>(kSettings.size())) return nullptr;
  // The number is the position, so the table must follow the numbers and not the order of
  // declaration in the enum: FTEXTS_SHOW_COMBAT_EFFECTS_LOST sits at 25, after QUICK_COMBAT at 24.
  return &kSettings[static_cast<std::size_t>(number)];
}

}  // namespace

SettingKind KindOf(SettingId id) {
  const SettingInfo* info = Find(id);
  return info != nullptr ? info->kind : SettingKind::None;
}

// NONE and COUNT have rows and give their names; a number without a row, such as 40, gives "40".
std::string SettingIdName(SettingId id) {
  const SettingInfo* info = Find(id);
  return info != nullptr ? std::string(info->name) : std::to_string(static_cast<std::int32_t>(id));
}

std::string SettingValueText(const SettingValue& value) {
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  // With bool and integer ruled out, float is the alternative left; a further type in SettingValue
  // would need its own branch before this line, or std::get would throw.
  return engine::FormatNumber(std::get<float>(value), "G");
}
