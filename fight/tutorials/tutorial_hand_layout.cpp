#include "fight/tutorials/tutorial_hand_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/call_arg.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using S = TutorialHandStates;
using H = TutorialHandHandler;

constexpr float kGrabSeconds = 0.3f;
constexpr float kReleaseSeconds = 0.3f;
constexpr float kDespawnSeconds = 0.25f;
constexpr float kRespawnSeconds = 0.3f;
constexpr float kLoopSeconds = 1.0f;

struct Bools {
  static constexpr const char* kPoint = "point";
  static constexpr const char* kClick = "click";
  static constexpr const char* kDragSquare = "drag_square";
  static constexpr const char* kEndDrag = "end_drag";
  static constexpr const char* kDespawn = "despawn";
  static constexpr const char* kRespawn = "respawn";
};

engine::AnimatorCondition When(const char* parameter, bool value) {
  engine::AnimatorCondition condition;
  condition.parameter = parameter;
  condition.mode = value ? engine::ConditionMode::If : engine::ConditionMode::IfNot;
  return condition;
}

// A pose that sends `event` to the handler as its clip ends.
engine::ClipRef Reporting(const std::string& name, float seconds, const char* event) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds);
  clip->AddEvent(seconds, "EndOfAnimation", engine::CallArg(std::string(event)));
  return clip;
}

engine::ClipRef Looping(const std::string& name) {
  return std::make_shared<engine::AnimationClip>(name, kLoopSeconds, true);
}

// Shared by every hand: clips and their events are assets, the same for
// each instance.
std::shared_ptr<const engine::AnimatorController> HandController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "TutorialHand";
    for (const char* name :
         {Bools::kPoint, Bools::kClick, Bools::kDragSquare, Bools::kEndDrag, Bools::kDespawn, Bools::kRespawn}) {
      made->parameters.push_back({name, engine::ParameterType::Bool});
    }
    const auto state = [&made](const char* name, engine::ClipRef clip) {
      engine::AnimatorState added;
      added.name = name;
      added.clip = std::move(clip);
      made->states.push_back(std::move(added));
    };
    state(S::kIdle, Looping("TutorialHandIdle"));
    state(S::kGrab, Reporting("TutorialHandGrab", kGrabSeconds, H::kDragStart));
    state(S::kGrabSquare, Reporting("TutorialHandGrabSquare", kGrabSeconds, H::kDragStart));
    state(S::kDrag, Looping("TutorialHandDrag"));
    state(S::kRelease, Reporting("TutorialHandRelease", kReleaseSeconds, H::kDragEnd));
    state(S::kDespawn, Reporting("TutorialHandDespawn", kDespawnSeconds, H::kDespawn));
    state(S::kHidden, Looping("TutorialHandHidden"));
    state(S::kRespawn, Reporting("TutorialHandRespawn", kRespawnSeconds, H::kDragStart));
    state(S::kPoint, Looping("TutorialHandPoint"));
    state(S::kClick, Looping("TutorialHandClick"));
    made->defaultState = S::kIdle;

    const auto go = [&made](const char* from, const char* to, std::vector<engine::AnimatorCondition> conditions) {
      engine::AnimatorTransition transition;
      transition.from = from;
      transition.to = to;
      transition.conditions = std::move(conditions);
      made->transitions.push_back(std::move(transition));
    };
    const auto after = [&made](const char* from, const char* to) {
      engine::AnimatorTransition transition;
      transition.from = from;
      transition.to = to;
      transition.hasExitTime = true;
      made->transitions.push_back(std::move(transition));
    };
    // Clicking and pointing take over from any pose.
    go("", S::kClick, {When(Bools::kClick, true)});
    go("", S::kPoint, {When(Bools::kPoint, true)});
    go(S::kClick, S::kIdle, {When(Bools::kClick, false)});
    // At rest, or once the player's drag is over, the hand grabs again.
    for (const char* from : {S::kIdle, S::kPoint}) {
      go(from, S::kGrab, {When(Bools::kPoint, false), When(Bools::kClick, false), When(Bools::kDragSquare, false)});
      go(from, S::kGrabSquare,
         {When(Bools::kPoint, false), When(Bools::kClick, false), When(Bools::kDragSquare, true)});
    }
    after(S::kGrab, S::kDrag);
    after(S::kGrabSquare, S::kDrag);
    go(S::kDrag, S::kRelease, {When(Bools::kEndDrag, true)});
    go(S::kRelease, S::kDespawn, {When(Bools::kDespawn, true)});
    after(S::kDespawn, S::kHidden);
    go(S::kHidden, S::kRespawn, {When(Bools::kRespawn, true)});
    after(S::kRespawn, S::kDrag);
    return made;
  }();
  return controller;
}

}  // namespace

TutorialHandHandler& BuildTutorialHand(engine::Object& parent, engine::Vec2 size, bool shown) {
  engine::Image& image = ui::kit::Image(parent, TutorialHandControls::kHand, {0.0f, 0.0f}, size);
  image.SetRaycastTarget(false);
  engine::Object& hand = image.GetObject();
  TutorialHandHandler& handler = hand.Add<TutorialHandHandler>();
  handler.m_Container = &hand;
  engine::Animator& animator = hand.Add<engine::Animator>();
  animator.SetController(HandController());
  handler.m_Animator = &animator;
  handler.m_TrailRenderer =
      &parent.GetEngine().CreateObject(TutorialHandControls::kTrail, &hand).Add<engine::TrailRenderer>();
  hand.SetActive(shown);
  return handler;
}

}  // namespace fight
