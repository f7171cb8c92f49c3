// Line and skinned-mesh renderers. Neither is drawn: a line renderer that is
// active and enabled is written into the frame's render record (its points,
// widths, colours, shadows, material and sorting layer), so debug lines can
// be checked headless; a skinned mesh renderer is a renderer that game code
// finds by its type (to fade a character's material, say).
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector_math.h"
#include "engine/render/material.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool castShadows = true;
  bool receiveShadows = true;
  std::string sortingLayerName = "Default";
};

class SkinnedMeshRenderer : public Renderer {};

}  // namespace engine
