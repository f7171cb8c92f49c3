/*
 * Lets the base image build its mesh, then moves the vertices of the chosen halves and hands the
 * triangles back to the builder.
 */
#include "ui/toolkit/geometry/skewed_image.h"

#include <vector>

namespace ui {

namespace {

// The reciprocal of a half extent; a zero extent leaves that axis unsheared
// rather than sending its vertices to infinity.
float InverseHalfExtent(float farEdge, float centre) {
  const float half = farEdge - centre;
  return half != 0.0f ? 1.0f / half : 0.0f;
}

}  // namespace

void SkewedImage::PopulateMesh(engine::VertexBuilder& builder, const engine::Rect& rect) const {
  engine::Image::PopulateMesh(builder, rect);
  std::vector<engine::UiVertex> stream = builder.TriangleStream();

  const bool skewLeft = m_DoubleSided || m_FromLeft;
  const bool skewRight = m_DoubleSided || !m_FromLeft;
  if (!stream.empty()) {
    const float cx = rect.x + rect.width * 0.5f;
    const float cy = rect.y + rect.height * 0.5f;
    const float kx = InverseHalfExtent(rect.x + rect.width, cx);
    const float ky = InverseHalfExtent(rect.y + rect.height, cy);
    for (engine::UiVertex& v : stream) {
      // Both coordinates are read before either is written, so the vertical shift works from the
      // unsheared x.
      const float x = v.position.x;
      const float y = v.position.y;
      const bool right = x > cx;
      if (right ? !skewRight : !skewLeft) continue;
      const float sx = right ? m_SkewRX : m_SkewLX;
      const float sy = right ? m_SkewRY : m_SkewLY;
      // With a 100 x 50 rectangle centred on 0 and sx = 10, the corner (50, 25) moves by 10 * 25 /
      // 50 = 5 to x = 55.
      v.position.x = x + kx * (sx * (y - cy));
      v.position.y = y + ky * (sy * (x - cx));
    }
  }
  builder.Clear();
  builder.AddTriangleStream(stream);
}

}  // namespace ui
