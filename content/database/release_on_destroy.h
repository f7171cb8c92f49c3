// `ReleaseOnDestroy`: put on an instance that the definition database made
// from an asset reference, so that destroying the instance by any route
// also gives its asset back to the asset platform. An instance already
// given back is not tracked any more, so a second release does nothing.
#pragma once

#include "engine/core/component.h"

class ReleaseOnDestroy : public engine::Component {
 public:
  void OnDestroyed() override;
};
