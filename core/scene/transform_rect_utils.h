// `TransformRectUtils`: a rectangle carried between an object's own space and
// the world by its two corners; z is dropped.
#pragma once

#include "engine/core/bounds.h"

namespace engine {
class Transform;
}

namespace TransformRectUtils {

// The corners (x, y) and (x + width, y + height) through the transform's
// point transformation: the first mapped corner with size second - first.
engine::Rect TransformRect(const engine::Transform& transform, const engine::Rect& rect);
// The same through the inverse transformation.
engine::Rect InverseTransformRect(const engine::Transform& transform, const engine::Rect& rect);

}  // namespace TransformRectUtils
