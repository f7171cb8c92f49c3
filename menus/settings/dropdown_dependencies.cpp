/*
 * Makes each listed drop-down usable only while the master toggle is off; without a master nothing
 * changes, and handles that resolve to null are skipped.
 */
#include "menus/settings/dropdown_dependencies.h"

namespace menus {

DropdownDependencies::DropdownDependencies() {
  RegisterCall("UpdateDependentDropdowns", &DropdownDependencies::UpdateDependentDropdowns);
}

void DropdownDependencies::UpdateDependentDropdowns() {
  const engine::Toggle* master = m_Toggle.Get();
  if (master == nullptr) return;
  for (const engine::Ref<engine::Dropdown>& ref : m_DependentDropdowns) {
    if (engine::Dropdown* dropdown = ref.Get()) dropdown->SetInteractable(!master->IsOn());
  }
}

}  // namespace menus
