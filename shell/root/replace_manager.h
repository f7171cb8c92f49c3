// `ReplaceManager`: how a layer's registration puts its manager in one of
// the root's places: the manager takes the place and whatever stood there
// before (a placeholder) is removed at the frame's end, before anything set
// it up. The registrations run before the root goes live.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"

namespace shell {

template <class Place, class M>
void ReplaceManager(engine::Ref<Place>& place, M& manager) {
  Place* previous = place.Get();
  if (previous != nullptr && previous != &manager) previous->GetObject().Remove(*previous);
  place = engine::Ref<Place>(&manager);
}

}  // namespace shell
