/*
 * Registers one engine pass that runs the stage slots in enum order.
 */
#include "engine/anim/animation_step.h"

#include "engine/core/engine.h"

namespace engine {

AnimationStep::AnimationStep(Engine& engine)
    : engine_(engine), passId_(engine.AddPass(FrameStep::Animation, "animation", [this] { Run(); })) {}

AnimationStep::~AnimationStep() { engine_.RemovePass(passId_); }

void AnimationStep::SetStage(AnimationStage stage, std::function<void()> work) {
  // Setting a stage again replaces its earlier work.
  stages_[static_cast<std::size_t>(stage)] = std::move(work);
}

void AnimationStep::Run() {
  for (const auto& stage : stages_) {
    // Empty slots are skipped; the guard lets later stages run after one throws.
    if (stage) RunGuarded(engine_, "animation stage", stage);
  }
}

void ReportGameCodeFailure(Engine& engine, const char* what, const char* message) {
  engine.GetJournal().Error("engine", std::string(what) + " failed: " + message);
}

}  // namespace engine
