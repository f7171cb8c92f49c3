// `PersistentUi`: the persistent UI manager as core reaches it.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/vector_math.h"

namespace engine {
class Material;
}

class PersistentUi {
 public:
  virtual ~PersistentUi() = default;

  virtual std::shared_ptr<engine::Material> GetDesaturateMaterial() const = 0;
  // The screen size (pixels) the manager last saw.
  virtual engine::Vec2 GetResolution() const = 0;
  // Raised with the new screen size on a frame on which it changed; null for
  // a manager that does not follow the screen.
  virtual engine::Event<engine::Vec2>* GetScreenSizeChangeEvent() = 0;
};
