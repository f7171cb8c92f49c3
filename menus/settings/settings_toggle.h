// `SettingsToggle`: an on/off setting shown as a toggle. At its start it
// shows the stored value without the toggle's change event, then lets the
// dependency components on its object lock what they lock.
#pragma once

#include "engine/core/tracked.h"
#include "engine/ui/toggle.h"
#include "menus/settings/settings_value_setter.h"

namespace menus {

class SettingsToggle : public SettingsValueSetter {
 public:
  using SettingsValueSetter::SettingsValueSetter;
  SettingsToggle() = default;
  SettingsToggle(const SettingsToggle&) = default;

  engine::Ref<engine::Toggle> m_Toggle;

  void OnStart() override;
  void LoadValue() override;
  void SaveValue() override;
};

}  // namespace menus
