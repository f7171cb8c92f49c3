/*
 * Pushes the state of a master toggle onto a list of dependent toggles. `OnStart` has to find the
 * master first, as `UpdateDependentCheckboxes` returns at once without it.
 */
#include "menus/settings/dependency_checkbox.h"

#include "engine/core/object.h"
#include "engine/ui/ui_group.h"

namespace menus {

DependencyCheckbox::DependencyCheckbox() {
  RegisterCall("UpdateDependentCheckboxes", &DependencyCheckbox::UpdateDependentCheckboxes);
}

void DependencyCheckbox::OnStart() { m_Toggle = engine::Ref<engine::Toggle>(GetObject().Get<engine::Toggle>()); }

void DependencyCheckbox::UpdateDependentCheckboxes() {
  const engine::Toggle* master = m_Toggle.Get();
  if (master == nullptr) return;
  for (const engine::Ref<engine::Toggle>& ref : m_DependentCheckboxes) {
    engine::Toggle* dependent = ref.Get();
    if (dependent == nullptr) continue;
    // Afresh for each: a dependent's own change may reach the master.
    const bool locked = master->IsOn();
    // Unlocking has no counterpart to this: a toggle forced from off to on is still on once the
    // master goes off.
    if (locked) dependent->SetIsOn(true);
    dependent->SetInteractable(!locked);
    if (engine::UiGroup* group = dependent->GetObject().GetInParent<engine::UiGroup>()) {
      group->SetAlpha(locked ? kLockedAlpha : 1.0f);
    }
  }
}

}  // namespace menus
