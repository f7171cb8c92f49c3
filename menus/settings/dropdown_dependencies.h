// `DropdownDependencies`: drop-downs that can be used only while a toggle
// is off (see dependency_checkbox.h); their selection is kept.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"

namespace menus {

class DropdownDependencies : public engine::Component {
 public:
  DropdownDependencies();
  DropdownDependencies(const DropdownDependencies&) = default;

  std::vector<engine::Ref<engine::Dropdown>> m_DependentDropdowns;
  engine::Ref<engine::Toggle> m_Toggle;

  void UpdateDependentDropdowns();
};

}  // namespace menus
