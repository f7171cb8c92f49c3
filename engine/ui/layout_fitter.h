// `AspectFitter`: sizes its own rectangle to a width-to-height ratio. In the
// fit-in-parent mode it takes the largest rectangle of that ratio inside the
// parent, centred on it; it follows changes of the parent's size at the
// next layout step.
#pragma once

#include <cstdint>

#include "engine/core/vector_math.h"
#include "engine/ui/ui_part.h"

namespace engine {

enum class AspectMode : std::uint8_t { None, FitInParent };

class AspectFitter final : public UiPart {
 public:
  Role PartRole() const override { return Role::Fitter; }

  AspectMode Mode() const { return mode_; }
  void SetMode(AspectMode mode);
  float AspectRatio() const { return ratio_; }
  void SetAspectRatio(float ratio);

  // Sizes the rectangle now.
  void Apply();
  // The parent size the last Apply fitted to.
  Vec2 FittedParentSize() const { return fittedFor_; }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void MarkDirty();

  AspectMode mode_ = AspectMode::None;
  float ratio_ = 1.0f;
  Vec2 fittedFor_{-1.0f, -1.0f};
};

}  // namespace engine
