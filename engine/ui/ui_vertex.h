// The geometry of UI graphics: the vertex record (position, normal, tangent,
// colour, four texture-coordinate sets) and `VertexBuilder`, into which a
// graphic writes its vertices and triangles and which geometry modifiers
// (a skewed image) rewrite before the result is recorded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/vector_math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

struct UiVertex {
  Vec3 position{};
  Vec3 normal{0.0f, 0.0f, -1.0f};
  std::array<float, 4> tangent{1.0f, 0.0f, 0.0f, -1.0f};
  Color32 color = kWhite32;
  std::array<std::array<float, 4>, 4> uv{};
};

// Vertices and the triangles over them (three indices each).
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
};

class VertexBuilder {
 public:
  void Clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
  }
  void Reserve(std::size_t vertices, std::size_t indices) {
    mesh_.vertices.reserve(vertices);
    mesh_.indices.reserve(indices);
  }
  std::size_t VertexCount() const { return mesh_.vertices.size(); }
  std::size_t IndexCount() const { return mesh_.indices.size(); }
  const UiVertex& Vertex(std::size_t i) const { return mesh_.vertices.at(i); }
  void SetVertex(std::size_t i, const UiVertex& v) { mesh_.vertices.at(i) = v; }

  void AddVertex(const UiVertex& v) { mesh_.vertices.push_back(v); }
  void AddVertex(Vec3 position, Color32 color, std::array<float, 2> uv);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Four corners in order (bottom left, top left, top right, bottom right):
  // two triangles.
  void AddQuad(const std::array<UiVertex, 4>& corners);
  // Every three records one triangle, vertices not shared.
  void AddTriangleStream(const std::vector<UiVertex>& stream);
  // The triangles as a flat list: three records per triangle, shared
  // vertices repeated.
  std::vector<UiVertex> TriangleStream() const;

  const UiMesh& Mesh() const { return mesh_; }
  UiMesh Take() { return std::move(mesh_); }

 private:
  UiMesh mesh_;
};

}  // namespace engine
