/*
 * Waits a partly random time in an animator state, then sets a random clip number in the
 * animator's parameter.
 */
#include "fight/scene/random_clip_generator.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"

namespace fight {

void RandomClipGenerator::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  // A wait still running is kept on re-entry and goes on from where it stopped.
  if (m_Timer > 0.0f) return;
  m_Timer = m_TimeToChange + animator.GetEngine().GetRandom().Float(0.0f, m_RandomAdditionalTime);
  animator.SetInteger(kParameter, -1);
}

void RandomClipGenerator::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  // Once the wait has run out, nothing more is picked until the state is entered again.
  if (m_Timer <= 0.0f) return;
  m_Timer -= animator.GetEngine().GetTime().Delta();
  if (m_Timer <= 0.0f) animator.SetInteger(kParameter, animator.GetEngine().GetRandom().Int(0, m_ClipCount));
}

}  // namespace fight
