// STAND-IN for the hero details' perks panel and hero level-up panel, which
// the perks and level-up screens bring (they delete this file): a panel
// that shows and hides, so that the details screen's panel switches and
// its back action can close it. It saves no perk and levels up nothing.
#pragma once

#include "engine/core/component.h"

namespace menus {

class DetailsSidePanelStandIn : public engine::Component {
 public:
  void Show(bool shown) { GetObject().SetActive(shown); }
  bool IsShown() const { return GetObject().ActiveSelf(); }
};

}  // namespace menus
