// `SettingsDropdown`: a setting shown as a drop-down list (language,
// quality, resolution, frame rate). Its options are the settings manager's
// names for the setting, added after any the control already holds; the
// selected index is the setting's value.
#pragma once

#include "engine/core/tracked.h"
#include "engine/ui/dropdown.h"
#include "menus/settings/settings_value_setter.h"

namespace menus {

class SettingsDropdown : public SettingsValueSetter {
 public:
  using SettingsValueSetter::SettingsValueSetter;
  SettingsDropdown() = default;
  SettingsDropdown(const SettingsDropdown&) = default;

  engine::Ref<engine::Dropdown> m_Dropdown;

  void OnStart() override;
  void LoadValue() override;
  void SaveValue() override;
  // Selects the index without the control's change event, so nothing is
  // written back (the resolution's revert).
  void SelectQuietly(int index);
};

}  // namespace menus
