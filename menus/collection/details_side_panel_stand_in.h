// STAND-IN for the hero details' hero level-up panel, which the level-up
// screen brings (it deletes this file): a panel that shows and hides, so
// that the details screen's panel switches and its back action can close
// it. It levels up nothing.
#pragma once

#include "engine/core/component.h"

namespace menus {

class DetailsSidePanelStandIn : public engine::Component {
 public:
  void Show(bool shown) { GetObject().SetActive(shown); }
  bool IsShown() const { return GetObject().ActiveSelf(); }
};

}  // namespace menus
