/*
 * Feeds stored geometry to the builder as given, ignoring the rectangle, and describes it for the
 * draw list.
 */
#include "engine/ui/ui_mesh.h"

#include "engine/render/material.h"
#include "engine/ui/draw_list.h"

namespace engine {

void CanvasMesh::SetMesh(UiMesh mesh) {
  mesh_ = std::move(mesh);
  SetVerticesDirty();
}

void CanvasMesh::PopulateMesh(VertexBuilder& builder, const Rect& /*rect*/) const {
  for (const UiVertex& v : mesh_.vertices) builder.AddVertex(v);
  // Adding to i avoids unsigned wraparound on an empty list; seven indices give two triangles, the
  // seventh is dropped.
  for (std::size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
    builder.AddTriangle(mesh_.indices[i], mesh_.indices[i + 1], mesh_.indices[i + 2]);
  }
}

void CanvasMesh::Describe(DrawItem& item, const Rect& nodeRect) const {
  Graphic::Describe(item, nodeRect);
  std::string extra = "vertices=" + std::to_string(mesh_.vertices.size());
  if (Material() != nullptr) {
    if (TextureRef texture = Material()->GetTexture("_MainTex")) extra += " texture=" + texture->name;
  }
  // Keeps any style the base call wrote, after the mesh details.
  item.style = item.style.empty() ? extra : extra + " " + item.style;
}

}  // namespace engine
