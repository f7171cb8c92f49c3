// The cameras, virtual cameras and brains of one engine: registered while
// enabled; brains refresh in the camera stage of the animation step.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/registered_components.h"

namespace engine {

class Camera;
class CameraBrain;
class Engine;
class VirtualCamera;

class CameraSystem {
 public:
  explicit CameraSystem(Engine& engine);

  void Add(Camera& c) { cameras_.Add(&c); }
  void Remove(Camera& c) { cameras_.Remove(&c); }
  void Add(VirtualCamera& v) { virtualCameras_.Add(&v); }
  void Remove(VirtualCamera& v) { virtualCameras_.Remove(&v); }
  void Add(CameraBrain& b) { brains_.Add(&b); }
  void Remove(CameraBrain& b) { brains_.Remove(&b); }

  std::vector<Camera*> Cameras() const { return cameras_.Snapshot(); }
  std::vector<VirtualCamera*> VirtualCameras() const { return virtualCameras_.Snapshot(); }
  // An enabled virtual camera whose object has this name.
  VirtualCamera* FindVirtualCamera(std::string_view objectName) const;
  std::uint64_t NextStamp() { return ++stamp_; }

 private:
  void Refresh();

  RegisteredComponents<Camera> cameras_;
  RegisteredComponents<VirtualCamera> virtualCameras_;
  RegisteredComponents<CameraBrain> brains_;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine
