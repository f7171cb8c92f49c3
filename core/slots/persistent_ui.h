// `PersistentUi`: the persistent UI manager as core reaches it.
#pragma once

#include <memory>

namespace engine {
class Material;
}

class PersistentUi {
 public:
  virtual ~PersistentUi() = default;

  virtual std::shared_ptr<engine::Material> GetDesaturateMaterial() const = 0;
};
