#include "ui/kit/animation_kit.h"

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
  handler.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

}  // namespace ui::kit
