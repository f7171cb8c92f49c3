/*
 * Counts a random wait down frame by frame, then sets one randomly picked animator trigger and
 * draws the next wait.
 */
#include "fight/scene/animation_random_trigger.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"

namespace fight {

void AnimationRandomTrigger::DrawInterval() { m_Timer = GetEngine().GetRandom().Float(m_MinSeconds, m_MaxSeconds); }

void AnimationRandomTrigger::OnEnabled() { DrawInterval(); }

void AnimationRandomTrigger::OnUpdate() {
  // The frame that brings the timer to zero still returns here, so the trigger fires one update
  // later.
  if (m_Timer > 0.0f) {
    m_Timer -= GetEngine().GetTime().Delta();
    return;
  }
  engine::Animator* animator = m_Animator.Get();
  if (animator != nullptr && !m_TriggerNames.empty()) {
    const int pick = GetEngine().GetRandom().Int(0, static_cast<int>(m_TriggerNames.size()));
    animator->SetTrigger(m_TriggerNames[static_cast<std::size_t>(pick)]);
  }
  DrawInterval();
}

}  // namespace fight
