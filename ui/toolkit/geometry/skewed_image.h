// `SkewedImage`: an image that shears its own geometry, the halves right and
// left of the rectangle's centre each with their own horizontal and vertical
// amounts, so one sprite can be drawn as a parallelogram or a lifted shape.
#pragma once

#include "engine/ui/image.h"

namespace ui {

class SkewedImage : public engine::Image {
 public:
  float m_SkewRX = 0.0f;
  float m_SkewRY = 0.0f;
  float m_SkewLX = 0.0f;
  float m_SkewLY = 0.0f;
  // Single-sided only: true shears the left half, false the right half.
  bool m_FromLeft = false;
  // Both halves, each with its own pair; m_FromLeft is then ignored.
  bool m_DoubleSided = false;

 protected:
  void PopulateMesh(engine::VertexBuilder& builder, const engine::Rect& rect) const override;
};

}  // namespace ui
