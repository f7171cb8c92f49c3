// `SettingsManager`: the one owner of the player's settings. Each setting
// lives in the player's preferences under its key (core/settings/
// settings_table.h) and is read there on every use; a write stores it,
// applies it (display, quality, frame rate, V-sync, language, volumes),
// saves the preferences and announces the change. The set-up at launch
// applies the stored display, language, V-sync and quality. Its journal
// channel "settings" shows each preference write and each change event.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/manager.h"
#include "core/settings/device_rules.h"
#include "core/settings/settings.h"
#include "core/slots/slot.h"
#include "ui/kit/services.h"

namespace core {
class TextTable;
}

namespace fight {
class GameManager;
}

namespace shell {
class AudioManager;
}

namespace ui {
class PopupsManager;
}

namespace menus {

class SettingsValueSetter;

// What the settings manager uses of the rest of the game, handed in by the
// settings' registration.
struct SettingsManagerServices : ui::kit::Services<SettingsManagerServices> {
  // The engine's seat of the settings, which the manager fills while it
  // lives.
  Slot<Settings>* m_Seat = nullptr;
  // The keep-changes and restart warnings.
  ui::PopupsManager* m_Popups = nullptr;
  // The root's mixer, which the volumes go to.
  ui::kit::Source<shell::AudioManager> m_Audio;
  // The fight while one runs, whose HUDs follow a new screen size.
  ui::kit::Source<fight::GameManager> m_Fight;
  // The text table whose language the language setting switches.
  ui::kit::Source<core::TextTable> m_Texts;
};

class SettingsManager : public Manager, public Settings, public SettingsManagerServices {
 public:
  using SettingId = ::SettingId;
  using QualityThresholds = core::QualityThresholds;
  static constexpr const char* kChannel = "settings";

  explicit SettingsManager(const SettingsManagerServices& services = {}) : SettingsManagerServices(services) {}
  SettingsManager(const SettingsManager&) = default;

  // The device tier 0 to 2, worked out at each QUALITY write; 0 before.
  std::int32_t m_DeviceQuality = 0;
  QualityThresholds m_HighSpec = core::kHighSpec;
  QualityThresholds m_MidSpec = core::kMidSpec;
  std::vector<std::string> m_Resolutions{core::kResolutionTexts.begin(), core::kResolutionTexts.end()};

  void OnCreate() override;
  void OnDestroyed() override;
  engine::Task Setup() override;

  std::optional<SettingValue> GetSettings(SettingId id) const override;

  // ---- display, quality, frame rate, language ----
  // `m_Resolutions` parsed anew on every call.
  std::vector<core::Resolution> GetResolutions() const;
  // Stores and applies the resolution on desktop; nothing on a phone. An
  // index outside the list applies 1920 x 1080.
  void SetResolution(std::int32_t index);
  // A new screen size moves the fight's character HUDs, when a fight is on.
  void RelayoutFightHud();
  std::int32_t GetDeviceQuality() const;
  static std::int32_t GetFPSFromSettings(std::int32_t index);
  // The option texts of a drop-down setting (translated now); none for a
  // setting without a drop-down.
  std::vector<std::string> GetDropdownNames(SettingId id) const;
  std::int32_t GetSystemLanguage() const;
  // 0 to 3 switch the text table's language; 4 and 5 change nothing; any
  // other id is refused.
  void SetLanguageByID(std::int32_t id);
  // "en", "es", "fr" or "pt" for the text table's current language; "en"
  // for any other.
  static std::string GetCurrentLanguage();

 protected:
  bool ApplySetting(SettingId id, const SettingValue& value, const engine::Component* handler, bool silent) override;

 private:
  std::int32_t GetDefaultResolutionIndex() const;
  bool IsLowSpecDevice() const;
  std::int32_t ReadInt(SettingId id) const;
  bool ReadBool(SettingId id) const;
  // Stores under the setting's key with its journal line; no save.
  void Store(SettingId id, const SettingValue& value);

  void ApplyQuality(std::int32_t requested);
  void ApplyResolution(std::int32_t index, const engine::Component* handler);
  void ApplyLanguage(std::int32_t id, bool silent);
  void ApplyVSync(bool on);
  // The keep-changes answer "Revert": the resolution before the write, and
  // the drop-down that made it put back without writing again.
  void RevertResolution(const SettingsValueSetter* handler, std::int32_t previous);
  engine::Task RequestNotificationPermission();
};

// The settings manager of the engine's root, or null.
SettingsManager* FindSettingsManager(engine::Engine& engine);

}  // namespace menus
