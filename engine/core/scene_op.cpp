/*
 * Completes an operation once and delivers its callbacks, either at once or from the first Finish;
 * later Finish calls change nothing.
 */
#include "engine/core/scene_op.h"

#include "engine/core/scene.h"

namespace engine {

SceneOp::SceneOp() : state_(std::make_shared<State>()) {}

void SceneOp::Then(Callback callback) const {
  if (IsDone()) {
    callback(*this);
    return;
  }
  state_->callbacks.push_back(std::move(callback));
}

void SceneOp::Finish(AsyncStatus status) const {
  if (IsDone()) return;
  state_->status = status;
  state_->progress = 1.0f;
  std::vector<Callback> callbacks;
  // Emptying the shared state also frees callbacks that hold this operation, which would otherwise
  // keep it alive.
  callbacks.swap(state_->callbacks);
  for (auto& callback : callbacks) callback(*this);
}

}  // namespace engine
