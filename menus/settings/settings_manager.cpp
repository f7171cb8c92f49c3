/*
 * Reads, stores and applies the player's settings. A change reaches ApplySetting, which checks the
 * value's type, stores it, drives the device, audio or text table it concerns, and saves the
 * preferences. Setup applies the stored values at start-up by the same helpers, mostly silently so
 * that no popup appears. Drop-down settings are stored as list indexes, so the order of the names,
 * languages and resolutions is part of the saved data. Several helpers read other settings back
 * from the preferences, which is why values are stored before they are applied.
 */
#include "menus/settings/settings_manager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/settings/settings_table.h"
#include "core/slots/manager_slots.h"
#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "engine/render/device_settings.h"
#include "fight/controller/game_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "menus/settings/settings_dropdown.h"
#include "net/session/platform_services.h"
#include "platform/tracking/notification_permission.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/startup/setup_journal.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// The language ids 0 to 3: the text table's name and the short code.
struct Language {
  // Must match the text table's own language name exactly, since it is both passed to the table
  // and compared with its current language.
  const char* name;
  const char* code;
};
// The position is the stored language id, so it must keep the order of the names in
// GetDropdownNames. Reordering would change the language of saved settings.
constexpr std::array<Language, 4> kLanguages = {
    {{"English", "en"}, {"Spanish", "es"}, {"French", "fr"}, {"Portuguese (Brazil)", "pt"}}};

std::string Upper(std::string text) {
  // The lambda takes an unsigned char because std::toupper is undefined for negative values, which
  // a plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Keeps the order of the ids, so a text's position can serve as the setting's value.
std::vector<std::string> Translations(std::initializer_list<const char*> ids) {
  std::vector<std::string> texts;
  for (const char* id : ids) texts.push_back(GameUtils::GetTranslation(id));
  return texts;
}

}  // namespace

SettingsManager* FindSettingsManager(engine::Engine& engine) {
  static_cast<void>(engine);
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  // Null when there is no persistent root yet, or when its slot is empty or holds another type;
  // callers have to check.
  return root != nullptr ? dynamic_cast<SettingsManager*>(root->m_SettingsManager.Get()) : nullptr;
}

void SettingsManager::OnCreate() {
  if (m_Seat != nullptr) m_Seat->Fill(*this);
  // The first listener: the journal shows each change as listeners get it.
  AddListener(this, [this](SettingId id, const SettingValue& value) {
    GetEngine().GetJournal().Info(kChannel, "changed", {{SettingIdName(id), SettingValueText(value)}});
  });
}

void SettingsManager::OnDestroyed() {
  // The listener captures this, so it must go before the manager does. It is keyed by the same
  // pointer used to add it.
  RemoveListener(this);
  // Cleared only if this manager still sits there, so a successor that has already taken the seat
  // is not evicted.
  if (m_Seat != nullptr && m_Seat->Get() == this) m_Seat->Clear();
}

// Applies the stored settings once at start-up, then waits a frame before reporting the end of its
// setup.
engine::Task SettingsManager::Setup() {
  const std::string_view name = GameUtils::TrackingEvents::SettingsManager;
  shell::JournalSetupStart(GetEngine(), name);
  TrackSetup(name, true);
  // Calls SetResolution directly, because ApplyResolution would ask the player to keep the change.
  SetResolution(ReadInt(SettingId::RESOLUTION));
  SetLanguageByID(ReadInt(SettingId::LANGUAGE));
  // Silent, and with no widget behind it. With vertical sync off this also applies the stored
  // frame-rate cap, through ApplyVSync.
  SetSettings(SettingId::V_SYNC, ReadBool(SettingId::V_SYNC), nullptr, true);
  SetSettings(SettingId::QUALITY, ReadInt(SettingId::QUALITY), nullptr, true);
  SetSettings(SettingId::LANGUAGE, ReadInt(SettingId::LANGUAGE), nullptr, true);
  // Set before the wait, so the settings count as loaded one frame before the setup is reported as
  // ended.
  m_IsLoaded = true;
  co_await engine::NextFrame();
  TrackSetup(name, false);
  shell::JournalSetupEnd(GetEngine(), name);
}

std::optional<SettingValue> SettingsManager::GetSettings(SettingId id) const {
  std::optional<SettingValue> value;
  switch (id) {
    // The defaults of these three are this manager's device rules.
    case SettingId::LANGUAGE:
      // The second argument is the default, used while the player has not stored a choice.
      value = GetEngine().GetPrefs().GetInt(core::SettingKey(id), GetSystemLanguage());
      break;
    case SettingId::QUALITY:
      value = GetEngine().GetPrefs().GetInt(
          core::SettingKey(id), IsLowSpecDevice() ? 0 : GetEngine().Facility<engine::DeviceSettings>().QualityLevel());
      break;
    case SettingId::RESOLUTION:
      value = GetEngine().GetPrefs().GetInt(core::SettingKey(id), GetDefaultResolutionIndex());
      break;
    default:
      value = core::ReadSetting(GetEngine(), id);
  }
  // An empty result means the id has no readable setting; it is logged here, and ReadInt and
  // ReadBool turn it into 0 and false.
  if (!value.has_value()) GameUtils::GameLog::LogError("Trying to get value of a non valid setting", true);
  return value;
}

// Falls back to 0 for a missing value or one of another type, so the caller cannot tell that from
// a stored 0.
std::int32_t SettingsManager::ReadInt(SettingId id) const {
  const std::optional<SettingValue> value = GetSettings(id);
  const auto* number = value.has_value() ? std::get_if<std::int32_t>(&*value) : nullptr;
  return number != nullptr ? *number : 0;
}

bool SettingsManager::ReadBool(SettingId id) const {
  const std::optional<SettingValue> value = GetSettings(id);
  const auto* flag = value.has_value() ? std::get_if<bool>(&*value) : nullptr;
  return flag != nullptr && *flag;
}

void SettingsManager::Store(SettingId id, const SettingValue& value) {
  // Nothing is journalled when the value was not stored.
  if (!core::StoreSetting(GetEngine().GetPrefs(), id, value)) return;
  const std::string text =
      std::holds_alternative<bool>(value) ? (std::get<bool>(value) ? "1" : "0") : SettingValueText(value);
  GetEngine().GetJournal().Info(kChannel, "set", {{std::string(core::SettingKey(id)), text}});
}

// Returns false only for a value of the wrong type, which is neither stored nor saved: a float for
// QUALITY, for example. An id with no kind is logged and still returns true.
bool SettingsManager::ApplySetting(SettingId id, const SettingValue& value, const engine::Component* handler,
                                   bool silent) {
  const SettingKind kind = KindOf(id);
  if (kind == SettingKind::None) {
    GameUtils::GameLog::LogError("Trying to save an invalid setting", true);
    GetEngine().GetPrefs().Save();
    return true;
  }
  // This check is what lets the std::get calls below run without throwing.
  const bool rightKind = (kind == SettingKind::Int && std::holds_alternative<std::int32_t>(value)) ||
                         (kind == SettingKind::Float && std::holds_alternative<float>(value)) ||
                         (kind == SettingKind::Bool && std::holds_alternative<bool>(value));
  if (!rightKind) return false;
  switch (id) {
    case SettingId::LANGUAGE:
      ApplyLanguage(std::get<std::int32_t>(value), silent);
      break;
    case SettingId::NOTIFICATIONS:
      Store(id, value);
      // The setting is stored as on straight away, and the task turns it off again later if the
      // player refuses.
      if (std::get<bool>(value)) engine::StartTask(*this, RequestNotificationPermission());
      break;
    case SettingId::QUALITY:
      ApplyQuality(std::get<std::int32_t>(value));
      break;
    case SettingId::RESOLUTION:
      ApplyResolution(std::get<std::int32_t>(value), handler);
      break;
    case SettingId::FULLSCREEN:
      Store(id, value);
      GetEngine().Facility<engine::DeviceSettings>().SetFullScreen(std::get<bool>(value));
      // Switching the window mode can change the screen's size, so a running fight has its HUD
      // placed again.
      RelayoutFightHud();
      break;
    case SettingId::FPS_MAX:
      Store(id, value);
      GetEngine().Facility<engine::DeviceSettings>().SetTargetFrameRate(
          GetFPSFromSettings(std::get<std::int32_t>(value)));
      break;
    case SettingId::V_SYNC:
      Store(id, value);
      ApplyVSync(std::get<bool>(value));
      break;
    case SettingId::MASTER_VOLUME:
    case SettingId::MUSIC:
    case SettingId::EFFECTS:
    case SettingId::VOICES: {
      Store(id, value);
      if (shell::AudioManager* audio = ui::kit::Seated(m_Audio)) {
        // The four volume settings are numbered as the mixer's channels.
        const int channel = static_cast<int>(id) - static_cast<int>(SettingId::MASTER_VOLUME);
        audio->SetVolume(static_cast<shell::AudioManager::VolumeParameter>(channel), std::get<float>(value));
      }
      break;
    }
    default:
      Store(id, value);
  }
  // Store only changes the preferences; this one save covers whatever the chosen case has stored.
  GetEngine().GetPrefs().Save();
  return true;
}

void SettingsManager::ApplyQuality(std::int32_t requested) {
  m_DeviceQuality = GetDeviceQuality();
  // The device's tier is the upper limit: a request for 5 on a device of tier 3 stores and applies
  // 3. The stored value can therefore differ from the one asked for.
  const std::int32_t applied = std::min(requested, m_DeviceQuality);
  Store(SettingId::QUALITY, applied);
  GetEngine().Facility<engine::DeviceSettings>().SetQualityLevel(applied);
  if (!GameUtils::IsMobile()) return;
  // On mobile, levels 0 and 1 also switch off the item and status effects. Raising the quality
  // later does not switch them back on here.
  if (applied <= 1) {
    SetSettings(SettingId::SHOW_ITEM_VFX, false, nullptr, true);
    SetSettings(SettingId::SHOW_STATUS_VFX, false, nullptr, true);
  }
  // Each quality change on mobile puts the frame rate back to index 0, the "30" entry of its
  // drop-down.
  SetSettings(SettingId::FPS_MAX, std::int32_t{0}, nullptr, true);
}

void SettingsManager::ApplyVSync(bool on) {
  engine::DeviceSettings& device = GetEngine().Facility<engine::DeviceSettings>();
  if (on) {
    device.SetVSyncCount(1);
    return;
  }
  device.SetVSyncCount(0);
  // Only with vertical sync off is the frame-rate cap applied again, from the stored index;
  // turning it on leaves the target rate alone.
  device.SetTargetFrameRate(GetFPSFromSettings(ReadInt(SettingId::FPS_MAX)));
}

void SettingsManager::ApplyResolution(std::int32_t index, const engine::Component* handler) {
  // Must be read before SetResolution, which overwrites the stored index; otherwise there would be
  // nothing to go back to.
  const std::int32_t previous = ReadInt(SettingId::RESOLUTION);
  SetResolution(index);
  ui::PopupsManager* popups = m_Popups;
  // With no way to ask, the new resolution simply stays.
  if (popups == nullptr) return;
  const auto* widget = dynamic_cast<const SettingsValueSetter*>(handler);
  // Holds the widget's object by reference, not by raw pointer, because the options screen may be
  // closed before the player answers.
  engine::Ref<engine::Object> widgetObject(widget != nullptr ? &widget->GetObject() : nullptr);
  // There is no confirm callback, as the resolution is already in force; only cancelling has work
  // to do.
  popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"),
                                 .text = GameUtils::GetTranslation("SETTINGS/TID_KEEP_CHANGES"),
                                 .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CONFIRM"),
                                 .cancelText = "Revert",
                                 .onCancel = engine::WhileAlive(*this, [widgetObject, previous](SettingsManager& self) {
                                   engine::Object* object = widgetObject.Get();
                                   self.RevertResolution(
                                       object != nullptr ? object->Get<SettingsValueSetter>() : nullptr, previous);
                                 })});
}

// Restores the size even when the widget is gone. The drop-down is moved quietly, because an index
// written back through ApplySetting would open the same question again.
void SettingsManager::RevertResolution(const SettingsValueSetter* handler, std::int32_t previous) {
  SetResolution(previous);
  if (handler == nullptr) return;
  if (SettingsDropdown* dropdown = handler->GetObject().Get<SettingsDropdown>()) dropdown->SelectQuietly(previous);
}

// The table switches at once, silent or not; silent only leaves out the restart notice, which has
// a single button and no callback.
void SettingsManager::ApplyLanguage(std::int32_t id, bool silent) {
  Store(SettingId::LANGUAGE, id);
  SetLanguageByID(id);
  if (silent) return;
  if (ui::PopupsManager* popups = m_Popups) {
    popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"),
                                   .text = GameUtils::GetTranslation("POPUPS/TID_RESTART_FOR_LANGUAGE"),
                                   .confirmText = Upper(GameUtils::GetTranslation("POPUPS/TID_UNDERSTOOD"))});
  }
}

engine::Task SettingsManager::RequestNotificationPermission() {
  platform::NotificationPermission* permission = net::ServicesOf(GetEngine()).permission;
  if (permission == nullptr) co_return;
  const std::shared_ptr<const platform::PermissionRequest> request = permission->Request();
  // No request object means there is no answer to wait for, so the setting stays as it was stored.
  if (request == nullptr) co_return;
  while (request->Status() == platform::PermissionStatus::Pending) co_await engine::NextFrame();
  const platform::PermissionStatus status = request->Status();
  if (status == platform::PermissionStatus::Denied || status == platform::PermissionStatus::DeniedForGood) {
    // Stored only: the next save writes it, and no change is announced.
    Store(SettingId::NOTIFICATIONS, false);
  }
}

std::vector<core::Resolution> SettingsManager::GetResolutions() const { return core::ParseResolutions(m_Resolutions); }

void SettingsManager::SetResolution(std::int32_t index) {
  // On mobile the resolution is neither stored nor changed.
  if (GameUtils::IsMobile()) return;
  Store(SettingId::RESOLUTION, index);
  const std::vector<core::Resolution> resolutions = GetResolutions();
  // Used when the index is outside the list: with three entries, -1 or 3 gives 1920 by 1080,
  // though the index itself is stored as given.
  core::Resolution size{1920, 1080};
  if (index >= 0 && index < static_cast<std::int32_t>(resolutions.size())) {
    size = resolutions[static_cast<std::size_t>(index)];
  }
  GetEngine().Facility<engine::DeviceSettings>().SetResolution(size.first, size.second,
                                                               ReadBool(SettingId::FULLSCREEN));
  RelayoutFightHud();
}

void SettingsManager::RelayoutFightHud() {
  if (!GameUtils::IsGameplaySceneLoaded()) return;
  fight::GameManager* fight = ui::kit::Seated(m_Fight);
  // The HUD is only placed again when a fight is seated and its screen exists; otherwise there is
  // nothing to move.
  if (fight::RaidUIManager* screen = fight != nullptr ? fight->m_RaidUIManager.Get() : nullptr) {
    screen->RecalculateHUDsPositions();
  }
}

std::int32_t SettingsManager::GetDefaultResolutionIndex() const {
  const engine::DeviceProfile& device = GetEngine().GetDevice();
  // Works from the parsed list and the display's native size, so the default depends on the
  // device.
  return core::DefaultResolutionIndex(GetResolutions(), device.nativeWidth, device.nativeHeight);
}

// The tier that caps what ApplyQuality accepts, worked out from the device profile and the two
// spec thresholds.
std::int32_t SettingsManager::GetDeviceQuality() const {
  return core::DeviceTier(GetEngine().GetDevice(), m_HighSpec, m_MidSpec);
}

bool SettingsManager::IsLowSpecDevice() const { return core::IsLowSpecDevice(GetEngine().GetDevice()); }

std::int32_t SettingsManager::GetFPSFromSettings(std::int32_t index) { return core::FramesPerSecond(index); }

// An entry's position is the value that gets stored, so new entries belong at the end. Settings
// without a list return an empty one, which SettingsDropdown reports as an error.
std::vector<std::string> SettingsManager::GetDropdownNames(SettingId id) const {
  switch (id) {
    case SettingId::LANGUAGE:
      return Translations({"OPTIONS/TID_TEXT_ENGLISH", "OPTIONS/TID_TEXT_SPANISH", "OPTIONS/TID_TEXT_FRENCH",
                           "OPTIONS/TID_TEXT_PORTUGUESE"});
    case SettingId::QUALITY:
      return Translations({"SETTINGS/TID_QUALITY_ULTRA", "SETTINGS/TID_QUALITY_VERY_HIGH", "SETTINGS/TID_QUALITY_HIGH",
                           "SETTINGS/TID_QUALITY_MEDIUM", "SETTINGS/TID_QUALITY_LOW", "SETTINGS/TID_QUALITY_VERY_LOW"});
    case SettingId::RESOLUTION:
      // The same strings GetResolutions parses, so the names shown and the sizes applied come from
      // one list.
      return m_Resolutions;
    case SettingId::FPS_MAX: {
      std::vector<std::string> names = {"30", "60", "90", "120", "150", "180", "210"};
      // Comes after the seven numbers, so unlimited is index 7 and "210" is index 6.
      names.push_back(GameUtils::GetTranslation("SETTINGS/TID_UNLIMITED"));
      return names;
    }
    default:
      return {};
  }
}

std::int32_t SettingsManager::GetSystemLanguage() const { return core::SystemLanguageId(GetEngine().GetDevice()); }

void SettingsManager::SetLanguageByID(std::int32_t id) {
  if (id >= 0 && id < static_cast<std::int32_t>(kLanguages.size())) {
    if (core::TextTable* table = ui::kit::Seated(m_Texts)) {
      table->Table().SetCurrentLanguage(kLanguages[static_cast<std::size_t>(id)].name);
    }
    return;
  }
  // Ids 4 and 5 are accepted without a warning and leave the current language alone; others out of
  // range, such as -1 or 6, are logged.
  if (id == 4 || id == 5) return;
  GameUtils::GameLog::LogWarning("The language with id " + std::to_string(id) + " does not exist");
}

// Looks the table's current language up by name and returns its short code, so "Portuguese
// (Brazil)" gives "pt". A missing table or unknown name gives "en".
std::string SettingsManager::GetCurrentLanguage() {
  core::TextTable* table = core::CurrentTextTable();
  const std::string current = table != nullptr ? table->Table().CurrentLanguage() : std::string();
  for (const Language& language : kLanguages) {
    if (current == language.name) return language.code;
  }
  return "en";
}

}  // namespace menus
