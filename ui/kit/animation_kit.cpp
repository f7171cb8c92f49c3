/*
 * Fills engine animation data from code. PunchAnimation puts a one-step sequencer and its handler
 * on a widget, while the other functions append parameters, states and transitions to an animator
 * controller, with WhenBool making the conditions that AddTransition takes.
 */
#include "ui/kit/animation_kit.h"

#include <utility>

#include "engine/anim/sequencer.h"
#include "engine/core/object.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace ui::kit {

ui::UIAnimationHandler& PunchAnimation(engine::Object& holder, engine::Object& target, engine::Vec3 punch,
                                       float seconds) {
  engine::Sequencer& sequencer = holder.Add<engine::Sequencer>();
  engine::SequencerStep step;
  step.kind = engine::SequencerStep::Kind::PunchScale;
  step.object = &target;
  step.vector = punch;
  step.duration = seconds;
  sequencer.steps.push_back(step);
  ui::UIAnimationHandler& handler = holder.Add<ui::UIAnimationHandler>();
  // With this mode the handler starts nothing by itself; the punch waits for a call.
  handler.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  // The handler points at the sequencer added above, so both belong on the same holder.
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

void AddBools(engine::AnimatorController& controller, std::initializer_list<const char*> names) {
  for (const char* name : names) controller.parameters.push_back({name, engine::ParameterType::Bool});
}

void AddState(engine::AnimatorController& controller, const char* name, engine::ClipRef clip) {
  engine::AnimatorState state;
  state.name = name;
  state.clip = std::move(clip);
  controller.states.push_back(std::move(state));
}

engine::AnimatorCondition WhenBool(const char* parameter, bool value) {
  engine::AnimatorCondition condition;
  condition.parameter = parameter;
  condition.mode = value ? engine::ConditionMode::If : engine::ConditionMode::IfNot;
  return condition;
}

// States are referred to by name and not looked up here, so a misspelt name is not noticed at this
// point.
void AddTransition(engine::AnimatorController& controller, const char* from, const char* to,
                   std::vector<engine::AnimatorCondition> conditions) {
  engine::AnimatorTransition transition;
  transition.from = from;
  transition.to = to;
  transition.conditions = std::move(conditions);
  controller.transitions.push_back(std::move(transition));
}

void AddTransitionAtEnd(engine::AnimatorController& controller, const char* from, const char* to) {
  engine::AnimatorTransition transition;
  transition.from = from;
  transition.to = to;
  transition.hasExitTime = true;
  // Exit time is a share of the clip's length: 1.0 is its end, whatever its seconds. No condition
  // is added, so the end of the clip alone triggers the change.
  transition.exitTime = 1.0f;
  controller.transitions.push_back(std::move(transition));
}

}  // namespace ui::kit
