// `SlotOf(links)`: a slot holding `links`, empty for null, so that what
// keeps a screen across frames (a task, a member) finds it empty once the
// screen is destroyed.
#pragma once

#include "core/slots/slot.h"

namespace menus {

template <class Links>
Slot<Links> SlotOf(Links* links) {
  Slot<Links> slot;
  if (links != nullptr) slot.Fill(*links);
  return slot;
}

}  // namespace menus
