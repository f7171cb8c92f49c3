// `SceneOp`: a scene load or unload in progress: progress 0..1 over the
// frames it takes, done, status, the scene, and a completion event. It is a
// shared handle; copies see the same operation.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/async_result.h"
#include "engine/core/tracked.h"

namespace engine {

class Scene;

class SceneOp {
 public:
  using Callback = std::function<void(const SceneOp&)>;

  SceneOp();

  float Progress() const { return state_->progress; }
  bool IsDone() const { return state_->status != AsyncStatus::Pending; }
  AsyncStatus Status() const { return state_->status; }
  bool Succeeded() const { return state_->status == AsyncStatus::Succeeded; }
  // The loaded scene (none for a failed load or once it is unloaded).
  Scene* GetScene() const { return state_->scene.Get(); }
  int Priority() const { return state_->priority; }

  // A load made with activateOnLoad off holds at 0.9 until this is called.
  void AllowActivation() const { state_->allowActivation = true; }
  bool ActivationAllowed() const { return state_->allowActivation; }

  // Runs on completion (at frame step 4, after the scene's objects are live);
  // at once when already done.
  void Then(Callback callback) const;

 private:
  friend class Scenes;
  struct State {
    float progress = 0.0f;
    AsyncStatus status = AsyncStatus::Pending;
    Ref<Scene> scene;
    int priority = 0;
    bool allowActivation = true;
    std::vector<Callback> callbacks;
  };
  void Finish(AsyncStatus status) const;

  std::shared_ptr<State> state_;
};

}  // namespace engine
