// PLACEHOLDER until the settings layer brings the real `SettingsManager`:
// every setting answers its table default (volumes 50, 50, 75 and 75,
// CAMERA_SHAKE on, SHOW_CINEMATICS off, language 0 for "en") until a value
// is set; nothing is saved. It fills core's settings slot while it lives.
#pragma once

#include <map>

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
  static std::optional<SettingValue> DefaultOf(SettingId id);

 protected:
  bool ApplySetting(SettingId id, const SettingValue& value, const engine::Component* handler, bool silent) override;

 private:
  std::map<SettingId, SettingValue> values_;
};

}  // namespace shell
