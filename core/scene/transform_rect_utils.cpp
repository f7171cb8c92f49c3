/*
 * Maps two opposite corners through a point function and builds a rectangle from them; the two
 * public functions differ only in the direction they pass in.
 */
#include "core/scene/transform_rect_utils.h"

#include "engine/core/transform.h"

namespace TransformRectUtils {

namespace {

template <class Map>
engine::Rect MapCorners(const engine::Rect& rect, Map map) {
  const engine::Vec3 first = map(engine::Vec3{rect.x, rect.y, 0.0f});
  const engine::Vec3 second = map(engine::Vec3{rect.x + rect.width, rect.y + rect.height, 0.0f});
  // The size keeps its sign: under a scale of -1 in x, x 1 and width 2 become x -1 and width -2.
  return {first.x, first.y, second.x - first.x, second.y - first.y};
}

}  // namespace

engine::Rect TransformRect(const engine::Transform& transform, const engine::Rect& rect) {
  return MapCorners(rect, [&](engine::Vec3 p) { return transform.TransformPoint(p); });
}

engine::Rect InverseTransformRect(const engine::Transform& transform, const engine::Rect& rect) {
  return MapCorners(rect, [&](engine::Vec3 p) { return transform.InverseTransformPoint(p); });
}

}  // namespace TransformRectUtils
