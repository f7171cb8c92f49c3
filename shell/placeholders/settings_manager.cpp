/*
 * Stores the user's settings in the engine's preferences, driven by one table that gives each
 * setting its key, its fixed default and, through the type of that default, its value type. A read
 * first works out the default, which for language, quality and resolution comes from the device,
 * and lets its type choose how the preference is fetched. A write checks the value against the
 * table's type, stores it and saves at once. Flags are kept as the integers 0 and 1.
 */
#include "shell/placeholders/settings_manager.h"

#include <array>
#include <string>

#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/render/device_settings.h"
#include "shell/startup/setup_journal.h"

namespace shell {

namespace {

// One row of the settings table: the preferences key and the default of a
// setting whose default is fixed (the language, quality and resolution
// defaults depend on the device).
struct Row {
  SettingId id;
  std::string_view key;
  // Its type matters even where the value is not used: it decides which values `ApplySetting`
  // accepts, so the device-dependent rows still need an `std::int32_t` here.
  SettingValue standard;
};

// A setting without a row counts as invalid: reading it logs an error and gives nothing, and
// writing it stores no value. The array size has to grow with each added row.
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

// The result points into the constant table, so it stays valid for the whole run; null means that
// the id has no row.
const Row* RowOf(SettingId id) {
  for (const Row& row : kTable) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The language id of the device's first language: Spanish, Catalan and
// Basque 1, French 2, Portuguese 3, any other 0.
std::int32_t SystemLanguage(const engine::DeviceProfile& device) {
  if (device.languages.empty()) return 0;
  const std::string& language = device.languages.front();
  if (language == "Spanish" || language == "Catalan" || language == "Basque") return 1;
  if (language == "French") return 2;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // also accepts names with a regional ending.
  if (language.rfind("Portuguese", 0) == 0) return 3;
  return 0;
}

// The largest offered resolution smaller than the screen both ways.
std::int32_t DefaultResolution(const engine::ScreenInfo& screen) {
  constexpr std::array<std::array<int, 2>, 5> kResolutions = {
      {{1280, 720}, {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};
  // Returns the entry before the first one that reaches the screen's width or height. A 1920x1080
  // screen passes 1366x768 and stops at the equal 1920x1080, giving index 1. The loop starts at 1,
  // so a screen smaller than the first entry still gets index 0, and one larger than all of them
  // gets index 4.
  for (std::size_t i = 1; i < kResolutions.size(); ++i) {
    if (kResolutions[i][0] >= screen.width || kResolutions[i][1] >= screen.height) {
      return static_cast<std::int32_t>(i - 1);
    }
  }
  return static_cast<std::int32_t>(kResolutions.size() - 1);
}

}  // namespace

void SettingsManager::OnCreate() { SlotsOf(GetEngine()).settings.Fill(*this); }

void SettingsManager::OnDestroyed() {
  ManagerSlots& slots = SlotsOf(GetEngine());
  if (slots.settings.Get() == this) slots.settings.Clear();
}

engine::Task SettingsManager::Setup() {
  JournalSetupStart(GetEngine(), kTrackingName);
  // Set before the wait, so the settings already count as loaded during the frame in which this
  // set-up is suspended.
  m_IsLoaded = true;
  co_await engine::NextFrame();
  JournalSetupEnd(GetEngine(), kTrackingName);
}

// An id without a row gives an empty view. The other views refer to string literals and never
// dangle.
std::string_view SettingsManager::KeyOf(SettingId id) {
  const Row* row = RowOf(id);
  return row != nullptr ? row->key : std::string_view();
}

std::optional<SettingValue> SettingsManager::DefaultOf(SettingId id) const {
  const Row* row = RowOf(id);
  if (row == nullptr) return std::nullopt;
  engine::Engine& engine = GetEngine();
  switch (id) {
    case SettingId::LANGUAGE:
      return SettingValue(SystemLanguage(engine.GetDevice()));
    case SettingId::QUALITY: {
      // A low-spec device starts at the lowest level.
      const bool lowSpec = engine.GetDevice().memoryMb < 5121;
      return SettingValue(std::int32_t{lowSpec ? 0 : engine.Facility<engine::DeviceSettings>().QualityLevel()});
    }
    case SettingId::RESOLUTION:
      return SettingValue(DefaultResolution(engine.GetScreen()));
    default:
      return row->standard;
  }
}

std::optional<SettingValue> SettingsManager::GetSettings(SettingId id) const {
  // The default does two jobs here: it is the fallback handed to the preferences, and its type
  // selects the getter. That type must match the one `ApplySetting` writes for the same key.
  const std::optional<SettingValue> standard = DefaultOf(id);
  if (!standard.has_value()) {
    GameUtils::GameLog::LogError("Trying to get value of a non valid setting " + SettingIdName(id), true);
    return std::nullopt;
  }
  const std::string key(KeyOf(id));
  engine::Prefs& prefs = GetEngine().GetPrefs();
  if (const auto* number = std::get_if<float>(&*standard)) return SettingValue(prefs.GetFloat(key, *number));
  // Flags are stored as integers, and any stored number above 0 reads as true.
  if (const auto* flag = std::get_if<bool>(&*standard)) return SettingValue(prefs.GetInt(key, *flag ? 1 : 0) > 0);
  return SettingValue(std::int32_t{prefs.GetInt(key, std::get<std::int32_t>(*standard))});
}

bool SettingsManager::ApplySetting(SettingId id, const SettingValue& value, const engine::Component*, bool) {
  engine::Prefs& prefs = GetEngine().GetPrefs();
  const Row* row = RowOf(id);
  if (row == nullptr) {
    GameUtils::GameLog::LogError("Trying to save an invalid setting " + SettingIdName(id), true);
    prefs.Save();
    return true;
  }
  // Refuses a value of another type before anything is written. The master volume takes 50.0f, for
  // instance, while an integer 50 returns false and leaves the stored volume as it was.
  if (row->standard.index() != value.index()) return false;
  const std::string key(row->key);
  if (const auto* number = std::get_if<float>(&value)) {
    prefs.SetFloat(key, *number);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    prefs.SetInt(key, *flag ? 1 : 0);
  } else {
    prefs.SetInt(key, std::get<std::int32_t>(value));
  }
  prefs.Save();
  return true;
}

}  // namespace shell
