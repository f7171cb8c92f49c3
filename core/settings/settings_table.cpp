/*
 * Maps each setting to a preferences key and a default, and reads and writes the player's
 * preferences through that table. ReadSetting first asks SettingDefault, whose answer decides both
 * the fallback value and which typed store is read. StoreSetting checks the value's type against
 * the same row before it writes, so both directions agree on how a setting is kept. No setting is
 * cached here, so each read reflects the preferences and the device at that moment.
 */
#include "core/settings/settings_table.h"

#include <array>
#include <string>

#include "core/settings/device_rules.h"
#include "engine/core/engine.h"
#include "engine/render/device_settings.h"

namespace core {

namespace {

// A setting's key and its default, where the default is fixed.
struct Row {
  SettingId id;
  std::string_view key;
  // The alternative held here also fixes the setting's kind, so a float default must be written as
  // 50.0f and not 50. For LANGUAGE, QUALITY and RESOLUTION only the kind matters, since
  // SettingDefault works the number out.
  SettingValue standard;
};

// Rows are found by id, so their order is free. The keys are what saved preferences are stored
// under: renaming one leaves the player's old value unread and brings back the default. They
// follow no single pattern, so they cannot be derived from the id names.
constexpr std::array<Row, 25> kTable = {{
    {SettingId::LANGUAGE, "Language", std::int32_t{0}},
    {SettingId::NOTIFICATIONS, "Notifications", true},
    {SettingId::SHOW_NEWS_ON_LOGIN, "Show_News_On_Login", true},
    {SettingId::SHOW_CINEMATICS, "Show_Cinematics", true},
    {SettingId::CAMERA_SHAKE, "Camera_Shake", true},
    {SettingId::QUALITY, "Quality", std::int32_t{0}},
    {SettingId::RESOLUTION, "Resolution", std::int32_t{0}},
    {SettingId::FULLSCREEN, "Fullscreen", false},
    {SettingId::FPS_MAX, "FPS_Max", std::int32_t{1}},
    {SettingId::V_SYNC, "V_Sync", false},
    {SettingId::MASTER_VOLUME, "Master_Volume", 50.0f},
    {SettingId::MUSIC, "Music", 50.0f},
    {SettingId::EFFECTS, "Effects", 75.0f},
    {SettingId::VOICES, "Voices", 75.0f},
    {SettingId::SHOW_GAMEPLAY_CUTSCENES, "ShowGameplayCutscenes", true},
    {SettingId::SHOW_ITEM_VFX, "ShowItemVFX", true},
    {SettingId::SHOW_STATUS_VFX, "ShowStatusVFX", true},
    {SettingId::SHOW_SKILL_LEVEL_IN_COMBAT, "ShowSkillLevelInCombat", true},
    {SettingId::FTEXTS_SHOW_COMBAT_NUMBERS, "FTexts_Combat_Numbers", true},
    {SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_GAINED, "FTexts_Combat_Effects", true},
    {SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST, "FTexts_Combat_Effects_Lost", false},
    {SettingId::EMOTES, "Emotes", true},
    {SettingId::SMALL_COMBAT_LOG, "Small_Combat_Log", false},
    {SettingId::SHOW_PREDICTION, "Prediction", true},
    {SettingId::QUICK_COMBAT, "Quick_Combat", false},
}};

// Null for NONE, COUNT and numbers outside the enum, which is how the functions below recognise an
// id that is no setting.
const Row* RowOf(SettingId id) {
  for (const Row& row : kTable) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace

std::string_view SettingKey(SettingId id) {
  const Row* row = RowOf(id);
  return row != nullptr ? row->key : std::string_view();
}

std::optional<SettingValue> SettingDefault(engine::Engine& engine, SettingId id) {
  const Row* row = RowOf(id);
  if (row == nullptr) return std::nullopt;
  const engine::DeviceProfile& device = engine.GetDevice();
  switch (id) {
    case SettingId::LANGUAGE:
      return SettingValue(std::int32_t{SystemLanguageId(device)});
    case SettingId::QUALITY:
      // A low-spec device starts at the lowest level, any other at the
      // level the engine runs at.
      return SettingValue(
          std::int32_t{IsLowSpecDevice(device) ? 0 : engine.Facility<engine::DeviceSettings>().QualityLevel()});
    case SettingId::RESOLUTION:
      // The value is an index into kResolutionTexts, not a size: a 1920 x 1080 display gives 1,
      // which is 1366x768.
      return SettingValue(std::int32_t{DefaultResolutionIndex(device)});
    default:
      return row->standard;
  }
}

std::optional<SettingValue> ReadSetting(engine::Engine& engine, SettingId id) {
  const std::optional<SettingValue> standard = SettingDefault(engine, id);
  if (!standard.has_value()) return std::nullopt;
  const std::string_view key = SettingKey(id);
  const engine::Prefs& prefs = engine.GetPrefs();
  if (const auto* number = std::get_if<float>(&*standard)) return SettingValue(prefs.GetFloat(key, *number));
  // The default goes in as 1 or 0 because booleans live in the integer store; with CAMERA_SHAKE,
  // nothing stored gives 1 and so true, while a stored 0 or -1 reads false.
  if (const auto* flag = std::get_if<bool>(&*standard)) return SettingValue(prefs.GetInt(key, *flag ? 1 : 0) > 0);
  return SettingValue(std::int32_t{prefs.GetInt(key, std::get<std::int32_t>(*standard))});
}

bool StoreSetting(engine::Prefs& prefs, SettingId id, const SettingValue& value) {
  const Row* row = RowOf(id);
  // The variant index stands for the kind, and nothing is converted: an integer (index 0) offered
  // for VOICES, which holds a float (index 1), is refused.
  if (row == nullptr || row->standard.index() != value.index()) return false;
  if (const auto* number = std::get_if<float>(&value)) {
    prefs.SetFloat(row->key, *number);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    prefs.SetInt(row->key, *flag ? 1 : 0);
  } else {
    prefs.SetInt(row->key, std::get<std::int32_t>(value));
  }
  return true;
}

}  // namespace core
