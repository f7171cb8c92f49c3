// Points and rotations between the world, the cameras and the UI.
#pragma once

#include <vector>

#include "engine/core/vector_math.h"

namespace engine {
class Camera;
class Object;
class RectNode;
class Transform;
}  // namespace engine

namespace GameUtils {

// The component-wise mean; zero for an empty list.
engine::Vec3 GetCentroid(const std::vector<engine::Vec3>& points);
// Turns the transform towards the target by spherical interpolation with
// the factor frame time x speed (no turn when closer than 0.00001).
void RotateTowards(engine::Transform& transform, engine::Vec3 target, float speed);
// The main camera's screen point of a world point, back in the world through
// the UI camera, so that UI follows world objects. The point itself when a
// camera is missing (with the cameras' warning).
engine::Vec3 WorldToUIWorldPoint(engine::Vec3 worldPoint);
void ShakeCamera(float strength, float duration);
// A new list ordered by the x of each object's main-camera screen position;
// equal x keep their order. Unchanged without a main camera.
std::vector<engine::Object*> SortByScreenX(const std::vector<engine::Object*>& objects);
// The distance from the object straight down to the first collider above
// height 0; 0 when nothing lies between.
float GetFloorDistance(const engine::Object& object);
// Puts `rect` over a world object: at the point of `parentRect` where the
// main camera sees the object, its x forced to 0 when asked, its y raised by
// `yOffset`; with `copySize` the rectangle takes the object's own size (when
// the object has a rectangle). Nothing without a main camera.
void PlaceOverWorldObject(const engine::Object& object, engine::RectNode& rect, const engine::RectNode& parentRect,
                          bool zeroX, float yOffset, bool copySize);
// A world point as `worldCamera` sees it, back in the world through
// `canvasCamera` at the distance between the two cameras.
engine::Vec3 WorldToCanvasWorldPoint(engine::Vec3 point, const engine::Camera& worldCamera,
                                     const engine::Camera& canvasCamera);
// Local position (0, object's local y + offset, object's local z).
void PlaceAboveRect(const engine::Object& object, engine::Object& placed, float offset);

}  // namespace GameUtils
