// Virtual cameras and the brain that follows them. A `VirtualCamera` is a
// candidate pose (its object's, optionally following and looking at other
// objects) with a priority and an optional noise stage whose gains camera
// shakes drive. The `CameraBrain` on a camera's object takes, in the camera
// stage of each animation pass, the highest-priority enabled virtual camera
// (ties: the one enabled last) at once, unless a playing timeline's camera
// track overrides it, and copies its pose and lens to the camera.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {

class Camera;
class Engine;
class Object;

// The noise of a virtual camera: recorded gains, no pose change.
struct NoiseStage {
  std::string profile;
  float amplitudeGain = 1.0f;
  float frequencyGain = 1.0f;
};

class VirtualCamera : public Component {
 public:
  VirtualCamera() = default;
  VirtualCamera(const VirtualCamera& other);

  int priority = 10;
  Ref<Object> follow;
  Vec3 followOffset{};
  Ref<Object> lookAt;
  std::optional<float> fieldOfView;  // the camera's own when absent

  NoiseStage* Noise() { return noise_ ? noise_.get() : nullptr; }
  NoiseStage& AddNoise();

  // Higher for a later enabling.
  std::uint64_t ActivationStamp() const { return stamp_; }
  // Moves the object after its follow and look-at targets.
  void UpdatePose();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::unique_ptr<NoiseStage> noise_;
  std::uint64_t stamp_ = 0;
};

class CameraBrain : public Component {
 public:
  // The virtual camera now shown; null when none.
  VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
  // A timeline's camera track: `owner` shows `camera` until it clears it.
  void SetOverride(const void* owner, VirtualCamera* camera);
  void ClearOverride(const void* owner);

  // The camera stage calls it.
  void Refresh();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Override {
    const void* owner;
    Ref<VirtualCamera> camera;
  };
  std::vector<Override> overrides_;
  Ref<VirtualCamera> active_;
};

}  // namespace engine
