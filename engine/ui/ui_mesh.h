// `CanvasMesh`: a canvas renderer that draws geometry handed to it (a 3D
// mesh that game code fitted to the rectangle) with a material of its own,
// often a copy carrying the UI shader's stencil properties. The geometry is
// recorded as given; it is not hit-tested unless asked.
#pragma once

#include "engine/ui/ui_graphic.h"

namespace engine {

class CanvasMesh final : public Graphic {
 public:
  CanvasMesh() { SetRaycastTarget(false); }
  CanvasMesh(const CanvasMesh&) = default;

  const char* DrawKind() const override { return "Mesh"; }
  void Describe(DrawItem& item, const Rect& nodeRect) const override;

  void SetMesh(UiMesh mesh);
  // Drops the geometry (nothing is drawn until a new mesh is set).
  void Clear() { SetMesh({}); }
  const UiMesh& Mesh() const { return mesh_; }

 protected:
  void PopulateMesh(VertexBuilder& builder, const Rect& rect) const override;

 private:
  UiMesh mesh_;
};

}  // namespace engine
