// `Cameras`: the persistent main and UI cameras and the main camera's shake.
#pragma once

namespace engine {
class Camera;
}

class Cameras {
 public:
  virtual ~Cameras() = default;

  virtual engine::Camera* GetMainCamera() const = 0;
  virtual engine::Camera* GetUICamera() const = 0;
  virtual void ShakeCamera(float strength, float duration) = 0;
};
