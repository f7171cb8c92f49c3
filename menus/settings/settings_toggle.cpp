/*
 * The toggle and its boolean setting are kept in step here: start-up sets the control silently,
 * while a later LoadValue uses the plain setter.
 */
#include "menus/settings/settings_toggle.h"

#include "menus/settings/dependency_checkbox.h"
#include "menus/settings/dropdown_dependencies.h"

namespace menus {

void SettingsToggle::OnStart() {
  engine::Toggle* toggle = m_Toggle.Get();
  if (toggle == nullptr) return;
  const std::optional<bool> on = ValueAs<bool>();
  if (!on.has_value()) return;
  toggle->SetIsOnWithoutNotify(*on);
  // The silent set raises no change event, so the dependency components are told here, once the
  // toggle holds its value. A failed read returns earlier and leaves them untouched.
  if (DependencyCheckbox* dependencies = GetObject().Get<DependencyCheckbox>()) {
    dependencies->UpdateDependentCheckboxes();
  }
  if (DropdownDependencies* dependencies = GetObject().Get<DropdownDependencies>()) {
    dependencies->UpdateDependentDropdowns();
  }
}

void SettingsToggle::LoadValue() {
  engine::Toggle* toggle = m_Toggle.Get();
  if (toggle == nullptr) return;
  if (const std::optional<bool> on = ValueAs<bool>()) toggle->SetIsOn(*on);
}

void SettingsToggle::SaveValue() {
  const engine::Toggle* toggle = m_Toggle.Get();
  if (toggle == nullptr) return;
  m_Value = toggle->IsOn();
  SetValue();
}

}  // namespace menus
