/*
 * Journals each requested skill preview once, using the last request as a key to drop repeats.
 */
#include "fight/client/prediction_mode_manager.h"

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "sim/combat/skill.h"

void PredictionModeManager::PreviewSkill(const Raid::SkillPtr& skill, const std::string& casterId,
                                         const std::string& targetId) {
  if (skill == nullptr) return;
  // With caster "a", skill "s" and no target the key is "a|s|"; moving onto "t" gives "a|s|t",
  // which is journalled anew.
  const std::string preview = casterId + "|" + skill->m_SkillDefId.value_or("") + "|" + targetId;
  if (preview == shown_) return;
  shown_ = preview;
  GetEngine().GetJournal().Info(kChannel, "predict",
                                {{"caster", casterId},
                                 {"skill", skill->m_SkillDefId.value_or("")},
                                 {"target", targetId.empty() ? std::string("none") : targetId}});
}

// An empty key matches no preview, so the next request is journalled even if unchanged.
void PredictionModeManager::StopPreview() { shown_.clear(); }

void PredictionModeManager::ResetPredictions() { shown_.clear(); }
