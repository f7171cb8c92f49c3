/*
 * Chooses which virtual camera each brain shows and copies its pose to the brain's object. Virtual
 * cameras and brains add themselves to `CameraSystem` when enabled, and its `Refresh`, run in the
 * animation step's camera stage, refreshes the brains. A brain looks at its overrides first and
 * compares priorities only when none is usable.
 */
#include "engine/render/virtual_camera.h"

#include "engine/anim/animation_step.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera_system.h"

namespace engine {

// The noise stage is cloned, since a `unique_ptr` cannot be shared by two cameras. `stamp_` is
// left out, so a copy has 0 until it is enabled itself.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Component(other),
      priority(other.priority),
      follow(other.follow),
      followOffset(other.followOffset),
      lookAt(other.lookAt),
      fieldOfView(other.fieldOfView),
      noise_(other.noise_ ? std::make_unique<NoiseStage>(*other.noise_) : nullptr) {}

NoiseStage& VirtualCamera::AddNoise() {
  if (!noise_) noise_ = std::make_unique<NoiseStage>();
  return *noise_;
}

void VirtualCamera::UpdatePose() {
  Transform& t = GetObject().GetTransform();
  // Position first: the look-at direction depends on where the object stands.
  if (const Object* f = follow.Get()) t.SetPosition(f->GetTransform().Position() + followOffset);
  if (const Object* l = lookAt.Get()) t.LookAt(l->GetTransform().Position());
}

void VirtualCamera::OnEnabled() {
  CameraSystem& system = GetEngine().Facility<CameraSystem>();
  stamp_ = system.NextStamp();
  system.Add(*this);
}

void VirtualCamera::OnDisabled() { GetEngine().Facility<CameraSystem>().Remove(*this); }

void CameraBrain::SetOverride(const void* owner, VirtualCamera* camera) {
  for (Override& o : overrides_) {
    if (o.owner == owner) {
      // Replaces in place, so an owner keeps its rank among the overrides.
      o.camera = camera;
      return;
    }
  }
  overrides_.push_back(Override{owner, camera});
}

void CameraBrain::ClearOverride(const void* owner) {
  std::erase_if(overrides_, [owner](const Override& o) { return o.owner == owner; });
}

void CameraBrain::Refresh() {
  VirtualCamera* chosen = nullptr;
  // Newest owner first; an override whose camera is null or disabled is passed over.
  for (auto o = overrides_.rbegin(); o != overrides_.rend() && chosen == nullptr; ++o) {
    VirtualCamera* v = o->camera.Get();
    if (v != nullptr && v->IsActiveAndEnabled()) chosen = v;
  }
  if (chosen == nullptr) {
    for (VirtualCamera* v : GetEngine().Facility<CameraSystem>().VirtualCameras()) {
      if (!v->IsActiveAndEnabled()) continue;
      // With priorities 10, 10 and 5 and stamps 3, 7 and 9, the second wins: a higher priority
      // beats a later stamp, which only breaks ties.
      if (chosen == nullptr || v->priority > chosen->priority ||
          (v->priority == chosen->priority && v->ActivationStamp() > chosen->ActivationStamp())) {
        chosen = v;
      }
    }
  }
  if (chosen != active_.Get()) {
    active_ = chosen;
    GetEngine().GetJournal().Info(
        "camera", "Virtual camera activated",
        {{"brain", GetObject().Name()}, {"camera", chosen != nullptr ? chosen->GetObject().Name() : std::string()}});
  }
  // With no candidate the camera keeps its last pose.
  if (chosen == nullptr) return;
  // Done before the copy, or the camera would trail its target by a refresh.
  chosen->UpdatePose();
  const Transform& from = chosen->GetObject().GetTransform();
  Transform& to = GetObject().GetTransform();
  to.SetPosition(from.Position());
  to.SetRotation(from.Rotation());
  if (Camera* camera = GetObject().Get<Camera>(); camera != nullptr && chosen->fieldOfView.has_value()) {
    camera->fieldOfView = *chosen->fieldOfView;
  }
}

void CameraBrain::OnEnabled() { GetEngine().Facility<CameraSystem>().Add(*this); }

void CameraBrain::OnDisabled() { GetEngine().Facility<CameraSystem>().Remove(*this); }

CameraSystem::CameraSystem(Engine& engine) {
  engine.Facility<AnimationStep>().SetStage(AnimationStage::Cameras, [this] { Refresh(); });
}

VirtualCamera* CameraSystem::FindVirtualCamera(std::string_view objectName) const {
  for (VirtualCamera* v : virtualCameras_.Snapshot()) {
    if (v->IsActiveAndEnabled() && v->GetObject().Name() == objectName) return v;
  }
  return nullptr;
}

void CameraSystem::Refresh() {
  brains_.ForEach([](CameraBrain& b) { b.Refresh(); });
}

}  // namespace engine
