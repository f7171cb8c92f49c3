// PLACEHOLDER until the settings layer brings the real `SettingsManager`:
// every setting is read from its player-preferences key with the settings
// table's own default while nothing is stored (the switches mostly on, the
// volumes 50, 50, 75 and 75, 60 frames per second, the device's language),
// and a write of the right kind stores the value under that key and saves
// the preferences. It applies nothing to the engine (no language switch,
// volume or display change); the real manager does. It fills core's
// settings slot while it lives.
#pragma once

#include <string_view>

#include "core/base/manager.h"
#include "core/settings/settings.h"

namespace shell {

class SettingsManager : public Manager, public Settings {
 public:
  static constexpr const char* kTrackingName = "12_SettingsManager";

  void OnCreate() override;
  void OnDestroyed() override;
  engine::Task Setup() override;

  std::optional<SettingValue> GetSettings(SettingId id) const override;
  // The value a setting reads while nothing is stored; none for an id that
  // is no setting.
  std::optional<SettingValue> DefaultOf(SettingId id) const;
  // The player-preferences key of a setting; empty for an id that is none.
  static std::string_view KeyOf(SettingId id);

 protected:
  bool ApplySetting(SettingId id, const SettingValue& value, const engine::Component* handler, bool silent) override;
};

}  // namespace shell
