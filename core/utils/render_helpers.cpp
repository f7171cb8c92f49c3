/*
 * Changes the alpha of skinned meshes below an object and builds line objects for debugging.
 * Fading goes through each renderer's own material, so other renderers that share the original
 * keep their colour. Lines gather under one container child, which is searched for first and
 * reused.
 */
#include "core/utils/render_helpers.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace GameUtils {

void SetSkinnedMeshAlpha(engine::Object& object, float alpha) {
  for (engine::SkinnedMeshRenderer* renderer : object.GetAllInChildren<engine::SkinnedMeshRenderer>(true)) {
    const engine::MaterialRef& material = renderer->GetMaterial();
    if (!material) continue;
    // Read, change, write back: only alpha is replaced; red, green and blue stay.
    engine::Color color = material->GetMainColor();
    color.a = alpha;
    material->SetMainColor(color);
  }
}

engine::Object& DrawDebugLine(engine::Object& object, engine::Vec3 from, engine::Vec3 to,
                              std::shared_ptr<engine::Material> material) {
  constexpr float kWidth = 0.1f;
  engine::Engine& engine = object.GetEngine();
  engine::Object* container = object.FindChild("LineRendererContainer");
  if (container == nullptr) container = &engine.CreateObject("LineRendererContainer", &object);
  // Each call adds a new object, even for a line already drawn.
  engine::Object& single = engine.CreateObject("SingleLineRendererContainer", container);
  engine::LineRenderer& line = single.Add<engine::LineRenderer>();
  line.positions = {from, to};
  line.startWidth = kWidth;
  line.endWidth = kWidth;
  line.startColor = engine::Color::White();
  line.endColor = engine::Color::White();
  line.castShadows = false;
  line.receiveShadows = false;
  line.SetSharedMaterial(std::move(material));
  line.sortingLayerName = "Particles";
  return single;
}

}  // namespace GameUtils
