// `TabNavigation`: moves the UI selection with Tab (right, then down) and
// Shift+Tab (left, then up); with nothing selected, Tab selects the
// screen's first-selected object.
#pragma once

#include "engine/core/component.h"

namespace ui {

class TabNavigation : public engine::Component {
 public:
  void OnUpdate() override;
};

}  // namespace ui
