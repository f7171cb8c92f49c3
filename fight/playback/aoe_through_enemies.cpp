/*
 * Works as a chain: Setup places the effect for the first target and calls OnTargetReached itself,
 * which raises the damage event and has StartMoving take the next target, until the queue is
 * empty. The queue holds only targets not yet headed for, so finding it empty on arrival means the
 * sweep is over.
 */
#include "fight/playback/aoe_through_enemies.h"

#include <cmath>

#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "fight/playback/skill_visualizer_manager.h"

namespace fight {

void AOEThroughEnemies::Setup(SkillVisualizerManager* skillBase, engine::Object* firstTarget, engine::Vec3 aoeOffset,
                              float travelTime, float duration, const std::vector<engine::Object*>& targets,
                              engine::AudioClipRef clip) {
  SetupCommon(skillBase, firstTarget, {}, travelTime, duration, std::move(clip));
  m_Targets.clear();
  m_AOEOffset = aoeOffset;
  for (engine::Object* target : targets) m_Targets.emplace_back(target);
  engine::Object* first = m_Targets.empty() ? nullptr : m_Targets.front().Get();
  if (!m_Targets.empty()) m_Targets.pop_front();
  if (first != nullptr) GetObject().GetTransform().SetPosition(first->GetTransform().Position() - m_AOEOffset);
  // Counts the first target as reached without travel. With three living targets the arrivals find
  // 2, 1 and 0 left, giving three damage events; an empty list goes straight to the finish.
  OnTargetReached(-1.0f);
}

void AOEThroughEnemies::StartMoving(bool lookAt) {
  // A target that went away is passed over.
  while (!m_Targets.empty() && m_Targets.front().Get() == nullptr) m_Targets.pop_front();
  if (!m_Targets.empty()) {
    m_Target = m_Targets.front();
    m_Targets.pop_front();
  }
  MovingVFXHandler::StartMoving(lookAt);
}

void AOEThroughEnemies::OnTargetReached(float /*destroyDelay*/) {
  SkillVisualizerManager* skill = m_SkillBase.Get();
  GetEngine().GetJournal().Info(SkillVisualizerManager::kChannel, "aoe arrive",
                                {{"target", TargetName()}, {"left", std::to_string(m_Targets.size())}});
  if (!m_Targets.empty()) {
    if (m_Clip != nullptr) GameUtils::PlaySound(m_Clip);
    if (skill != nullptr) skill->OnDamageEvent(true, false);
    StartMoving(false);
    return;
  }
  if (skill != nullptr) {
    skill->OnDamageEvent(true, false);
    skill->m_SkillSpecialBehaviourFinished = true;
  }
  MovingVFXHandler::OnTargetReached(-1.0f);
  m_MovePastLastTarget = true;
  // The offset's length, so (3, 0, 4) runs on for 5.
  m_RemainingDistance =
      std::sqrt(m_AOEOffset.x * m_AOEOffset.x + m_AOEOffset.y * m_AOEOffset.y + m_AOEOffset.z * m_AOEOffset.z);
  // A negative duration becomes a zero delay.
  GetEngine().Destroy(GetObject(), m_VFX_Duration > 0.0f ? m_VFX_Duration : 0.0f);
}

}  // namespace fight
