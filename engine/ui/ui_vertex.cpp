/*
 * Appends vertices and index triples to one mesh; quads and streams offset their indices by the
 * vertices already there, so shapes can be added one after another.
 */
#include "engine/ui/ui_vertex.h"

namespace engine {

void VertexBuilder::AddVertex(Vec3 position, Color32 color, std::array<float, 2> uv) {
  UiVertex& v = mesh_.vertices.emplace_back();
  v.position = position;
  v.color = color;
  v.uv[0][0] = uv[0];
  v.uv[0][1] = uv[1];
}

void VertexBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_.indices.push_back(a);
  mesh_.indices.push_back(b);
  mesh_.indices.push_back(c);
}

void VertexBuilder::AddQuad(const std::array<UiVertex, 4>& corners) {
  const auto start = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const UiVertex& v : corners) mesh_.vertices.push_back(v);
  // With 4 vertices already in the mesh, start is 4 and the triangles are 4-5-6 and 6-7-4, which
  // share a diagonal.
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexBuilder::AddTriangleStream(const std::vector<UiVertex>& stream) {
  const auto start = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const UiVertex& v : stream) mesh_.vertices.push_back(v);
  // Rounded down to whole triangles: 7 records give a count of 6, so two triangles.
  const auto count = static_cast<std::uint32_t>(stream.size() / 3 * 3);
  for (std::uint32_t i = 0; i < count; i += 3) AddTriangle(start + i, start + i + 1, start + i + 2);
}

std::vector<UiVertex> VertexBuilder::TriangleStream() const {
  std::vector<UiVertex> stream;
  stream.reserve(mesh_.indices.size());
  // at() throws std::out_of_range when an index has no vertex.
  for (std::uint32_t index : mesh_.indices) stream.push_back(mesh_.vertices.at(index));
  return stream;
}

}  // namespace engine
