// Changes to how objects are drawn: fading characters' skinned meshes and
// drawing debug lines.
#pragma once

#include <memory>

#include "engine/core/vector_math.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

namespace GameUtils {

// Sets the colour alpha of the own material of every skinned mesh renderer
// on the object or under it (inactive ones included); renderers without a
// material are left alone.
void SetSkinnedMeshAlpha(engine::Object& object, float alpha);
// Draws a white line of width 0.1 from `from` to `to` with the material, on
// the "Particles" sorting layer and without shadows: a new child
// "SingleLineRendererContainer" of the object's child
// "LineRendererContainer" (made when missing). Returns the new line's
// object, so the caller can remove that one line.
engine::Object& DrawDebugLine(engine::Object& object, engine::Vec3 from, engine::Vec3 to,
                              std::shared_ptr<engine::Material> material);

}  // namespace GameUtils
