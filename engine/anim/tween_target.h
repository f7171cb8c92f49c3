// What alpha and colour tweens drive: widgets and groups implement these, so
// the tweens need not know them. Liveness comes from the component that
// implements them.
#pragma once

#include "engine/core/color.h"

namespace engine {

class AlphaTarget {
 public:
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

 protected:
  ~AlphaTarget() = default;
};

class ColorTarget {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(const Color& color) = 0;

 protected:
  ~ColorTarget() = default;
};

}  // namespace engine
