// Options tied to a master toggle. `DependencyCheckbox`, on the master's
// object, forces its dependent toggles on and locks them (their group at
// alpha 0.4) while the master is on, and unlocks them when it is off.
// `DropdownDependencies` locks its drop-downs while its toggle is on.
// Either only changes the dependent controls; a forced toggle stores its
// own setting through its own widget.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/toggle.h"

namespace menus {

class DependencyCheckbox : public engine::Component {
 public:
  static constexpr float kLockedAlpha = 0.4f;

  DependencyCheckbox();
  DependencyCheckbox(const DependencyCheckbox&) = default;

  std::vector<engine::Ref<engine::Toggle>> m_DependentCheckboxes;
  // The toggle on this object, found when the component starts.
  engine::Ref<engine::Toggle> m_Toggle;

  void OnStart() override;
  void UpdateDependentCheckboxes();
};

}  // namespace menus
