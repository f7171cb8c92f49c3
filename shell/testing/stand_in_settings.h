// Test support: the settings manager's stand-in for start-ups that run
// without the menus layer. It reads and stores the settings under their
// keys with the table's defaults (core/settings/settings_table.h) and saves
// the preferences on every write, but applies nothing to the engine (no
// language, volume or display change). It fills core's settings slot while
// it lives.
#pragma once

#include "core/base/manager.h"
#include "core/settings/settings.h"

namespace shell_testing {

class StandInSettings : public Manager, public Settings {
 public:
  static constexpr const char* kTrackingName = "12_SettingsManager";

  void OnCreate() override;
  void OnDestroyed() override;
  engine::Task Setup() override;

  std::optional<SettingValue> GetSettings(SettingId id) const override;

 protected:
  bool ApplySetting(SettingId id, const SettingValue& value, const engine::Component* handler, bool silent) override;
};

}  // namespace shell_testing
